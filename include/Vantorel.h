// SPDX-License-Identifier: Apache-2.0
/**
 * @file
 * Vantorel: in-memory clip records for a video timeline.
 *
 * Host binaries fix these signatures; keep them as they are: the non-const
 * HasEffect, CreationTime, UserData, Parent and getters, and the char* names.
 *
 * One header holds the whole interface: the constants, the frame range
 * CTCRange with its transition effect, the source record DCLIP, the clip
 * CClip, the master clip CMasterClip and the free clip-name functions
 * (VantorelExport.h gives them their export mark).
 *
 * @par Frames
 *   Frame numbers, frame counts, effect kinds and effect lengths are 32-bit
 *   unsigned. Every sum and difference of them wraps modulo 2^32 and every
 *   comparison is unsigned.
 *
 * @par Status codes
 *   CClip text operations return std::uint32_t, the free functions
 *   std::int32_t; both use the same values:
 *
 *        0            0x00000000  success (strcmpClip: the fields are equal)
 *       -1            0xFFFFFFFF  the first pointer argument is null
 *       -2            0xFFFFFFFE  the second pointer argument is null
 *                                 (CClip getters: the output pointer is null)
 *       -3            0xFFFFFFFD  OrvAlloc gave no block, or the text is too
 *                                 long for a 32-bit block size
 *       -4            0xFFFFFFFC  CClip getters: the output is too short for
 *                                 the text; an empty string was written
 *        1 and -11    0xFFFFFFF5  strcmpClip only: the fields differ
 *
 *   CClip::Translate gives TC_NOT_IN_RANGE for a frame outside the clip.
 *   IsSpecialClip and IsWritableClip give 1 or 0. Range, effect and
 *   master-clip operations return no status. Nothing throws or logs.
 *
 * @par Ownership
 *   A clip owns its four source texts and a master clip its channel names.
 *   Every such text is a block from the host's OrvAlloc (the text's
 *   length + 3 bytes; the clip name one 9-byte block, rewritten in place)
 *   and goes back through OrvFree when it is replaced, cleared or destroyed.
 *   Pointers the clip hands out (GetClip, the p accessors, ChanName) are
 *   lent: never release them; each stays valid until the object replaces
 *   or releases that text. User-data, owner, previous and next pointers
 *   belong to the caller: they are stored and copied, never dereferenced
 *   or released.
 *
 * @par Threads
 *   No global state and no locks: one object must not be used from two
 *   threads at once; distinct objects are as independent as the host
 *   allocator makes them.
 */
#ifndef VANTOREL_H
#define VANTOREL_H

#include <cstddef>
#include <cstdint>

#include "VantorelExport.h"
#include "VantorelVersion.h"

/// Highest first frame the range store rule lets through: 99 hours at
/// 30 frames per second. A range cut short ends at this frame.
constexpr std::uint32_t TC_MAX_FRAME = 10692000;
/// CClip::Translate's answer for a frame outside the clip's range.
constexpr std::uint32_t TC_NOT_IN_RANGE = 0x80000001;
/// Size of CTCRange::szEffectName, NUL included.
constexpr std::uint32_t EFFECT_NAME_SIZE = 260;
/// Length in frames that SetEffect puts in place of an unset length.
constexpr std::uint32_t EFFECT_DEFAULT_LEN = 20;
/// Characters in a clip-name field; its buffer holds one more, a NUL.
constexpr std::uint32_t CLIP_NAME_LEN = 8;
/// Channel slots in use in a master clip (its tables hold one more, null).
constexpr std::uint32_t MAX_CHANS = 96;

/**
 * A span of frames on the record timeline, with one transition effect.
 *
 * The range covers dwIn to dwIn + dwDur - 1; its out point dwIn + dwDur is
 * the first frame after it. The object owns no memory outside itself.
 *
 * The range store rule turns a requested first frame and count into the
 * stored range: the first frame is limited to TC_MAX_FRAME, and the count
 * is cut to end at TC_MAX_FRAME (out point TC_MAX_FRAME + 1) unless the
 * wrapped end dwIn + count is at most TC_MAX_FRAME, or the count is exactly
 * TC_MAX_FRAME. So (5, TC_MAX_FRAME) is kept whole, and (100, 0xFFFFFFFD),
 * whose end wraps to 97, keeps its count.
 */
class VANTOREL_API CTCRange {
public:
    std::uint32_t dwIn;                   ///< first frame
    std::uint32_t dwDur;                  ///< frame count; 0 is empty
    std::uint32_t dwEffectType;           ///< transition kind code
    std::uint32_t dwEffectLen;            ///< transition length; 0: none
    char szEffectName[EFFECT_NAME_SIZE];  ///< NUL-terminated effect name

    /// @name Construction
    /// @{

    /// Empty range at frame 0, no effect (kind 0, length 0, empty name).
    CTCRange() noexcept;
    /// The range store rule on (in, dur); no effect.
    CTCRange(std::uint32_t in, std::uint32_t dur) noexcept;
    /// Copies every field unchanged, all 260 name bytes included.
    CTCRange(const CTCRange& other) noexcept;
    /// Copies every field unchanged; assigning to itself changes nothing.
    CTCRange& operator=(const CTCRange& other) noexcept;
    /// Releases nothing; virtual so that deleting a clip through its
    /// range releases the clip's texts.
    virtual ~CTCRange();
    /// @}

    /// @name Queries (all arithmetic wraps modulo 2^32)
    /// @{
    std::uint32_t In() const noexcept;   ///< first frame, dwIn
    std::uint32_t Dur() const noexcept;  ///< frame count, dwDur
    /// Out point, the first frame after the range: dwIn + dwDur.
    std::uint32_t Out() const noexcept;
    /// Last frame, dwIn + dwDur - 1; dwIn - 1 for an empty range.
    std::uint32_t Last() const noexcept;
    /// Position of frame f in the range, f - dwIn; not range-checked.
    std::uint32_t Index(std::uint32_t f) const noexcept;
    /// True when frame f lies in the range; an empty range holds none.
    bool Intersect(std::uint32_t f) const noexcept;
    /**
     * True when the two ranges share a frame: the first or last frame of
     * either lies in the other. Symmetric. The last frame of an empty
     * range counts as its first frame - 1, so an empty range at f meets r
     * when f or f - 1 lies in r; two empty ranges never meet.
     *
     *     this   |-----|            |-----|          |-----|
     *     r         |-----|     |-----------|                 |--|
     *               true            true                false
     */
    bool Intersect(const CTCRange& r) const noexcept;
    /**
     * True when r's first and last frames both lie in this range.
     * An empty range encompasses nothing, itself included; an empty r at
     * f is encompassed when f and f - 1 both lie in this range.
     *
     *     this   |-----------|      |-----|
     *     r         |----|             |-----|
     *               true             false
     */
    bool Encompass(const CTCRange& r) const noexcept;
    /// @}

    /// @name Setting the range (the effect is never touched)
    /// @{

    /// First frame limited to TC_MAX_FRAME; the count stays, so the out
    /// point may pass the ceiling.
    void SetIn(std::uint32_t in) noexcept;
    /// The range store rule on (in, dur).
    void InDur(std::uint32_t in, std::uint32_t dur) noexcept;
    /// The larger frame is the out point: (10, 20) and (20, 10) both give
    /// frames 10 to 19; equal frames give an empty range. Then the rule.
    void InOut(std::uint32_t a, std::uint32_t b) noexcept;
    /// Count dur stored unlimited; first frame =
    /// min(out, TC_MAX_FRAME) - dur, which wraps when dur is the larger.
    void OutDur(std::uint32_t out, std::uint32_t dur) noexcept;
    /// @}

    /// @name Transition effect
    /// @{
    /**
     * Sets the effect, in this order:
     * - dwEffectType = kind;
     * - dwEffectLen = len, unless len is 0xFFFFFFFF: then the length stays,
     *   or becomes EFFECT_DEFAULT_LEN when it was 0 or 0xFFFFFFFF;
     * - a non-empty name, with any kind but 0xFFFFFFFF, is stored. A name
     *   of 260 characters or more is first cut to 259 in the caller's own
     *   buffer (its byte 259 becomes NUL), so pass such names writable;
     * - otherwise the name becomes empty when the length is now 0, else
     *   the kind's default name ("Disolve" for 0, "Horizontal" for 1, ...),
     *   empty for a kind without one. Kind 0xFFFFFFFF always gives an
     *   empty name.
     */
    void SetEffect(std::uint32_t kind, char* name, std::uint32_t len) noexcept;
    /**
     * Reports the effect; each null pointer is skipped. pName receives the
     * name with its NUL when it has at most `size` characters, else exactly
     * `size` characters and no NUL; its buffer must hold size + 1 bytes.
     * A negative size writes nothing to pName. pName may lie in
     * szEffectName itself: it gets what a separate buffer gets.
     */
    void GetEffect(std::uint32_t* pKind, std::uint32_t* pLen, char* pName,
                   std::int32_t size) noexcept;
    /// True when the name is not empty and the length is not 0.
    bool HasEffect() noexcept;
    /// @}
};

#pragma pack(push, 4)
/**
 * The source record of a clip. Packed to 4 bytes, so the pointers and
 * llCreationTime may sit at 4-byte offsets: read and write them by value,
 * never through a reference or a pointer to the field.
 *
 * In a clip, the four text pointers are the clip's own blocks. In a record
 * the caller fills and hands to a clip, they are the caller's: the clip only
 * reads them. In a record filled by CClip::GetClip, they are lent by the
 * clip: never release them.
 */
struct DCLIP {
    std::uint32_t dwClipIn;       ///< source in point
    std::uint32_t dwClipOut;      ///< source out point, first frame after
    std::uint32_t dwClipStart;    ///< first frame of the stored media
    std::uint32_t dwClipEnd;      ///< end of the stored media, frame after
    std::uint32_t dwClipAux;      ///< the caller's auxiliary value
    std::uint32_t dwReserved;     ///< reserved; only record copies carry it
    std::uint32_t dwVidChan;      ///< video channel value
    std::uint32_t dwAudChan;      ///< audio channel value
    std::uint32_t dwInfChan;      ///< info channel value
    char* pszClipName;            ///< null, or 8 characters and a NUL
    char* pszName;                ///< null, or a NUL-terminated name
    char* pszComment;             ///< null, or a NUL-terminated comment
    char* pszReel;                ///< null, or a NUL-terminated reel name
    std::int64_t llCreationTime;  ///< creation time, no unit implied
};
#pragma pack(pop)

#if defined(__x86_64__) || defined(_M_X64)
static_assert(offsetof(DCLIP, pszClipName) == 36, "DCLIP layout");
static_assert(offsetof(DCLIP, llCreationTime) == 68, "DCLIP layout");
static_assert(sizeof(DCLIP) == 76, "DCLIP layout");
#endif

/**
 * One clip: a range on the record timeline with its transition effect
 * (CTCRange), a source record (DCLIP) and six fields of the caller's.
 *
 * Every constructor starts from a cleared clip: all numbers 0, no texts,
 * empty range at frame 0, null pointers, no effect. The library never
 * follows pNext or pPrev and keeps no list of its own.
 */
class VANTOREL_API CClip : public virtual CTCRange, public virtual DCLIP {
public:
    void* pUserData;          ///< the caller's opaque data
    std::uint32_t dwChannel;  ///< channel number, the caller's
    std::uint32_t dwSelect;   ///< selection value, the caller's
    void* pParent;            ///< opaque owner pointer, the caller's
    CClip* pNext;             ///< next clip in the caller's list
    CClip* pPrev;             ///< previous clip in the caller's list

    /// @name Construction
    /// Texts are copied through the setters below; a text whose block
    /// cannot be had is simply absent (constructors report nothing).
    /// @{

    /// A cleared clip.
    CClip();
    /// A cleared clip, then SetClipName(clipName); null gives no name.
    explicit CClip(const char* clipName);
    /// Range by the store rule from (in, dur); dwClipOut = clipIn + dur
    /// (the uncut dur); dwClipEnd = clipStart + maxLen; then the clip
    /// name, name, reel and comment, null ones absent.
    CClip(std::uint32_t in, std::uint32_t dur, std::uint32_t clipIn, std::uint32_t clipStart,
          std::uint32_t maxLen, const char* clipName, const char* name, void* userData,
          std::uint32_t channel, const char* reel, const char* comment);
    /// Copies record numbers, range (store rule), texts into blocks of its
    /// own, user data, channel, dwSelect and creation time. No effect;
    /// null linkage.
    CClip(const CClip& other);
    /// As SetClip(const CClip*) on a cleared clip: carries the effect,
    /// dwSelect stays 0, null linkage. `other` must not be null.
    explicit CClip(CClip* other);
    /// From a caller's record: its numbers, texts and creation time, the
    /// range by the store rule from (in, dwClipOut - dwClipIn). The record
    /// must not be null and is only read.
    CClip(DCLIP* const record, std::uint32_t in);
    /// As above, then dwChannel = channel and pUserData = userData.
    CClip(DCLIP* const record, std::uint32_t in, std::uint32_t channel, void* userData);
    /// Releases the four texts (clip name, name, reel, comment).
    virtual ~CClip();
    /// @}

    /// @name Copying
    /// @{

    /// As SetClip(const CClip&); assigning to itself changes nothing.
    CClip& operator=(const CClip& other);
    /// Copies record numbers, range (store rule), texts, user data,
    /// channel, dwSelect and creation time; keeps its effect and linkage.
    /// A null source clip name keeps the clip's own clip name.
    void SetClip(const CClip& other);
    /// As SetClip(const CClip&) but carries the effect through SetEffect
    /// (kind, name, length) and keeps dwSelect. Must not be null.
    void SetClip(const CClip* other);
    /// From a caller's record, which must not be null: numbers (dwReserved
    /// included), texts and creation time; range (0, dwClipOut - dwClipIn)
    /// by the store rule. Keeps effect, user data, channel, dwSelect and
    /// linkage. The texts are set in the order clip name, name, reel,
    /// comment, and each setter may release or rewrite its own block, so
    /// the record may hold this clip's own blocks (as GetClip lent them) in
    /// any field: a text in the block of a field set before its own (the
    /// reel given the name's block) is copied first, one more block taken
    /// and released after; a refused copy counts as a null text, that text
    /// absent. Any other text, one in its own field's block included, goes
    /// to its setter as it is: GetClip(&r) then SetClip(&r) makes just the
    /// setters' calls.
    void SetClip(const DCLIP* record);
    /// Fills the record, which must not be null, with the numbers, the
    /// creation time and the clip's own four text pointers (null where
    /// absent). The pointers are lent.
    void GetClip(DCLIP* record) noexcept;
    /// @}

    /// @name Source record numbers
    /// @{
    std::uint32_t ClipIn() const noexcept;     ///< source in point
    void ClipIn(std::uint32_t v) noexcept;     ///< sets dwClipIn
    std::uint32_t ClipOut() const noexcept;    ///< source out point
    void ClipOut(std::uint32_t v) noexcept;    ///< sets dwClipOut
    std::uint32_t ClipStart() const noexcept;  ///< first stored frame
    void ClipStart(std::uint32_t v) noexcept;  ///< sets dwClipStart
    std::uint32_t ClipEnd() const noexcept;    ///< end of the media
    void ClipEnd(std::uint32_t v) noexcept;    ///< sets dwClipEnd
    std::uint32_t ClipAux() const noexcept;    ///< auxiliary value
    void ClipAux(std::uint32_t v) noexcept;    ///< sets dwClipAux
    std::uint32_t VidChan() const noexcept;    ///< video channel
    void VidChan(std::uint32_t v) noexcept;    ///< sets dwVidChan
    std::uint32_t AudChan() const noexcept;    ///< audio channel
    void AudChan(std::uint32_t v) noexcept;    ///< sets dwAudChan
    std::uint32_t InfChan() const noexcept;    ///< info channel
    void InfChan(std::uint32_t v) noexcept;    ///< sets dwInfChan
    std::int64_t CreationTime() noexcept;      ///< creation time
    /// Stores the time; always returns 0.
    std::uint32_t SetCreationTime(std::int64_t t) noexcept;
    /// Source length dwClipOut - dwClipIn; the setter moves dwClipOut.
    std::uint32_t ClipDur() const noexcept;
    void ClipDur(std::uint32_t d) noexcept;  ///< sets the source length
    /// Media length dwClipEnd - dwClipStart; the setter moves dwClipEnd.
    std::uint32_t ClipMaxLen() const noexcept;
    void ClipMaxLen(std::uint32_t m) noexcept;  ///< sets the media length
    /// dwClipIn = i, dwClipOut = i + d.
    void ClipInDur(std::uint32_t i, std::uint32_t d) noexcept;
    /// dwClipIn = i, dwClipOut = o, unordered (unlike CTCRange::InOut).
    void ClipInOut(std::uint32_t i, std::uint32_t o) noexcept;
    /// dwClipOut = o, dwClipIn = o - d.
    void ClipOutDur(std::uint32_t o, std::uint32_t d) noexcept;
    /**
     * Position in the stored media of record frame f: (f - dwIn) plus the
     * distance between dwClipIn and dwClipStart, whichever lies first.
     * TC_NOT_IN_RANGE when f lies outside the range.
     */
    std::uint32_t Translate(std::uint32_t f) const noexcept;
    /// @}

    /// @name The caller's fields
    /// @{
    std::uint32_t Channel() const noexcept;  ///< channel number
    void Channel(std::uint32_t v) noexcept;  ///< sets dwChannel
    std::uint32_t Select() const noexcept;   ///< selection value
    void Select(std::uint32_t v) noexcept;   ///< sets dwSelect
    void* UserData() noexcept;               ///< the caller's data
    void UserData(void* p) noexcept;         ///< sets pUserData
    void* Parent() noexcept;                 ///< owner pointer
    void Parent(void* p) noexcept;           ///< sets pParent
    CClip* Next() const noexcept;            ///< next clip, or null
    void Next(CClip* p) noexcept;            ///< sets pNext
    CClip* Prev() const noexcept;            ///< previous clip, or null
    void Prev(CClip* p) noexcept;            ///< sets pPrev
    /// @}

    /// @name Texts
    /// Setters return 0 or -3. The name, reel and comment setters release
    /// the old text first; a null or empty text leaves the field absent,
    /// and on -3 the field is absent too. A text lying inside the field's
    /// own block (c.SetName(c.pName())) is copied before it is released:
    /// the new block is asked for first, then the old one goes.
    /// @{
    /**
     * A null text changes nothing. Otherwise the 9-byte clip-name block is
     * taken on first need (-3 when refused: still no clip name) and filled
     * by strcpyClip; an empty text gives "????????".
     */
    std::uint32_t SetClipName(const char* text);
    std::uint32_t SetName(const char* text);     ///< sets the name
    std::uint32_t SetReel(const char* text);     ///< sets the reel name
    std::uint32_t SetComment(const char* text);  ///< sets the comment
    /**
     * Copy a text out. `length` is the longest text `out` takes, and `out`
     * must hold length + 1 bytes: a fitting text is written with its NUL
     * and the rest of the first `length` bytes zeroed (0). No text gives
     * an empty string (0); a text too long gives an empty string (-4);
     * a null `out` gives -2. A clip name needs a length of 8 or more.
     * `out` may overlap the text, even lie in the clip's own block
     * (c.Name(c.pName() + 1, 6)): it gets what a separate buffer gets, and
     * the clip then holds whatever that wrote over its block.
     */
    std::uint32_t ClipName(char* out, std::uint64_t length) noexcept;
    std::uint32_t Name(char* out, std::uint64_t length) noexcept;     ///< as ClipName, the name
    std::uint32_t Reel(char* out, std::uint64_t length) noexcept;     ///< as ClipName, the reel
    std::uint32_t Comment(char* out, std::uint64_t length) noexcept;  ///< as ClipName, the comment
    /// True while the text is held ("????????" counts as a clip name).
    bool HasClipName() const noexcept;
    bool HasName() const noexcept;     ///< a name is held
    bool HasReel() const noexcept;     ///< a reel name is held
    bool HasComment() const noexcept;  ///< a comment is held
    /// The clip's own block, or null; lent, never release it.
    char* pClipName() noexcept;
    char* pName() noexcept;     ///< the name block, or null
    char* pReel() noexcept;     ///< the reel block, or null
    char* pComment() noexcept;  ///< the comment block, or null
    /// @}

protected:
    /// Zeroes the record numbers, releases the texts (clip name, name,
    /// comment, reel), empties the range at frame 0, zeroes the caller's
    /// fields and the creation time. The effect stays.
    void ClearClip();
    /**
     * The common text setter: releases the text *field holds, then stores
     * a copy of a non-empty text in a block of length + 3 bytes (0, or -3
     * with *field null). `field` must not be null; it is read and written
     * by value, so it may point into the packed record.
     */
    std::uint32_t SetString(char** field, const char* text);
    /// The common text getter, as ClipName and the others above.
    std::uint32_t GetString(char* out, const char* text, std::uint64_t length) noexcept;
    char* pClipName() const noexcept;  ///< as pClipName(), for derived classes
    char* pName() const noexcept;      ///< as pName(), for derived classes
    char* pReel() const noexcept;      ///< as pReel(), for derived classes
    char* pComment() const noexcept;   ///< as pComment(), for derived classes
};

/**
 * A clip with a name and a user-data pointer for each of MAX_CHANS
 * channels (slots 0 to 95; slot 96 of both tables is always null).
 *
 * Each name is a block of its own from OrvAlloc (length + 3 bytes), never
 * shared between slots or objects; an empty text is a name like any other.
 * User-data pointers belong to the caller.
 */
class VANTOREL_API CMasterClip : public virtual CClip {
public:
    char* pChanName[MAX_CHANS + 1];      ///< owned name per slot, or null
    void* pChanUserData[MAX_CHANS + 1];  ///< the caller's data per slot

    /// @name Construction
    /// @{

    /// Cleared clip part, empty tables.
    CMasterClip();
    /// Clip part as CClip(clipName), empty tables.
    explicit CMasterClip(const char* clipName);
    /// Clip part as CClip(*clip): no effect, the source's dwSelect; empty
    /// tables. `clip` must not be null.
    explicit CMasterClip(const CClip* clip);
    /// Clip part as SetClip(const CClip*) from the source (its effect,
    /// dwSelect 0), and copies of the source's channel tables. `other`
    /// must not be null.
    explicit CMasterClip(const CMasterClip* other);
    /// Clip part as CClip(const CClip&) (no effect, the source's
    /// dwSelect), and copies of the source's channel tables.
    CMasterClip(const CMasterClip& other);
    /// Releases the channel names (0 to 95), then the clip texts.
    virtual ~CMasterClip();
    /// @}

    /// @name Copying
    /// Copying from itself changes nothing. Otherwise the clip part is set
    /// as CClip::SetClip(const CClip&) does (keeping its effect and
    /// linkage), the held names are released and the source's tables
    /// copied; a name whose block cannot be had leaves its slot null.
    /// @{
    CMasterClip& operator=(const CMasterClip& other);  ///< copies other; returns *this
    void SetClip(const CMasterClip& other);            ///< copies other
    using CClip::SetClip;
    /// @}

    /// @name Channels (index 0 to 95; others are ignored or give null)
    /// @{

    /// The slot's own name block, or null; lent until the slot's name is
    /// replaced or the object destroyed.
    char* ChanName(std::uint32_t index) noexcept;
    /// Stores a copy of the text (only read) in a new block, then releases
    /// the slot's old name. A null text, an index of 96 or more, or a
    /// refused block changes nothing.
    void SetChanName(std::uint32_t index, char* text);
    /// The slot's data, or null.
    void* ChanUserData(std::uint32_t index) noexcept;
    void ChanUserData(std::uint32_t index, void* data) noexcept;  ///< stores the slot's data
    /// @}

    /// The range store rule on (in, Dur()): unlike SetIn, the count may be
    /// cut. Effect and record stay.
    void ResetIn(std::uint32_t in) noexcept;

protected:
    /// Sets every slot of both tables to null; releases nothing.
    void CMASTERCLIP_ZEROCHANS() noexcept;
};

// Hosts allocate and embed these objects, so their sizes are interface too.
// They are the same under GCC and Clang on Linux and MinGW-w64 (one C++ ABI).
// The MSVC ABI (Visual C++, clang-cl, clang for *-windows-msvc) lays out
// virtual bases its own way: a class with virtual bases starts with a
// pointer to its table of their offsets and keeps them after its own fields.
#if defined(__x86_64__) || defined(_M_X64)
static_assert(sizeof(CTCRange) == 288, "CTCRange layout");
#if defined(_MSC_VER)
static_assert(sizeof(CClip) == 416, "CClip layout");
static_assert(sizeof(CMasterClip) == 1976, "CMasterClip layout");
#else
static_assert(sizeof(CClip) == 408, "CClip layout");
static_assert(sizeof(CMasterClip) == 1968, "CMasterClip layout");
#endif
#endif

/// @name Fixed-width clip names
/// A clip-name field is CLIP_NAME_LEN (8) characters in a 9-byte buffer.
/// Bytes are taken as 0 to 255; 128 to 255 are ordinary characters. The
/// char and unsigned char forms behave alike byte for byte.
/// @{

/**
 * Fills the 9-byte field dest from the NUL-terminated src: its first 8
 * bytes, control bytes (1 to 31) as spaces, a shorter text filled out
 * with spaces, byte 8 NUL. 0; -1 for a null dest; -2 for a null src.
 * dest and src may overlap (strcpyClip(b + 1, b)): dest gets what a
 * separate buffer gets.
 */
VANTOREL_API std::int32_t strcpyClip(char* dest, const char* src);
VANTOREL_API std::int32_t strcpyClip(char* dest, const unsigned char* src);  ///< as above
VANTOREL_API std::int32_t strcpyClip(unsigned char* dest, const char* src);  ///< as above
VANTOREL_API std::int32_t strcpyClip(unsigned char* dest,
                                     const unsigned char* src);  ///< as above

/**
 * Compares two 8-character fields exactly (case counts); byte 8 is never
 * read. NUL and space are blanks: "AB" padded with spaces equals "AB"
 * padded with NULs. 0 when equal. 1 when a byte differs or `first` holds
 * non-blanks after `second` has ended; -11 when `first` has ended and
 * `second` still holds a non-blank. -1 / -2 for a null first / second.
 * `first` is only read.
 */
VANTOREL_API std::int32_t strcmpClip(char* first, const char* second);
VANTOREL_API std::int32_t strcmpClip(char* first, const unsigned char* second);  ///< as above
VANTOREL_API std::int32_t strcmpClip(unsigned char* first, const char* second);  ///< as above
VANTOREL_API std::int32_t strcmpClip(unsigned char* first,
                                     const unsigned char* second);  ///< as above

/**
 * Pads a field of n = length characters (8 when length is 0): a control
 * byte at position 0 becomes "?", a later one and everything after it up
 * to n - 1 become spaces; byte n becomes NUL. NULs stay. The buffer holds
 * n + 1 bytes. 0; -1 for a null buffer; a negative length writes nothing.
 */
VANTOREL_API std::int32_t padClip(char* buffer, std::int32_t length);
VANTOREL_API std::int32_t padClip(unsigned char* buffer, std::int32_t length);  ///< as above

/**
 * Cuts trailing blanks: byte `length` becomes NUL, then walking down from
 * there every byte of 32 or less becomes NUL until the first byte above 32.
 * The buffer holds length + 1 bytes. 0; -1 for a null buffer; a negative
 * length writes nothing.
 */
VANTOREL_API std::int32_t termClip(char* buffer, std::int32_t length);
VANTOREL_API std::int32_t termClip(unsigned char* buffer, std::int32_t length);  ///< as above
/// @}

/// @name Clip classification
/// @{

/// 1 when the name begins with "::Test", "::VTR_TC", "::Black", "::Bars",
/// "::Film", "::Edit" or "::Specia" (ASCII case folded), else 0; null: 0.
VANTOREL_API std::int32_t IsSpecialClip(const char* clipName);
VANTOREL_API std::int32_t IsSpecialClip(const unsigned char* clipName);  ///< as above
/// 1 when the path's extension, as the host's orvOSSplitPath gives it,
/// begins with ".hdr", ".rtin" or ".rtindex", or is ".dhdr" (ASCII case
/// folded), else 0. A null or empty path gives 0 without asking the host.
VANTOREL_API std::int32_t IsWritableClip(const char* path);
/// @}

#endif

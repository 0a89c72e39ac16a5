/*
 * Does the least memory work that filling, copying, reading and emptying a clip needs, on plain
 * structs and through the host allocator. Numbers go over as one block, the range is derived from
 * them or copied, and texts pass through two helpers: one rewrites the clip name in its block, the
 * other releases and copies anew. The functions that build a clip overwrite its pointers unread,
 * so they need a target that owns nothing; the assigning ones need a target already filled, whose
 * blocks they reuse or release. Each clip owns its text blocks, which the release functions give
 * back.
 */
#include "ClipFloors.h"

#include <cstring>
#include <functional>

#include "Floor.h"
#include "RangeFloor.h"

namespace floors {

namespace {

// As an effect length this means that the source gives none; see AssignWithEffect.
constexpr std::uint32_t kAllBits = 0xFFFFFFFF;

// The in point is limited first, as the duration is then worked out from the stored value, not
// from the one passed in.
void StoreRange(PlainClip& c, std::uint32_t in, std::uint32_t dur) {
    c.in = LimitFrame(in);
    c.dur = RuleCount(c.in, dur);
}

void CopyNumbers(PlainClip& to, const PlainClip& from) {
    std::memcpy(to.numbers, from.numbers, sizeof to.numbers);
}

// The order here fixes the indexes used elsewhere: SourceLength reads 0 and 1, Translate 0 and 2,
// and GetClip all nine.
void CopyNumbers(PlainClip& to, const DCLIP& r) {
    const std::uint32_t numbers[] = {r.dwClipIn,  r.dwClipOut, r.dwClipStart,
                                     r.dwClipEnd, r.dwClipAux, r.dwReserved,
                                     r.dwVidChan, r.dwAudChan, r.dwInfChan};
    std::memcpy(to.numbers, numbers, sizeof to.numbers);
}

// Source length: dwClipOut - dwClipIn.
std::uint32_t SourceLength(const PlainClip& c) { return c.numbers[1] - c.numbers[0]; }

// The setters promise that a text inside the field's own block is read
// before the block goes, so the floor makes that test too.
bool LiesIn(const char* text, const char* block) {
    // std::less orders pointers into unrelated blocks, for which a plain < gives no dependable
    // result.
    const std::less<const char*> before;
    // The block's NUL counts as inside. For a held "Harbour" of 7 letters, offsets 0 to 7 lie in
    // it and 8 does not.
    return !before(text, block) && !before(block + std::strlen(block), text);
}

// False when either is null.
bool LiesInHeld(const char* text, const char* block) {
    // The null tests must come first, as LiesIn takes the length of the block.
    return text != nullptr && block != nullptr && LiesIn(text, block);
}

// The old block normally goes before the new one is taken. When the text lies in it, the release
// waits until the copy is made. Either way there is one release at most.
void ReplaceText(char*& field, const char* text) {
    char* held = field;
    const bool inHeld = LiesInHeld(text, held);
    if (held != nullptr && !inHeld) OrvFree(held);
    // A null or empty text leaves the field null without a host call, and so does a copy that
    // could not be allocated.
    field = text != nullptr && text[0] != '\0' ? CopyText(text) : nullptr;
    if (inHeld) OrvFree(held);
}

// A null text keeps the name held, unlike ReplaceText, which clears the field.
void RewriteClipName(PlainClip& to, const char* text) {
    if (text == nullptr) return;
    if (to.clipName == nullptr) {
        to.clipName = static_cast<char*>(OrvAlloc(CLIP_NAME_LEN + 1));
        if (to.clipName == nullptr) return;
    }
    // Works even when the text lies in the same block, since the copy runs forward and reads at or
    // ahead of where it writes. From offset 2 of "ABCDEFGH" it writes "CDEFGH", meets the NUL and
    // adds two spaces.
    FitClipName(to.clipName, text);
}

// The three replaced texts and the clip name, in record order.
void AssignTexts(PlainClip& to, const char* clipName, const char* name, const char* reel,
                 const char* comment) {
    // The clip name goes first, while the blocks of the other three are still held.
    // AssignRecordTexts depends on this order to know which blocks are gone when a text is read.
    RewriteClipName(to, clipName);
    ReplaceText(to.name, name);
    ReplaceText(to.reel, reel);
    ReplaceText(to.comment, comment);
}

// A record may hold the clip's own blocks in other fields than their own (a
// host handing back what GetClip lent it), and the header promises that no
// setter reads a block an earlier one released: a reel lying in the name
// block, or a comment in the name or reel block, is copied first.
void AssignRecordTexts(PlainClip& to, const DCLIP& record) {
    const char* const reel = record.pszReel;
    const char* const comment = record.pszComment;
    // Only blocks released before the reel is read matter here: a reel in its own block is left to
    // ReplaceText, and the comment block goes later.
    const bool reelEarly = LiesInHeld(reel, to.name);
    const bool commentEarly = LiesInHeld(comment, to.name) || LiesInHeld(comment, to.reel);
    char* const reelCopy = reelEarly ? CopyText(reel) : nullptr;
    char* const commentCopy = commentEarly ? CopyText(comment) : nullptr;
    // If an early copy could not be allocated, null is passed on and the field ends up null,
    // rather than being read from a released block.
    AssignTexts(to, record.pszClipName, record.pszName, reelEarly ? reelCopy : reel,
                commentEarly ? commentCopy : comment);
    // The early copies are only a stopover: ReplaceText has made the clip's own copy by now.
    if (reelCopy != nullptr) OrvFree(reelCopy);
    if (commentCopy != nullptr) OrvFree(commentCopy);
}

void ClearEffect(PlainClip& c) {
    c.effectType = 0;
    c.effectLen = 0;
    c.effectName[0] = '\0';
}

// creationTime is not touched, so its place before or after this call does not matter.
void ClearCallerFields(PlainClip& c) {
    c.userData = nullptr;
    c.channel = 0;
    c.select = 0;
    c.parent = nullptr;
    c.next = nullptr;
    c.prev = nullptr;
}

// parent, next and prev are left out: a copy does not take the source's place in a chain.
void CopyCallerValues(PlainClip& to, const PlainClip& from) {
    to.userData = from.userData;
    to.channel = from.channel;
    to.select = from.select;
    to.creationTime = from.creationTime;
}

// Overwrites the names without releasing them. An empty name still gets a block, and user data is
// copied as a bare pointer. The extra last slot of both tables is set to null.
void CopyChannels(PlainMasterClip& to, const PlainMasterClip& from) {
    for (std::uint32_t i = 0; i < MAX_CHANS; ++i) {
        to.chanName[i] = from.chanName[i] != nullptr ? CopyText(from.chanName[i]) : nullptr;
        to.chanUserData[i] = from.chanUserData[i];
    }
    to.chanName[MAX_CHANS] = nullptr;
    to.chanUserData[MAX_CHANS] = nullptr;
}

// The pointers keep their old values, so the tables must be refilled before they are read or
// released again.
void ReleaseChannels(PlainMasterClip& c) {
    for (std::uint32_t i = 0; i < MAX_CHANS; ++i) {
        if (c.chanName[i] != nullptr) OrvFree(c.chanName[i]);
    }
}

}  // namespace

VANTOREL_FLOOR void SetName(PlainClip& c, const char* text) { ReplaceText(c.name, text); }

VANTOREL_FLOOR void SetClipName(PlainClip& c, const char* text) { RewriteClipName(c, text); }

VANTOREL_FLOOR void ReleaseTexts(PlainClip& c) {
    // Addresses of the fields, so that each can be nulled; a second call then finds nothing to
    // free.
    char** const fields[] = {&c.clipName, &c.name, &c.reel, &c.comment};
    for (char** field : fields) {
        if (*field != nullptr) OrvFree(*field);
        *field = nullptr;
    }
}

VANTOREL_FLOOR void FillFromRecord(PlainClip& c, const DCLIP& record, std::uint32_t in) {
    ClearEffect(c);
    CopyNumbers(c, record);
    // Needs the numbers in place: with dwClipIn 100 and dwClipOut 350 the length asked for is 250.
    StoreRange(c, in, SourceLength(c));
    // Null pointers make RewriteClipName take a block and keep ReplaceText from freeing whatever
    // the fields held.
    c.clipName = nullptr;
    c.name = c.reel = c.comment = nullptr;
    AssignTexts(c, record.pszClipName, record.pszName, record.pszReel, record.pszComment);
    c.creationTime = record.llCreationTime;
    ClearCallerFields(c);
}

VANTOREL_FLOOR void CopyInto(PlainClip& to, const PlainClip& from) {
    ClearEffect(to);
    CopyNumbers(to, from);
    StoreRange(to, from.in, from.dur);
    to.clipName = nullptr;
    to.name = to.reel = to.comment = nullptr;
    AssignTexts(to, from.clipName, from.name, from.reel, from.comment);
    ClearCallerFields(to);
    // Must follow ClearCallerFields, which would otherwise wipe the user data, channel and select
    // just copied.
    CopyCallerValues(to, from);
}

VANTOREL_FLOOR void Assign(PlainClip& to, const PlainClip& from) {
    CopyNumbers(to, from);
    StoreRange(to, from.in, from.dur);
    AssignTexts(to, from.clipName, from.name, from.reel, from.comment);
    CopyCallerValues(to, from);
}

VANTOREL_FLOOR void AssignWithEffect(PlainClip& to, const PlainClip& from) {
    CopyNumbers(to, from);
    StoreRange(to, from.in, from.dur);
    AssignTexts(to, from.clipName, from.name, from.reel, from.comment);
    to.effectType = from.effectType;
    // A given length is taken as it is. Without one, the target keeps its own if it has one: 30
    // stays 30, while 0 or all bits set becomes EFFECT_DEFAULT_LEN.
    if (from.effectLen != kAllBits) {
        to.effectLen = from.effectLen;
    } else if (to.effectLen == 0 || to.effectLen == kAllBits) {
        to.effectLen = EFFECT_DEFAULT_LEN;
    }
    // The sources measured carry a name of their own, so no default lookup.
    const std::size_t length = strnlen(from.effectName, EFFECT_NAME_SIZE - 1);
    // The length is capped one below the array size, which leaves room for the NUL written next.
    std::memcpy(to.effectName, from.effectName, length);
    to.effectName[length] = '\0';
    // Written out instead of calling CopyCallerValues, which would also overwrite select.
    to.userData = from.userData;
    to.channel = from.channel;
    to.creationTime = from.creationTime;
}

VANTOREL_FLOOR void AssignFromRecord(PlainClip& c, const DCLIP& record) {
    CopyNumbers(c, record);
    StoreRange(c, 0, SourceLength(c));
    // The record may point at this clip's own texts, so this takes the route that copies
    // threatened ones first.
    AssignRecordTexts(c, record);
    c.creationTime = record.llCreationTime;
}

VANTOREL_FLOOR void CopyInto(PlainMasterClip& to, const PlainMasterClip& from) {
    CopyInto(to.clip, from.clip);
    CopyChannels(to, from);
}

VANTOREL_FLOOR void Assign(PlainMasterClip& to, const PlainMasterClip& from) {
    Assign(to.clip, from.clip);
    // Must come before CopyChannels, which would overwrite the only pointers to the old names.
    ReleaseChannels(to);
    CopyChannels(to, from);
}

VANTOREL_FLOOR void GetClip(const PlainClip& c, DCLIP& record) {
    record.dwClipIn = c.numbers[0];
    record.dwClipOut = c.numbers[1];
    record.dwClipStart = c.numbers[2];
    record.dwClipEnd = c.numbers[3];
    record.dwClipAux = c.numbers[4];
    record.dwReserved = c.numbers[5];
    record.dwVidChan = c.numbers[6];
    record.dwAudChan = c.numbers[7];
    record.dwInfChan = c.numbers[8];
    // The four texts are lent, not copied: they stay the clip's and hold only until it changes or
    // releases them.
    record.pszClipName = c.clipName;
    record.pszName = c.name;
    record.pszReel = c.reel;
    record.pszComment = c.comment;
    record.llCreationTime = c.creationTime;
}

VANTOREL_FLOOR std::uint32_t Translate(const PlainClip& c, std::uint32_t f) {
    // Unsigned, so one comparison covers both ends. With in 100 and dur 50, frame 120 gives 20,
    // while frame 99 wraps to 0xFFFFFFFF and is out of range.
    const std::uint32_t position = f - c.in;
    if (position >= c.dur) return TC_NOT_IN_RANGE;
    const std::uint32_t clipIn = c.numbers[0];
    const std::uint32_t start = c.numbers[2];
    // Adds the distance between the two, whichever is larger: position 20 with clipIn 10 and start
    // 4 gives 26.
    return position + (clipIn < start ? start - clipIn : clipIn - start);
}

VANTOREL_FLOOR std::uint32_t GetText(char* out, const char* text, std::uint64_t length) {
    if (out == nullptr) return 0xFFFFFFFE;
    out[0] = '\0';
    if (text == nullptr || text[0] == '\0') return 0;
    const std::size_t n = std::strlen(text);
    // `length` does not count the NUL, so a text of exactly that length passes and `out` needs
    // length + 1 bytes. A longer text is refused, with `out` left empty.
    if (n > length) return 0xFFFFFFFC;
    std::memcpy(out, text, n + 1);
    // Zeroes up to `length` bytes in all: a 27-letter text with length 63 writes 28 bytes, then 35
    // zeros.
    if (length > n + 1) std::memset(out + n + 1, 0, static_cast<std::size_t>(length - n - 1));
    return 0;
}

VANTOREL_FLOOR void SetChanName(PlainMasterClip& c, std::uint32_t index, const char* text) {
    if (index >= MAX_CHANS || text == nullptr) return;
    // Copied before the old name goes, so the text may lie in that name's block, and a failed
    // allocation keeps the old name.
    char* copy = CopyText(text);
    if (copy == nullptr) return;
    if (c.chanName[index] != nullptr) OrvFree(c.chanName[index]);
    c.chanName[index] = copy;
}

VANTOREL_FLOOR char* ChanName(const PlainMasterClip& c, std::uint32_t index) {
    // Index MAX_CHANS is allowed and reads the extra slot, which CopyChannels sets to null.
    return index <= MAX_CHANS ? c.chanName[index] : nullptr;
}

VANTOREL_FLOOR void Release(PlainMasterClip& c) {
    ReleaseChannels(c);
    ReleaseTexts(c.clip);
}

}  // namespace floors

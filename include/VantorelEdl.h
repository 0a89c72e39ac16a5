// SPDX-License-Identifier: Apache-2.0
/**
 * @file
 * VantorelEdl: SMPTE timecode, and CMX 3600 edit decision lists read into
 * and written from Vantorel clips.
 *
 * A companion library of Vantorel: it links Vantorel and works on text in
 * memory only (it opens no files). Every text it puts into a clip goes
 * through the clip's own setters, so it is a block from the host's OrvAlloc.
 *
 * @par Status codes
 *   Every function that can fail returns a std::int32_t status. -1, -3 and
 *   -4 mean what they mean in Vantorel.h; -2 is not used.
 *
 *        0   EDL_OK             success (the reader: warnings may have come)
 *       -1   EDL_NULL           a pointer the call needs is null
 *       -3   EDL_NO_MEMORY      OrvAlloc gave no block, or a text is too long
 *                               for a 32-bit block size
 *       -4   EDL_TOO_SMALL      the caller's output buffer is too short
 *       -5   EDL_BAD_RATE       the rate is not one of EdlRate
 *       -6   EDL_TC_SYNTAX      the text is not a timecode (HH:MM:SS:FF)
 *       -7   EDL_TC_FIELD       minutes or seconds of 60 or more, or frames
 *                               at or above the rate's nominal frame count
 *       -8   EDL_TC_DROP_LABEL  a drop-frame label that is skipped
 *       -9   EDL_TC_CEILING     a frame past EdlLastTimecodeFrame(rate)
 *      -10   EDL_LIST_ERRORS    the reader found errors; no chain is given
 *      -11   EDL_UNWRITABLE     the writer cannot give a clip or the title
 *                               as CMX 3600 text that reads back the same
 *
 *   The library throws nothing of its own (should `new` of a clip throw,
 *   EdlRead deletes the clips it made before the exception leaves it),
 *   logs nothing and keeps no global state: distinct calls are independent.
 *
 * @par Ownership
 *   Texts the caller passes are only read, and only within the length
 *   given; no NUL is needed after them. Buffers the caller passes are
 *   written only within the size given. The chain EdlRead gives belongs to
 *   the caller: release it with EdlDeleteChain, the one call that deletes
 *   its clips (they were made with this library's `new`).
 *
 * @par Host calls
 *   EdlRead takes each text of a clip through its setter, so the host sees
 *   the blocks Vantorel.h describes. A comment or field longer than about
 *   1 KiB is put together first in blocks of the reader's own from
 *   OrvAlloc (doubling as it grows), all released before EdlRead returns.
 *   Nothing else of this library calls the host.
 */
#ifndef VANTOREL_EDL_H
#define VANTOREL_EDL_H

#include <cstddef>
#include <cstdint>

#include "Vantorel.h"

/// Marks what VantorelEdl exports: dllexport while building the DLL,
/// dllimport for its users, default visibility elsewhere; empty for a
/// static build, which builds the core and this library static alike
/// (VANTOREL_STATIC).
#if defined(VANTOREL_STATIC)
#define VANTOREL_EDL_API
#elif defined(_WIN32)
#if defined(VANTOREL_EDL_BUILDING)
#define VANTOREL_EDL_API __declspec(dllexport)
#else
#define VANTOREL_EDL_API __declspec(dllimport)
#endif
#else
#define VANTOREL_EDL_API __attribute__((visibility("default")))
#endif

/// @name Status codes (see the table at the top)
/// @{
constexpr std::int32_t EDL_OK = 0;              ///< success
constexpr std::int32_t EDL_NULL = -1;           ///< a needed pointer is null
constexpr std::int32_t EDL_NO_MEMORY = -3;      ///< OrvAlloc gave no block
constexpr std::int32_t EDL_TOO_SMALL = -4;      ///< the output buffer is too short
constexpr std::int32_t EDL_BAD_RATE = -5;       ///< not an EdlRate
constexpr std::int32_t EDL_TC_SYNTAX = -6;      ///< not a timecode
constexpr std::int32_t EDL_TC_FIELD = -7;       ///< a timecode field out of range
constexpr std::int32_t EDL_TC_DROP_LABEL = -8;  ///< a skipped drop-frame label
constexpr std::int32_t EDL_TC_CEILING = -9;     ///< past the frame ceiling
constexpr std::int32_t EDL_LIST_ERRORS = -10;   ///< the list has errors
constexpr std::int32_t EDL_UNWRITABLE = -11;    ///< not expressible as CMX 3600
/// @}

/**
 * A frame rate and its way of counting timecode. The values are 0 to 9;
 * any other value is refused with EDL_BAD_RATE.
 *
 * 23.976 counts like 24, and 29.97 and 59.94 non-drop like 30 and 60: the
 * labels are the same, only the clock differs. Drop-frame counting skips
 * the labels ;00 and ;01 (;00 to ;03 at 59.94) at the start of every
 * minute except minutes 00, 10, 20, 30, 40 and 50.
 */
enum class EdlRate : std::uint32_t {
    Fps23_976 = 0,   ///< 24000/1001, counted as 24
    Fps24 = 1,       ///< 24
    Fps25 = 2,       ///< 25
    Fps29_97 = 3,    ///< 30000/1001, non-drop, counted as 30
    Fps29_97DF = 4,  ///< 30000/1001, drop-frame
    Fps30 = 5,       ///< 30
    Fps50 = 6,       ///< 50
    Fps59_94 = 7,    ///< 60000/1001, non-drop, counted as 60
    Fps59_94DF = 8,  ///< 60000/1001, drop-frame
    Fps60 = 9,       ///< 60
};

/// @name Rates
/// @{

/**
 * The rate's name: "23.976", "24", "25", "29.97", "29.97 DF", "30", "50",
 * "59.94", "59.94 DF" or "60"; a static text, never released. Null for a
 * value that is not an EdlRate.
 */
VANTOREL_EDL_API const char* EdlRateName(EdlRate rate);
/**
 * The rate a NUL-terminated name stands for: exactly one of the names of
 * EdlRateName, "29.97DF" and "59.94DF" too. EDL_OK; EDL_NULL for a null
 * text or rate; EDL_BAD_RATE for any other text (*rate is then unchanged).
 */
VANTOREL_EDL_API std::int32_t EdlRateFromName(const char* text, EdlRate* rate);
/**
 * The frame ceiling of timecode at the rate: the highest frame that has a
 * label. It is TC_MAX_FRAME, Vantorel's own ceiling, or, where two hour
 * digits end sooner, the frame of 99:59:59 and the last frame label
 * (8639999 at 23.976 and 24, 8999999 at 25). 0 for a bad rate.
 */
VANTOREL_EDL_API std::uint32_t EdlLastTimecodeFrame(EdlRate rate);
/// @}

/// @name Timecode
/// @{

/// Bytes a formatted timecode takes: "HH:MM:SS:FF" and a NUL.
constexpr std::uint32_t EDL_TIMECODE_SIZE = 12;

/**
 * Writes the label of frame `frame` (frame 0 is 00:00:00:00) into `out`:
 * "HH:MM:SS;FF" at a drop-frame rate, "HH:MM:SS:FF" at any other, and a
 * NUL. EDL_OK; EDL_NULL for a null out; EDL_TOO_SMALL when size is below
 * EDL_TIMECODE_SIZE; EDL_BAD_RATE; EDL_TC_CEILING past
 * EdlLastTimecodeFrame(rate). On a failure nothing is written.
 */
VANTOREL_EDL_API std::int32_t EdlFormatTimecode(std::uint32_t frame, EdlRate rate, char* out,
                                                std::uint32_t size);
/**
 * Reads the `length` bytes at `text` as one timecode: exactly 11 bytes,
 * two digits each for hours, minutes, seconds and frames, ':' after hours
 * and after minutes, and one of ':', ';', '.' or ',' before the frames.
 * The separator does not choose the counting; the rate does. Checked in
 * this order, the first failure is the status:
 * - EDL_NULL for a null text or frame; EDL_BAD_RATE;
 * - EDL_TC_SYNTAX for any other shape (spaces, signs and a length other
 *   than 11 included);
 * - EDL_TC_FIELD for minutes or seconds of 60 or more, or frames at or
 *   above the nominal count (24, 25, 30, 50 or 60);
 * - EDL_TC_DROP_LABEL at a drop-frame rate for a skipped label;
 * - EDL_TC_CEILING for a frame past EdlLastTimecodeFrame(rate).
 * On EDL_OK *frame is the frame number; otherwise it is unchanged.
 */
VANTOREL_EDL_API std::int32_t EdlParseTimecode(const char* text, std::uint64_t length, EdlRate rate,
                                               std::uint32_t* frame);
/// @}

/// @name Diagnostics
/// @{

/// How grave a diagnostic is.
enum class EdlSeverity : std::uint32_t {
    Error = 0,    ///< the list cannot be read as it stands
    Warning = 1,  ///< read, but a person may want to look
};

/// What a diagnostic (or a writer's refusal) is about.
enum class EdlProblem : std::uint32_t {
    None = 0,  ///< no problem (a writer result after success)
    // Errors of the reader: the event line or header line is not read.
    EventFields = 1,       ///< an event line with too few or too many fields
    Channels = 2,          ///< a channel field that is not V, A, A2, AA, B, ...
    Transition = 3,        ///< a transition that is not C, D, Wnnn or K
    TransitionLength = 4,  ///< a transition length that is not a frame count
    Timecode = 5,          ///< one of the four timecodes is refused
    RecordOrder = 6,       ///< the record out lies before the record in
    NulByte = 7,           ///< a line holds a NUL byte
    FrameCodeMode = 8,     ///< an FCM line that is neither DROP nor NON-DROP
    // Warnings of the reader: read and kept as said.
    LengthMismatch = 20,        ///< source and record lengths differ
    SourceReversed = 21,        ///< the source out lies before the source in
    ZeroLengthTransition = 22,  ///< D, W or K of length 0, read as a cut
    DropFrameRate = 23,         ///< drop frame asked at a rate without it
    BeforeFirstEvent = 24,      ///< a line before the first event
    AudioLine = 25,             ///< an AUD line that names no track 3 or 4
    // Refusals of the writer (EdlWriteResult::problem).
    Reel = 40,        ///< no reel and no clip name to stand for it, or blanks in it
    Name = 41,        ///< a name with a line break, or of blanks only
    Comment = 42,     ///< a comment line that would not read back unchanged
    Title = 43,       ///< a title with a line break
    Effect = 44,      ///< an effect kind with no CMX 3600 transition
    ChannelSet = 45,  ///< channel values the channel encoding cannot give
    TimeRange = 46,   ///< a time past EdlLastTimecodeFrame(rate)
};

/// One diagnostic of the reader, lent to the sink for the call only.
struct EdlDiagnostic {
    std::uint32_t line;    ///< 1-based line number in the text
    EdlSeverity severity;  ///< error or warning
    EdlProblem problem;    ///< what it is about
    const char* message;   ///< NUL-terminated text for a person, no line number
};

/// Receives each diagnostic, in line order, on the caller's thread.
/// `context` is the caller's pointer given to EdlRead.
typedef void (*EdlDiagnosticSink)(void* context, const EdlDiagnostic* diagnostic);
/// @}

/// @name Reading CMX 3600
/// @{

/// What EdlRead gives back.
struct EdlReadResult {
    CClip* first;                ///< the chain's first clip, or null
    CClip* last;                 ///< its last clip, or null
    std::uint32_t clipCount;     ///< clips in the chain
    std::uint32_t errorCount;    ///< error diagnostics
    std::uint32_t warningCount;  ///< warning diagnostics
    /// The rate the first event was read at: the rate given, switched to
    /// drop-frame or non-drop by an FCM line before the first event.
    EdlRate rate;
    std::uint64_t titleOffset;  ///< where the title starts in the text
    std::uint64_t titleLength;  ///< its length; 0 without a TITLE line
};

/**
 * Reads a CMX 3600 list from the `length` bytes at `text` into a new chain
 * of clips. `sink`, when not null, receives every diagnostic with `context`.
 *
 * Lines end in LF or CRLF (every CR before the LF is dropped); fields are
 * parted by spaces and tabs. A line whose first field is all digits is an
 * event line:
 *
 *     event  source  channels  transition [length]  src-in src-out rec-in rec-out
 *
 * Each event line gives one clip, linked through pNext and pPrev in list
 * order (the first clip's pPrev and the last one's pNext are null):
 * - range: InDur(record in, record out - record in), the range store rule;
 *   the record out may not lie before the record in (an error);
 * - dwClipIn, dwClipOut: the source in and out, as given;
 * - dwClipStart = 0 and dwClipEnd = the larger of source in and out, so
 *   that Translate(f) gives the source frame of record frame f;
 * - reel: the whole source field (SetReel); clip name: SetClipName of it
 *   (its first 8 characters), except "::Black" for BL, BLK or BLACK and
 *   "::Bars" for BARS, which IsSpecialClip recognises;
 * - dwVidChan: 1 for video, else 0. dwAudChan: bit 0 for track A1, bit 1
 *   for A2, bits 2 and 3 for tracks 3 and 4. The field is V, A (A1), A2,
 *   AA (A1 and A2), B (V and A1), A/V, A2/V, AA/V, or NONE (no track; for
 *   an event of AUD tracks only). An AUD line after the event line ("AUD 3",
 *   "AUD 4", "AUD 3 4") adds tracks 3 and 4 and is not kept as a line;
 * - transition: C is no effect (SetEffect is not called). D is kind 0 and
 *   Wnnn (one to three digits, 001 to 999) kind nnn, each through
 *   SetEffect(kind, null name, length), so the default names apply. K is
 *   kind EDL_KEY_KIND, set with the name "Key". The length is a frame
 *   count up to TC_MAX_FRAME; a length of 0 is read as a cut (a warning);
 * - dwClipAux, dwInfChan, the caller's fields and the creation time are 0.
 *   Event numbers are not kept: the writer numbers events afresh.
 *
 * Two-line transitions: an event line with a transition whose clip comes
 * right after a clip of empty range (record in = record out) is the
 * incoming line of that clip's event, unless that clip is itself an
 * incoming line. The first line stays a clip of its own: the outgoing
 * source as the list gives it, with its empty range at the record in. The
 * event numbers play no part, so that reader and writer pair alike.
 *
 * Other lines:
 * - "TITLE:" before the first event: the title (blanks and CRs around it
 *   dropped), reported by offset and length in the caller's text;
 * - "FCM: DROP FRAME" / "FCM: NON-DROP FRAME": at 29.97 and 59.94 the
 *   events after it are read drop-frame or non-drop (at other rates drop
 *   frame is a warning and changes nothing). Before the first event it
 *   sets EdlReadResult::rate and is not kept; after it, it is also kept;
 * - "* FROM CLIP NAME: x" sets the name (SetName; blanks and CRs around x
 *   dropped) of the event's clip, or of the outgoing clip of a two-line
 *   event; "* TO CLIP NAME: x" that of the incoming clip. With or without a
 *   space after the '*'. Only a clip without a name takes one, and only a
 *   non-empty x; any other name note is kept as a line (below);
 * - blank lines are skipped;
 * - every other line after an event line is kept unchanged (its line end
 *   dropped) in order in the comment of the last clip read, lines joined
 *   by LF: other notes, a second name note, M2 speed lines, locators,
 *   later FCM lines, an AUD line that names no track 3 or 4 (a warning),
 *   and any line not understood. A later TITLE line is such a line too.
 * - lines before the first event other than the first TITLE and the FCM
 *   lines get a warning and are read as if they came right after the
 *   first event line (so a name note there names the first clip). In a
 *   list without events they are not kept: there is no clip to keep them.
 *
 * A line holding a NUL byte is an error wherever it stands: no text of a
 * clip could keep it.
 *
 * Errors (the event or line is not read): EdlProblem::EventFields to
 * EdlProblem::FrameCodeMode. Warnings: EdlProblem::LengthMismatch (both
 * lengths are kept) to EdlProblem::AudioLine. Reading goes on after an
 * error so that every problem is reported.
 *
 * *result is always filled. Returns EDL_OK with the chain in it (first
 * null for a list without events); EDL_LIST_ERRORS after one or more
 * errors, with no chain but the counts; EDL_NO_MEMORY when OrvAlloc
 * refused a block, at once and with no chain; EDL_NULL for a null result,
 * or a null text with a length above 0; EDL_BAD_RATE. Whatever the status,
 * no clip is left but those in the chain of an EDL_OK, and nothing past
 * text + length is read.
 */
VANTOREL_EDL_API std::int32_t EdlRead(const char* text, std::uint64_t length, EdlRate rate,
                                      EdlDiagnosticSink sink, void* context, EdlReadResult* result);

/// Kind code of a key (K): beyond every wipe code, with no default name.
constexpr std::uint32_t EDL_KEY_KIND = 1000;

/**
 * Deletes `first` and every clip after it through pNext, releasing their
 * texts; clips before it are left alone. Null does nothing. Use it for
 * chains EdlRead gave, or clips made with this library's `new`.
 */
VANTOREL_EDL_API void EdlDeleteChain(CClip* first);

/**
 * The last clip of the event that starts at `clip`: clip->pNext when the
 * two are a two-line transition (clip's range empty, the next one's
 * dwEffectLen not 0), else `clip`. Walk events with
 * `for (c = first; c; c = EdlEventLast(c)->pNext)`, as the writer numbers
 * them. Null gives null.
 */
VANTOREL_EDL_API const CClip* EdlEventLast(const CClip* clip);
/// @}

/// @name Writing CMX 3600
/// @{

/// Bytes EdlTransitionField needs: "W999" and a NUL.
constexpr std::uint32_t EDL_TRANSITION_SIZE = 5;

/**
 * The channel field the writer gives for the two channel values: "V",
 * "A", "A2", "AA", "B" (V and A1), "A2/V", "AA/V" or "NONE"; a static
 * text, never released. Tracks 3 and 4 (dwAudChan bits 2 and 3) are not
 * part of it: they go on an AUD line. Null when vidChan is above 1 or
 * audChan above 15.
 */
VANTOREL_EDL_API const char* EdlChannelField(std::uint32_t vidChan, std::uint32_t audChan);

/**
 * The transition field the writer gives for the clip's effect, into `out`
 * with a NUL: "C" when dwEffectLen is 0, "D" for kind 0, "W001" to "W999"
 * for kinds 1 to 999, "K" for EDL_KEY_KIND. EDL_OK; EDL_NULL for a null
 * clip or out; EDL_TOO_SMALL when size is below EDL_TRANSITION_SIZE;
 * EDL_UNWRITABLE for another kind or a length above TC_MAX_FRAME. On a
 * failure nothing is written.
 */
VANTOREL_EDL_API std::int32_t EdlTransitionField(const CClip* clip, char* out, std::uint32_t size);

/// What EdlWrite gives back.
struct EdlWriteResult {
    std::uint64_t length;     ///< bytes of the whole text, no NUL counted
    const CClip* failedClip;  ///< on EDL_UNWRITABLE, the clip refused; else null
    EdlProblem problem;       ///< on EDL_UNWRITABLE, why; else None
};

/**
 * Writes the chain from `first` (through pNext, up to a null one) at the
 * rate as a CMX 3600 list into buffer[0, size): LF line ends, then
 * - "TITLE: " and the title (`titleLength` bytes at `title`, blanks and
 *   CRs around it dropped; "TITLE:" alone when empty), "FCM: DROP FRAME" at a
 *   drop-frame rate or else "FCM: NON-DROP FRAME", and a blank line;
 * - each event numbered from 001 (wider past 999) in aligned columns:
 *   `NNN  REEL     CHAN  TRAN LEN SRC-IN SRC-OUT REC-IN REC-OUT`, the reel
 *   padded to 8 and the channels to 5 (longer ones shift the line), the
 *   length 3 digits or blank for a cut. A two-line transition (see
 *   EdlEventLast) is two lines of one event number;
 * - after each event line: an AUD line for tracks 3 and 4, the name as
 *   "* FROM CLIP NAME: " (a two-line event: FROM for the outgoing clip and
 *   "* TO CLIP NAME: " for the incoming one, after the second line), then
 *   the lines of the clip's comment, unchanged (the outgoing clip's name
 *   comes right after its own line when its comment holds a name note, so
 *   that it is read first). A comment line
 *   "FCM: DROP FRAME" or "FCM: NON-DROP FRAME" switches the counting of
 *   the events after it at 29.97 and 59.94, as the reader reads it.
 *
 * Each clip gives: the reel (pszReel; without one, the clip name with its
 * trailing blanks cut, BL for "::Black" and BARS for "::Bars"); channels
 * from dwVidChan and dwAudChan as the reader encodes them (canonical
 * forms: B for V with A1, AA/V, A2/V, NONE); the transition from the
 * effect: C when dwEffectLen is 0, D for kind 0, Wnnn for kinds 1 to 999,
 * K for EDL_KEY_KIND (the effect name is not written; lengths up to
 * TC_MAX_FRAME); the source in and
 * out from dwClipIn and dwClipOut; the record in and out from In() and
 * Out(). The clip-name field, dwClipStart, dwClipEnd and the caller's
 * fields are not written.
 *
 * So that what is written reads back the same, a clip is refused
 * (EDL_UNWRITABLE, with failedClip and problem) for:
 * - a reel with a space, tab or LF, or none at all (Reel);
 * - a name with an LF, or of blanks and CRs only (Name; other names are
 *   written with the blanks and CRs around them cut);
 * - a comment line (lines part at LF; a last LF ends the last line) that
 *   is blank, ends in CR, or that the reader would not keep as it is: an
 *   event line, an AUD line of tracks 3 and 4, a bad FCM line, a name
 *   note that would name a clip without a name (Comment);
 * - an effect kind other than those above, or a longer length (Effect);
 * - dwVidChan above 1 or dwAudChan above 15 (ChannelSet);
 * - a time past EdlLastTimecodeFrame at the counting in force, or a
 *   record out that wraps (TimeRange).
 * A title with an LF or NUL is refused too (Title, failedClip null).
 * On a refusal result->length is 0 and the buffer may hold part of a text.
 *
 * result->length is the text's length whatever the buffer: when `size`
 * is at least that, the text is written (and a NUL after it when size is
 * larger) and EDL_OK returned; when smaller, buffer[0, size) holds the
 * text's start and EDL_TOO_SMALL is returned. A null buffer with size 0
 * measures. EDL_NULL for a null result, a null title with titleLength
 * above 0, or a null buffer with size above 0; EDL_BAD_RATE. An empty
 * chain (first null) gives the header lines alone.
 *
 * Text written by EdlWrite reads with EdlRead (at the same rate) without
 * error and writes back byte for byte; a list that reads without error
 * gives, written and read again, the same clips.
 */
VANTOREL_EDL_API std::int32_t EdlWrite(const CClip* first, EdlRate rate, const char* title,
                                       std::uint64_t titleLength, char* buffer, std::uint64_t size,
                                       EdlWriteResult* result);
/// @}

#endif

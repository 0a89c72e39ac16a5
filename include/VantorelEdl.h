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
 *   Every function that can fail returns a std::int32_t status, one of the
 *   EDL_ codes of VantorelInterchange.h (which this header includes, with
 *   the rates, the severities, the read modes and EdlDeleteChain that the
 *   .otio companion shares); EdlStatusText gives each one's meaning.
 *
 *   Sizes and lengths of texts and buffers, line numbers and counts are
 *   std::uint64_t, but for EdlFormatTimecode's `size`, a std::uint32_t
 *   (frames stay 32-bit, as in Vantorel.h).
 *
 *   The library throws nothing: clips are made with a non-throwing `new`,
 *   so a clip that cannot be had is EDL_NO_MEMORY on every build. It logs
 *   nothing and keeps no global state: distinct calls are independent.
 *
 * @par The guide
 *   docs/edl.md maps every field of a list onto a clip, says what each
 *   kind of line becomes, the two reading modes and the quirks of lists
 *   from real editing systems that are read. The contracts below are the
 *   short form of it.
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
 *   OrvAlloc (doubling as it grows, up to the largest 32-bit block), all
 *   released before EdlRead returns. Nothing else of this library calls
 *   the host.
 */
#ifndef VANTOREL_EDL_H
#define VANTOREL_EDL_H

#include <cstddef>
#include <cstdint>

#include "Vantorel.h"
#include "VantorelInterchange.h"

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

/// What a diagnostic (or a writer's refusal) is about. EdlProblemText
/// gives each one's meaning.
enum class EdlProblem : std::uint32_t {
    None = 0,  ///< no problem (a writer result after success)
    // Errors of the reader: the event line or header line is not read.
    EventFields = 1,       ///< an event line with too few or too many fields
    Channels = 2,          ///< a channel field that is none of the forms read
    Transition = 3,        ///< a transition that is not C, D, Wnnn, K, K B or K O
    TransitionLength = 4,  ///< a transition length that is not a frame count
    Timecode = 5,          ///< one of the four timecodes is refused
    RecordOrder = 6,       ///< the record out lies before the record in
    NulByte = 7,           ///< a line holds a NUL byte
    FrameCodeMode = 8,     ///< an FCM line that is neither drop nor non-drop
    EventNumber = 9,       ///< an event number too long to keep
    // Warnings of the reader: read and kept as said.
    LengthMismatch = 20,        ///< source and record lengths differ, no M2 says why
    SourceReversed = 21,        ///< the source out lies before the source in
    ZeroLengthTransition = 22,  ///< D or W of length 0, read as a cut
    DropFrameRate = 23,         ///< drop frame asked at a rate without it
    BeforeFirstEvent = 24,      ///< a line before the first event acts on it, or is lost
    AudioLine = 25,             ///< an AUD line that names no track 3 or 4
    DropFrameLabel = 26,        ///< ';' labels chose drop frame, or disagree with FCM
    TransitionPairing = 27,     ///< empty-range rule and event numbers disagree
    NotAnEvent = 28,            ///< a line like an event line, kept as a note
    Padding = 29,               ///< trailing ^Z and NUL bytes, ignored
    HighTrack = 30,             ///< an audio track above 32, kept in a note
    BareLine = 31,              ///< a line of no CMX 3600 kind, kept: written as a note
    // Refusals of the writer (EdlWriteResult::problem).
    Reel = 40,        ///< a reel with a blank, CR or LF in it
    Name = 41,        ///< a name with a line break, or of blanks only
    Comment = 42,     ///< a comment line that would not read back unchanged
    Title = 43,       ///< a title with a line break
    Effect = 44,      ///< an effect kind with no CMX 3600 transition
    ChannelSet = 45,  ///< channel values the channel encoding cannot give
    TimeRange = 46,   ///< a time past EdlLastTimecodeFrame(rate)
    ChainLoop = 47,   ///< pNext leads back to a clip already written
};

/**
 * What a problem code means, for a person ("an event line with too few or
 * too many fields", ...); a static text, never released. A value that is
 * no EdlProblem gives "not a VantorelEdl problem code"; never null.
 */
VANTOREL_EDL_API const char* EdlProblemText(EdlProblem problem);

/// One diagnostic of the reader, lent to the sink for the call only.
struct EdlDiagnostic {
    std::uint64_t line;    ///< 1-based line number in the text
    EdlSeverity severity;  ///< error or warning
    EdlProblem problem;    ///< what it is about
    /// NUL-terminated text for a person, no line number: what was found
    /// and what was expected.
    const char* message;
};

/// Receives each diagnostic, in line order, on the caller's thread.
/// `context` is the caller's pointer given to EdlRead.
typedef void (*EdlDiagnosticSink)(void* context, const EdlDiagnostic* diagnostic);
/// @}

/// @name Reading CMX 3600
/// @{

/// How EdlRead reads; a null options pointer is all defaults (zeros).
struct EdlReadOptions {
    /// Strict (the default: an error gives no chain) or Lenient (each
    /// unreadable event line is reported and left out, with the lines
    /// after it that belong to it, and the rest is given).
    EdlReadMode mode;
};

/// What EdlRead gives back.
struct EdlReadResult {
    CClip* first;                ///< the chain's first clip, or null
    CClip* last;                 ///< its last clip, or null
    std::uint64_t clipCount;     ///< clips in the chain
    std::uint64_t errorCount;    ///< error diagnostics
    std::uint64_t warningCount;  ///< warning diagnostics
    /// Lenient mode: the unreadable event lines left out. 0 in strict mode.
    std::uint64_t skippedEvents;
    /// The counting the first event was read at: the rate given, switched
    /// to drop-frame or non-drop by an FCM line before the first event, or
    /// by ';' labels in a list without FCM line at 29.97 or 59.94.
    EdlRate rate;
    std::uint64_t titleOffset;  ///< where the title starts in the text
    std::uint64_t titleLength;  ///< its length; 0 without a TITLE line
};

/// Kind codes of the key transitions: beyond every wipe code, each set
/// with its name ("Key", "Key Background", "Key Out") and kept at any
/// length, 0 included (a key need not fade).
constexpr std::uint32_t EDL_KEY_KIND = 1000;             ///< K
constexpr std::uint32_t EDL_KEY_BACKGROUND_KIND = 1001;  ///< K B
constexpr std::uint32_t EDL_KEY_OUT_KIND = 1002;         ///< K O (also KO)

/// @name Event numbers in dwClipAux
/// The reader keeps each event's number as written in dwClipAux: the
/// digits' value in the low 28 bits, their count (leading zeros included)
/// in the top 4. 0 is a clip without a number. So numbers of up to 15
/// digits and a value up to EDL_EVENT_NUMBER_MAX are kept; a longer one is
/// an error (EdlProblem::EventNumber).
/// @{
constexpr std::uint32_t EDL_EVENT_NUMBER_MAX = 0x0FFFFFFF;  ///< 268435455, the largest value kept
constexpr std::uint32_t EDL_EVENT_NUMBER_WIDTH_MAX = 15;    ///< the most digits kept
/// dwClipAux for the number `value` written with `width` digits (1 to 15).
constexpr std::uint32_t EdlEventNumber(std::uint32_t value, std::uint32_t width) {
    return (width << 28) | (value & EDL_EVENT_NUMBER_MAX);
}
/// The value of a dwClipAux number.
constexpr std::uint32_t EdlEventNumberValue(std::uint32_t aux) {
    return aux & EDL_EVENT_NUMBER_MAX;
}
/// The digits a dwClipAux number is written with; 0 for no number.
constexpr std::uint32_t EdlEventNumberWidth(std::uint32_t aux) { return aux >> 28; }
/// @}

/**
 * Reads a CMX 3600 list from the `length` bytes at `text`, counted at
 * `rate`, into a new chain of clips. `sink`, when not null, receives every
 * diagnostic with `context`; `options`, when not null, says how to read
 * (null: strict), as for OtioRead. docs/edl.md has the whole mapping; in
 * short:
 *
 * - Lines end at LF, CRLF or a lone CR. A UTF-8 byte-order mark at the
 *   start is skipped; a run of ^Z (0x1A) and NUL bytes at the very end is
 *   ignored with one warning. Fields are parted by spaces and tabs.
 * - A line whose first field is all digits is an event line, one clip:
 *       event  source  channels  transition [length]  src-in src-out rec-in rec-out
 *   range InDur(record in, record out - record in); dwClipIn and dwClipOut
 *   the source in and out; dwClipStart 0 and dwClipEnd the larger of them;
 *   the reel the source field and the clip name its first 8 characters
 *   ("::Black" for BL, BLK and BLACK, "::Bars" for BARS); dwClipAux the
 *   event number (above); dwVidChan 1 for video; dwAudChan bit n-1 for
 *   audio track n, tracks 1 to 32 (AUD lines add tracks 3 and 4; a track
 *   above 32 is a warning and the field is kept in a "* CHANNELS:" note);
 *   the effect through SetEffect: D kind 0, Wnnn kind nnn, K, K B, K O
 *   the key kinds (at any length); C, and D or W of length 0, no effect.
 * - Two lines of the same event number, the second with a transition, are
 *   one two-line event: the first is the outgoing clip (its own clip, as
 *   written), the second the incoming one.
 * - "TITLE:" before the first event is the title (by offset and length in
 *   the text); "FCM:" lines set the counting (before the first event they
 *   set EdlReadResult::rate and are not kept). Without an FCM line, ';'
 *   labels at 29.97 or 59.94 choose drop frame, with a warning.
 * - Name notes ("* FROM CLIP NAME:", "* TO CLIP NAME:", star or not) name
 *   the clip that has no name yet; "* FULL REEL NAME:" gives back a reel
 *   the writer cut to its reel width.
 * - Every other line is kept in the comment of the clip of the last event
 *   line, lines joined by LF, unchanged; lines before the first event go
 *   first in the first clip's comment, ended by an empty line, so that
 *   the writer puts them back before it.
 *
 * Errors are EdlProblem::EventFields to EventNumber; warnings
 * LengthMismatch to HighTrack. Reading goes on after an error so that
 * every problem is reported.
 *
 * *result is always filled. Returns EDL_OK with the chain (first null for
 * a list without events); in strict mode EDL_LIST_ERRORS after one or
 * more errors, with no chain but the counts; in lenient mode
 * EDL_LIST_PARTIAL with the chain of what could be read (the caller's to
 * delete, as for EDL_OK); EDL_NO_MEMORY when OrvAlloc or `new` refused, at
 * once and with no chain; EDL_NULL for a null result, or a null text with
 * a length above 0; EDL_BAD_RATE; EDL_BAD_OPTION for a mode that is
 * neither Strict nor Lenient. Whatever the status, no clip is left but those in the chain given,
 * and nothing past text + length is read.
 */
VANTOREL_EDL_API std::int32_t EdlRead(const char* text, std::uint64_t length, EdlRate rate,
                                      EdlDiagnosticSink sink, void* context, EdlReadResult* result,
                                      const EdlReadOptions* options = nullptr);

/**
 * The last clip of the event that starts at `clip`: clip->pNext when the
 * two are a two-line event, else `clip`. They are when the next clip has a
 * transition (dwEffectLen not 0) and either both have event numbers of the
 * same value, or neither has one and `clip`'s range is empty. Walk events
 * with `for (c = first; c; c = EdlEventLast(c)->pNext)`. Null gives null.
 */
VANTOREL_EDL_API const CClip* EdlEventLast(const CClip* clip);

/**
 * The counting for the clip after `clip` in the chain, `rate` being the
 * one for `clip`: the FCM lines kept in clip's comment applied, as the
 * reader and writer apply them. Walk a chain with
 * `r = result.rate; for (c = first; c; r = EdlRateAfter(c, r), c = c->pNext)`.
 * A null clip or a bad rate gives `rate` unchanged.
 */
VANTOREL_EDL_API EdlRate EdlRateAfter(const CClip* clip, EdlRate rate);

/**
 * The counting that applies to `clip` in the chain from `first`, `rate`
 * being the one of the first clip (EdlReadResult::rate): into *counting.
 * EDL_OK; EDL_NULL for a null pointer; EDL_BAD_RATE; EDL_NOT_FOUND when
 * `clip` is not in the chain (*counting is then unchanged). It walks the
 * chain: for every clip in turn, EdlRateAfter is cheaper.
 */
VANTOREL_EDL_API std::int32_t EdlClipRate(const CClip* first, const CClip* clip, EdlRate rate,
                                          EdlRate* counting);

/**
 * The speed of the first M2 line kept in the clip's comment
 * ("M2  reel  speed  timecode"), in thousandths of a frame per second into
 * *milliFps: 50000 for "050.0", 0 for a freeze frame ("000.0"), negative
 * for reverse; digits past the third decimal are not counted. Without an
 * M2 line, the freeze-frame note OpenTimelineIO's CMX 3600 adapter writes
 * (two stars, then FREEZE FRAME) is a speed of 0. EDL_OK; EDL_NULL for a null clip or
 * milliFps; EDL_NOT_FOUND when neither is kept (*milliFps is then
 * unchanged).
 */
VANTOREL_EDL_API std::int32_t EdlMotionSpeed(const CClip* clip, std::int32_t* milliFps);
/// @}

/// @name Writing CMX 3600
/// @{

/// Bytes EdlTransitionField needs: "W999" and a NUL.
constexpr std::uint64_t EDL_TRANSITION_SIZE = 5;
/// Bytes EdlChannelField needs: "A31A32/V" and a NUL.
constexpr std::uint64_t EDL_CHANNEL_FIELD_SIZE = 9;

/**
 * The channel field the writer gives for the two channel values, with a
 * NUL, into `out`: "V", "A", "A2", "AA", "B" (V and A1), "A2/V", "AA/V",
 * "NONE", or for other tracks "A5", "A5/V", "A1A7", "A12A30/V", ... (at
 * most two tracks besides 3 and 4). Tracks 3 and 4 (dwAudChan bits 2 and
 * 3) are not part of it: they go on an AUD line. EDL_OK; EDL_NULL for a
 * null out; EDL_TOO_SMALL below EDL_CHANNEL_FIELD_SIZE; EDL_UNWRITABLE
 * when vidChan is above 1 or more than two tracks other than 3 and 4 are
 * set. On a failure nothing is written.
 */
VANTOREL_EDL_API std::int32_t EdlChannelField(std::uint32_t vidChan, std::uint32_t audChan,
                                              char* out, std::uint64_t size);

/**
 * The transition field the writer gives for the clip's effect, into `out`
 * with a NUL: "C" when dwEffectLen is 0 (but for the keys), "D" for kind
 * 0, "W001" to "W999" for kinds 1 to 999, and at any length "K" for
 * EDL_KEY_KIND, "K B" for EDL_KEY_BACKGROUND_KIND and "K O" for
 * EDL_KEY_OUT_KIND. EDL_OK; EDL_NULL for a null clip or
 * out; EDL_TOO_SMALL when size is below EDL_TRANSITION_SIZE;
 * EDL_UNWRITABLE for another kind or a length above TC_MAX_FRAME. On a
 * failure nothing is written.
 */
VANTOREL_EDL_API std::int32_t EdlTransitionField(const CClip* clip, char* out, std::uint64_t size);

/// Line ends the writer gives.
enum class EdlLineEnd : std::uint32_t {
    Lf = 0,    ///< LF, the default
    CrLf = 1,  ///< CR LF, for tools that want them
};

/// How EdlWrite lays a list out; a null options pointer is all defaults.
struct EdlWriteOptions {
    EdlLineEnd lineEnd;  ///< Lf or CrLf
    /// 0: each reel whole in its column (padded to 8, a longer one pushes
    /// the line along). 8 or more: a reel longer than that is cut to that
    /// many bytes and given whole in a "* FULL REEL NAME:" note after its
    /// event line, which the reader takes back. 1 to 7: EDL_BAD_OPTION.
    /// With either, a reel longer than 8 whose comment keeps a full reel
    /// note the reader would take as the whole reel is cut to 8, with the
    /// writer's own note first.
    std::uint64_t reelWidth;
};

/// What EdlWrite gives back.
struct EdlWriteResult {
    std::uint64_t length;     ///< bytes of the whole text, no NUL counted
    const CClip* failedClip;  ///< on EDL_UNWRITABLE, the clip refused; else null
    EdlProblem problem;       ///< on EDL_UNWRITABLE, why; else None
};

/**
 * Writes the chain from `first` (through pNext, up to a null one) at the
 * rate as a CMX 3600 list into buffer[0, size) (docs/edl.md shows the
 * layout):
 * - "TITLE: " and the title (`titleLength` bytes at `title`, blanks
 *   around it dropped; "TITLE:" alone when empty), "FCM: DROP FRAME" at a
 *   drop-frame rate or else "FCM: NON-DROP FRAME", and a blank line;
 * - the lines before the first event kept in the first clip's comment
 *   (those before its empty line);
 * - each event in aligned columns, `NNN  REEL     CHAN  TRAN LEN SRC-IN
 *   SRC-OUT REC-IN REC-OUT`: the clip's event number as kept in dwClipAux,
 *   or for a clip without one the number after the last one written (001
 *   for the first), the two lines of a two-line event (EdlEventLast)
 *   under one number; the channels of EdlChannelField, or the field of a
 *   "* CHANNELS:" note first in the comment that reads as the clip's
 *   channels (the note is then not written); labels in the counting in
 *   force, ';' for drop frame;
 * - after each event line its AUD line, its "* FULL REEL NAME:" note, the
 *   name notes ("* FROM CLIP NAME: ", and for a two-line event
 *   "* TO CLIP NAME: " after the second line) and the comment's lines,
 *   unchanged. A kept FCM line switches the counting after it, as read.
 *
 * A clip is refused (EDL_UNWRITABLE, with failedClip and problem) where
 * the text would not read back the same: a reel with a blank, CR or LF
 * (Reel; a clip with neither reel nor clip name is written as AX, an
 * unknown source); a name with a CR or LF, or of blanks only (Name);
 * a comment line that is blank (but the one that ends the lines before
 * the first event), holds a CR, or that the reader would not keep as it
 * is (Comment); an effect EdlTransitionField refuses (Effect); channels
 * EdlChannelField refuses (ChannelSet); a time past EdlLastTimecodeFrame
 * at the counting in force, or a record out that wraps (TimeRange); a
 * pNext that comes back to a clip already written (ChainLoop, failedClip
 * that clip). A title with a CR, LF or NUL is refused (Title, failedClip
 * null). On a refusal result->length is 0 and the buffer may hold part of
 * a text.
 *
 * result->length is the text's length whatever the buffer: when `size`
 * is at least that, the text is written (and a NUL after it when size is
 * larger) and EDL_OK returned; when smaller, buffer[0, size) holds the
 * text's start and EDL_TOO_SMALL is returned. A null buffer with size 0
 * measures: EDL_OK and the length, as snprintf does. EDL_NULL for a null
 * result, a null title with titleLength above 0, or a null buffer with
 * size above 0; EDL_BAD_RATE; EDL_BAD_OPTION for options out of range.
 * An empty chain (first null) gives the header lines alone.
 *
 * Text written by EdlWrite reads with EdlRead (at the same rate) without
 * error and writes back byte for byte with the same options; a list that
 * reads without error gives, written and read again, the same clips.
 */
VANTOREL_EDL_API std::int32_t EdlWrite(const CClip* first, EdlRate rate, const char* title,
                                       std::uint64_t titleLength, char* buffer, std::uint64_t size,
                                       EdlWriteResult* result,
                                       const EdlWriteOptions* options = nullptr);
/// @}

#endif

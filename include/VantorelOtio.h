// SPDX-License-Identifier: Apache-2.0
/**
 * @file
 * VantorelOtio: OpenTimelineIO timelines (.otio, JSON) read into and written
 * from chains of Vantorel clips.
 *
 * A companion library of Vantorel beside VantorelEdl, whose rates, status
 * codes, diagnostics' severity, read modes, EdlDeleteChain and texts of a
 * const clip it shares (VantorelInterchange.h), so that a chain read from
 * either format is used, written and deleted alike. It works on text in
 * memory only (it opens no files).
 *
 * @par Status codes
 *   The EDL_ codes of VantorelInterchange.h, with EdlStatusText for their
 *   texts: EDL_OK, EDL_NULL, EDL_NO_MEMORY, EDL_TOO_SMALL, EDL_BAD_RATE,
 *   EDL_LIST_ERRORS (the file has errors, no chain), EDL_UNWRITABLE,
 *   EDL_LIST_PARTIAL (lenient: the items that could be read), EDL_NOT_FOUND
 *   and EDL_BAD_OPTION. Sizes, lengths, counts and line numbers are
 *   std::uint64_t, frames std::uint32_t, as in VantorelEdl.h.
 *
 * @par VantorelEdl.h
 *   This header includes VantorelEdl.h too: its timecode, rate names and
 *   CMX 3600 calls are at hand for a chain read from a .otio file.
 *
 * @par The guide
 *   docs/otio.md gives the whole mapping of a timeline onto a chain and
 *   back, and how the JSON is read and written. The contracts below are its
 *   short form.
 *
 * @par Ownership and host calls
 *   Texts the caller passes are only read, within the length given;
 *   buffers are written only within the size given. A chain OtioRead gives
 *   belongs to the caller: EdlDeleteChain deletes it. Clips are made with a
 *   non-throwing `new` and their texts go through the clip's setters. The
 *   JSON being read or written is held in blocks of this library's own from
 *   OrvAlloc (its tree and copies of its strings; a copy of the whole text
 *   only when, lenient, a lone surrogate escape is read as U+FFFD), all released
 *   before the call returns; a refused block is EDL_NO_MEMORY with no chain,
 *   as is a text of 2^48 bytes or more (and, lenient, one of 4 GiB or more
 *   with a lone surrogate escape, which is read again from a copy).
 */
#ifndef VANTOREL_OTIO_H
#define VANTOREL_OTIO_H

#include <cstdint>

#include "Vantorel.h"
#include "VantorelEdl.h"
#include "VantorelInterchange.h"

/// Marks what VantorelOtio exports, as VANTOREL_EDL_API does for VantorelEdl.
#if defined(VANTOREL_STATIC)
#define VANTOREL_OTIO_API
#elif defined(_WIN32)
#if defined(VANTOREL_OTIO_BUILDING)
#define VANTOREL_OTIO_API __declspec(dllexport)
#else
#define VANTOREL_OTIO_API __declspec(dllimport)
#endif
#else
#define VANTOREL_OTIO_API __attribute__((visibility("default")))
#endif

/// @name Diagnostics
/// @{

/// What a diagnostic of OtioRead (or a refusal of OtioWrite) is about.
/// OtioProblemText gives each one's meaning.
enum class OtioProblem : std::uint32_t {
    None = 0,  ///< no problem (a writer result after success)
    // Errors of the reader: the file, or the item, is not read.
    Json = 1,              ///< not JSON: the message gives the parser's reason
    Depth = 2,             ///< nested deeper than OTIO_MAX_DEPTH
    DuplicateKey = 3,      ///< an object names a key twice
    Schema = 4,            ///< an OTIO_SCHEMA that is unknown where it stands, or too new
    MissingField = 5,      ///< a required field is absent
    FieldType = 6,         ///< a field of the wrong JSON type
    Rate = 7,              ///< a rate that is none of the ten EdlRate rates
    TimeRange = 8,         ///< a time negative or past TC_MAX_FRAME
    NoVideoTrack = 9,      ///< the video track asked for is not there
    TransitionPlace = 10,  ///< a transition with no item on the side it overlaps
    Text = 11,             ///< a name or reel holding a NUL, which a clip text cannot keep, or
                           ///< a lone UTF-16 surrogate escape in any string (LoneSurrogate
                           ///< when lenient)
    // Warnings of the reader: read as said.
    NotWholeFrame = 20,    ///< a time rounded to the nearest frame (once per file)
    RateNear = 21,         ///< a rate close to, not exactly, an EdlRate rate (once per file)
    TrackSkipped = 22,     ///< a track not read: video not chosen, audio past 32, nested
    AudioUnmatched = 23,   ///< no longer given: such a clip is one of audio alone
    NotKept = 24,          ///< data no clip keeps (a gap's, a track's, a nested cut-off)
    NumberUnderflow = 25,  ///< a number, not written as zero, too small for a double: read as 0
    LoneSurrogate = 26,    ///< a lone UTF-16 surrogate escape, read as U+FFFD (lenient; else Text)
    NotWindows1252 = 27,   ///< a character outside the timeline's Windows-1252: kept as UTF-8
    // Refusals of the writer (OtioWriteResult::problem).
    ChainLoop = 40,    ///< pNext leads back to a clip already written
    RecordOrder = 41,  ///< a clip overlaps one before it on an audio track both use
    KeptJson = 42,     ///< a comment whose "* OTIO: " line is not kept JSON
};

/// What a problem code means, for a person; a static text, never released.
/// A value that is no OtioProblem gives "not a VantorelOtio problem code".
VANTOREL_OTIO_API const char* OtioProblemText(OtioProblem problem);

/// One diagnostic of the reader, lent to the sink for the call only.
struct OtioDiagnostic {
    std::uint64_t line;    ///< 1-based line of the text where it was found
    std::uint64_t column;  ///< 1-based byte column in that line
    EdlSeverity severity;  ///< error or warning
    OtioProblem problem;   ///< what it is about
    const char* message;   ///< NUL-terminated text for a person: found, expected
};

/// Receives each diagnostic, in the order found, on the caller's thread.
typedef void (*OtioDiagnosticSink)(void* context, const OtioDiagnostic* diagnostic);
/// @}

/// @name Reading .otio
/// @{

/// JSON nesting that OtioRead takes: arrays and objects within one another.
constexpr std::uint32_t OTIO_MAX_DEPTH = 512;

/// What OtioRead is told; a null options pointer is all defaults (zeros).
struct OtioReadOptions {
    EdlReadMode mode;  ///< Strict (an error gives no chain) or Lenient
    /// Which track of kind "Video" gives the clips: 0 for the first.
    std::uint64_t videoTrack;
    /// At 29.97 and 59.94, 1 for drop-frame counting, 0 for non-drop, where
    /// the timeline's metadata.vantorel.drop_frame does not say.
    std::uint32_t dropFrame;
    /// The timeline's name goes here, cut to nameSize - 1 bytes and a NUL
    /// (OtioReadResult::nameLength is its whole length). Null with 0: not
    /// wanted.
    char* nameBuffer;
    std::uint64_t nameSize;  ///< bytes at nameBuffer
};

/// What OtioRead gives back.
struct OtioReadResult {
    CClip* first;                ///< the chain's first clip, or null
    CClip* last;                 ///< its last clip, or null
    std::uint64_t clipCount;     ///< clips in the chain
    std::uint64_t errorCount;    ///< error diagnostics
    std::uint64_t warningCount;  ///< warning diagnostics
    std::uint64_t skippedItems;  ///< lenient mode: items left out for an error
    EdlRate rate;                ///< the timeline's rate and counting (24 when it gives none)
    std::uint64_t nameLength;    ///< the timeline name's length in bytes
};

/**
 * Reads the .otio text of `length` bytes at `text` (a Timeline.1) into a
 * new chain of clips; `sink`, when not null, receives every diagnostic
 * with `context`; `options`, when not null, says how to read (null: all
 * defaults), as for EdlRead.
 * docs/otio.md has the mapping; in short, each clip of the chosen video
 * track is one clip, in track order (by metadata.vantorel.place where the
 * writer gave places, with the clips of its further video tracks and of
 * audio alone on audio tracks, which carry places):
 * - range: its place in the track (the durations of the items before it;
 *   transitions take no time) plus the timeline's global_start_time,
 *   through InDur (the range store rule); a nested Stack.1 or Track.1 item
 *   gives its first track's clips of the same kind at its place, cut to
 *   what its source_range shows (its other tracks reported);
 * - dwClipIn, dwClipOut: its source_range's start and end (the active
 *   media reference's available_range without one); dwClipStart 0,
 *   dwClipEnd dwClipOut;
 * - reel: metadata.cmx_3600.reel, else the active media reference's name,
 *   else AX (BL, BARS for the black and bars generators);
 *   the clip name SetClipName of the reel, or "::Black" and "::Bars" for
 *   the "black" and "SMPTEBars" generators; SetName of `name`;
 * - dwVidChan 1; dwAudChan bit n-1 for audio track n (1 to 32) when that
 *   track has a clip of the same record range, source in and reel; the
 *   audio clips matching none are clips of audio alone (dwVidChan 0, one
 *   for those of one range, source and reel, with their tracks' bits),
 *   placed by record in after the clips that start where they do;
 * - a Transition.1 before a clip: its effect, kind 0 for SMPTE_Dissolve,
 *   the wipe code for SMPTE_Wipe with metadata.cmx_3600.transition "Wnnn",
 *   length in_offset + out_offset; the clip starts in_offset earlier (record
 *   and source) and the one before it ends in_offset earlier;
 * - the comment: CMX 3600 note lines, as a list gives them: the writer's
 *   metadata.vantorel.comment, or, from another tool's file, the notes its
 *   structures stand for (a speed effect an M2 line, markers LOC notes,
 *   metadata.cdl ASC_SOP and ASC_SAT notes, an ExternalReference's
 *   target_url a FROM CLIP note, metadata.cmx_3600.comments plain notes);
 *   then what the clip has that no note holds (other structures, metadata,
 *   references, unknown keys; on the first clip
 *   metadata.vantorel.timeline_start for a leading gap) as one note line
 *   of JSON, "* OTIO: {...}". An M2 line's speed gives dwClipOut: the
 *   source the record length plays;
 * - a dissolve or wipe: its sides as a list has them, the outgoing one a
 *   clip of no length before the incoming clip (the clip before it played
 *   on from its source out, or black, reel BL, after a gap or at the
 *   track's start; none where metadata.vantorel.outgoing is false, a
 *   one-line event's), and black as the incoming side into a gap or at the
 *   track's end;
 * - metadata.vantorel: what the writer put there (the comment, dwClipAux,
 *   dwClipOut, dwClipStart, dwClipEnd, dwVidChan, dwInfChan, the clip name,
 *   the place, an effect's kind and name) where the rest does not give it.
 * Times are at the rate of the timeline (the first rate met); each rate
 * must be within 0.01 of an EdlRate rate (one warning for the file when one
 * is not exactly it), and a time not a whole frame is rounded (one warning
 * for the file).
 *
 * The JSON: an integer from -2^63 to 2^64 - 1 reads exactly, any other
 * number correctly rounded to a double; a number longer than 4,096 bytes,
 * or past a double's range, is a Json error where it starts, and one below
 * it reads as 0 of its sign (NumberUnderflow, a warning, unless written as
 * zero). A lone UTF-16 surrogate escape in any string is a Text error, or,
 * lenient, U+FFFD (LoneSurrogate, a warning). A timeline written in
 * Windows-1252 gives its clips' texts in that code page (a character it has
 * not stays UTF-8: NotWindows1252, a warning). With a sink, the first
 * diagnostic indexes where the text's lines start (4 bytes a line, 8 in a
 * text of 4 GiB or more, from
 * OrvAlloc; refused, EDL_NO_MEMORY).
 *
 * *result is always filled. Returns EDL_OK with the chain (first null for
 * a timeline without clips); EDL_LIST_ERRORS after an error in strict mode,
 * with no chain; EDL_LIST_PARTIAL in lenient mode after errors, with the
 * chain of the items that could be read; EDL_NO_MEMORY, with no chain;
 * EDL_NULL for a null result or a null text with a length above 0, or a
 * null nameBuffer with nameSize above 0; EDL_BAD_OPTION for another mode.
 * Nothing past text + length is read.
 */
VANTOREL_OTIO_API std::int32_t OtioRead(const char* text, std::uint64_t length,
                                        OtioDiagnosticSink sink, void* context,
                                        OtioReadResult* result,
                                        const OtioReadOptions* options = nullptr);

/**
 * The time_scalar of the first LinearTimeWarp.1 or FreezeFrame.1 effect
 * kept in the clip's comment as JSON (its "* OTIO: " line; 0 for a freeze
 * frame), into *timeScalar. EDL_OK; EDL_NULL for a null pointer;
 * EDL_NOT_FOUND without one (*timeScalar is then unchanged); EDL_NO_MEMORY
 * when the comment cannot be looked at for want of a block. A clip whose
 * speed is its comment's M2 note (read from CMX 3600, or from a speed
 * effect of the form OtioWrite gives) has none kept: the form below gives
 * that too.
 */
VANTOREL_OTIO_API std::int32_t OtioSpeed(const CClip* clip, double* timeScalar);

/**
 * As above, else the speed of the comment's M2 note over the frames per
 * second of `rate` (the timeline's): the time_scalar OtioWrite writes for
 * it. EDL_BAD_RATE for a rate that is no
 * EdlRate; otherwise as above.
 */
VANTOREL_OTIO_API std::int32_t OtioSpeed(const CClip* clip, EdlRate rate, double* timeScalar);

/**
 * The url of the media reference kept in the clip's comment as JSON (its
 * "* OTIO: " line), where the clip's media is no note of its own (a
 * reference with a name, metadata or an available_range, as editing
 * systems export them): an ExternalReference's target_url, or an
 * ImageSequenceReference's as a media note names a sequence,
 * target_url_base/name_prefix[first-last]name_suffix, the frames of its
 * available_range padded to frame_zero_padding. Into buffer[0, size) with a
 * NUL, *length its bytes: EDL_OK; EDL_TOO_SMALL when size is not above
 * *length (buffer holds its start); a null buffer with size 0 measures.
 * EDL_NOT_FOUND without such a reference; EDL_NULL for a null clip or
 * length, or a null buffer with size above 0; EDL_NO_MEMORY.
 */
VANTOREL_OTIO_API std::int32_t OtioMediaUrl(const CClip* clip, char* buffer, std::uint64_t size,
                                            std::uint64_t* length);

/**
 * The markers kept in the clip's comment as JSON, where they are no LOC
 * note of their own (a marker with a length, a comment, metadata or a
 * colour no list names), each as the "* LOC: " line a list gives a marker:
 * its start as a timecode at `rate`, its colour padded to 7 (a Color.1's
 * name, else the nearest marker colour to it; RED, OTIO's, where the
 * marker gives none), its name (else its comment; a line end in it as
 * a blank). One line each, in their order, parted by LF, into
 * buffer[0, size) with a NUL, *length its bytes; a marker whose start is
 * no frame of the rate's timecodes is left out. EDL_OK; EDL_TOO_SMALL when
 * size is not above *length (buffer holds its start); a null buffer with
 * size 0 measures. EDL_NOT_FOUND without such a marker; EDL_BAD_RATE;
 * EDL_NULL for a null clip or length, or a null buffer with size above 0;
 * EDL_NO_MEMORY.
 */
VANTOREL_OTIO_API std::int32_t OtioMarkerNotes(const CClip* clip, EdlRate rate, char* buffer,
                                               std::uint64_t size, std::uint64_t* length);
/// @}

/// @name Writing .otio
/// @{

/// What OtioWrite gives back.
struct OtioWriteResult {
    std::uint64_t length;     ///< bytes of the whole text, no NUL counted
    const CClip* failedClip;  ///< on EDL_UNWRITABLE, the clip refused; else null
    OtioProblem problem;      ///< on EDL_UNWRITABLE, why; else None
};

/**
 * Writes the chain from `first` as a Timeline.1 named by the `nameLength`
 * bytes at `name`, at `rate`, into buffer[0, size), in OTIO's layout (four
 * spaces of indent): one Stack.1 holding video tracks "V", "V2"... and an
 * audio track "An" for each dwAudChan bit n-1 up to the highest set. A
 * clip with video goes on the first video track free at its record in (a
 * further one when all overlap it); a clip of audio alone (dwVidChan 0) on
 * the audio track of its lowest bit; each other bit gives a plain copy on
 * its track. When that order is not the chain's, every clip carries its
 * place in metadata.vantorel.place, and each copy that of its clip in
 * copy_of. global_start_time: the chain's
 * earliest record in (or the first clip's kept timeline_start, when not
 * after it); a Gap.1 for each hole in a track; a Transition.1 before each
 * clip with an effect (keys as Custom_Transition), with the list's code,
 * length and name as OpenTimelineIO's CMX 3600 adapter gives them, and the
 * outgoing line of a two-line dissolve or wipe left out where OtioRead
 * gives it back; the structures the comment's note lines stand for (an M2
 * speed as LinearTimeWarp.1, time_scalar the speed over the rate, or
 * FreezeFrame.1 at 0; LOC notes as markers; ASC notes as metadata.cdl; a
 * media note as the media reference; other notes as
 * metadata.cmx_3600.comments), where its kept JSON (its "* OTIO:" line)
 * does not give them, and that JSON back in its place; the reel in
 * metadata.cmx_3600.reel (none for AX); a clip without a name the
 * adapter's name for it; in metadata.vantorel the note lines and the
 * clip's fields that the rest does not give; rates as the double nearest
 * the exact rate. docs/otio.md has the whole mapping. A chain with a text
 * that is not UTF-8 is written as Windows-1252 (metadata.vantorel.encoding),
 * which OtioRead gives back byte for byte.
 *
 * Refused (EDL_UNWRITABLE, failedClip, problem): a pNext that loops
 * (ChainLoop); a clip that overlaps one before it on an audio track both
 * use (RecordOrder); a comment whose "* OTIO: " line does not parse as
 * kept JSON (KeptJson).
 * result->length is the text's length whatever the buffer: when `size` is
 * at least that, the text is written (and a NUL after it when size is
 * larger) and EDL_OK returned; when smaller, buffer[0, size) holds its start
 * and EDL_TOO_SMALL is returned; a null buffer with size 0 measures.
 * EDL_NULL for a null result, a null name with nameLength above 0, or a
 * null buffer with size above 0; EDL_BAD_RATE; EDL_NO_MEMORY.
 *
 * What OtioWrite writes reads with OtioRead without error and writes back
 * byte for byte; a file that reads without error gives, written and read
 * again, the same clips.
 */
VANTOREL_OTIO_API std::int32_t OtioWrite(const CClip* first, EdlRate rate, const char* name,
                                         std::uint64_t nameLength, char* buffer, std::uint64_t size,
                                         OtioWriteResult* result);

/**
 * Into *bytes, how many bytes OtioWrite takes as Windows-1252 in writing
 * the chain from `first` named by the `nameLength` bytes at `name`: every
 * byte of 128 to 255 of the name and of the clips' names, reels, clip names
 * and comments when one of those texts is not UTF-8, else 0. For a tool to
 * say that a list's bytes were read so. EDL_OK; EDL_NULL for a null
 * `bytes` or a null name with nameLength above 0; EDL_UNWRITABLE for a
 * pNext that loops (*bytes 0).
 */
VANTOREL_OTIO_API std::int32_t OtioWindows1252Bytes(const CClip* first, const char* name,
                                                    std::uint64_t nameLength, std::uint64_t* bytes);

/**
 * Receives the text OtioWriteTo writes, in pieces, in order, on the
 * caller's thread: `length` bytes at `bytes` (1 to 65,536; lent for the
 * call only). Returns 0 to go on; any other value stops the write, and
 * OtioWriteTo returns that value (a host's own, positive, tells it from
 * the EDL_ codes).
 */
typedef std::int32_t (*OtioWriteSink)(void* context, const char* bytes, std::uint64_t length);

/**
 * OtioWrite's text, byte for byte, handed to `sink` with `context` as it
 * is written instead of into a buffer: no pass to measure, and no memory
 * of the text's size. It is written once, through one block of 64 KiB
 * (and the 16 bytes that head a block of this library's) from OrvAlloc,
 * taken first, beside what OtioWrite takes; all given back before it
 * returns.
 *
 * *result is always filled: its length is the bytes the sink took. Returns
 * EDL_OK when the whole text went to the sink; the sink's value when it
 * stopped the write (nothing more is written or handed over); and
 * OtioWrite's refusals (EDL_UNWRITABLE with failedClip and problem),
 * EDL_BAD_RATE and EDL_NO_MEMORY. A refusal or EDL_NO_MEMORY may come once
 * the sink has had the text's start (a comment's kept JSON is read as its
 * clip is written): a host keeps what the sink had only on EDL_OK.
 * EDL_NULL for a null result or sink, or a null name with nameLength above
 * 0.
 */
VANTOREL_OTIO_API std::int32_t OtioWriteTo(const CClip* first, EdlRate rate, const char* name,
                                           std::uint64_t nameLength, OtioWriteSink sink,
                                           void* context, OtioWriteResult* result);
/// @}

#endif

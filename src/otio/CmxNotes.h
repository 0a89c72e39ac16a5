// SPDX-License-Identifier: Apache-2.0
// The one mapping between the CMX 3600 note lines a clip's comment holds
// and the OpenTimelineIO structures that stand for them, used by both the
// reader and the writer:
//
//   M2 reel speed tc            effects: LinearTimeWarp.1, or FreezeFrame.1 at speed 0
//   * LOC: tc COLOR text        markers: a Marker.2 at tc
//   *ASC_SOP (s)(o)(p)          metadata.cdl.asc_sop
//   *ASC_SAT x                  metadata.cdl.asc_sat
//   * FROM CLIP: url            the media: ExternalReference.1 target_url
//     (also * FROM FILE:, * SOURCE FILE:)
//   * text, any other note      metadata.cmx_3600.comments
//   * * FREEZE FRAME            FreezeFrame.1, where no M2 line is (the
//                               adapter's form: the name ends in " FF")
//   * OTIO: {"otio":...}        what has no CMX form, as JSON (KeptJson.h)
//
// The writer derives each structure from the notes (the Emit templates
// below). The reader takes a structure for notes only where the writer's
// derivation of those notes gives it back, and keeps it as JSON otherwise,
// so that no round trip loses or changes a thing.
#ifndef VANTOREL_OTIO_CMXNOTES_H
#define VANTOREL_OTIO_CMXNOTES_H

#include <cstddef>
#include <cstdint>

#include "Arena.h"
#include "JsonTree.h"
#include "Vantorel.h"
#include "VantorelEdl.h"

namespace vantorel::otio {

// The kinds of a comment's lines, by what stands for them in a .otio.
enum class NoteKind {
    Motion,   // the first M2 line: the clip's speed effect
    Locator,  // * LOC: a marker
    AscSop,   // the first *ASC_SOP: metadata.cdl.asc_sop
    AscSat,   // the first *ASC_SAT: metadata.cdl.asc_sat
    Media,    // the first * FROM CLIP: / * FROM FILE: / * SOURCE FILE: the media
    Comment,  // any other note: an entry of metadata.cmx_3600.comments
    Kept,     // the first * OTIO: line, JSON of what has no CMX form
    Freeze,   // the first * * FREEZE FRAME: the CMX adapter's freeze frame (the
              // clip's name then ends in " FF", which OTIO's name leaves out)
    Other,    // a line no structure stands for (SPLIT:, AUD, a second M2...)
};
constexpr int kNoteKinds = 9;

// How the line of kept JSON begins.
constexpr char kKeptNote[] = "* OTIO: ";
constexpr std::size_t kKeptNoteLength = sizeof kKeptNote - 1;

struct NoteText {
    const char* text;
    std::size_t length;
};

// A comment's lines (parted by LF), each with its kind.
class NoteLines {
public:
    explicit NoteLines(const char* comment);
    // The next line; false after the last.
    bool Next(NoteText* line, NoteKind* kind);

private:
    const char* at_;
    const char* end_;
    bool seen_[kNoteKinds] = {};
};

// The first line of `kind` in the comment; false without one.
bool FindNote(const char* comment, NoteKind kind, NoteText* line);

// What a locator says.
struct Locator {
    std::uint32_t frame;
    NoteText color;  // the word as written
    NoteText text;
};
bool ReadLocator(const NoteText& line, EdlRate rate, Locator* locator);
// The nine numbers (slope, offset, power) of *ASC_SOP, the one of *ASC_SAT.
bool ReadAsc(const NoteText& line, bool sop, double* values);
// The url of a media note; the text of a comment note.
NoteText MediaUrl(const NoteText& line);
NoteText CommentText(const NoteText& line);
// OTIO's marker colour for a colour word of a list: its capitals where
// OTIO names it, else RED, as the format's CMX reader takes it.
const char* MarkerColor(const NoteText& color);

// The suffix the CMX adapter gives the name of a clip with a freeze-frame
// note, which OpenTimelineIO's name of it leaves out.
constexpr char kFreezeSuffix[] = " FF";

// The source length a clip of record length `duration` plays at `milliFps`
// on a timeline of `fps`: a freeze frame holds one frame.
std::int64_t SpeedSourceLength(std::int64_t duration, std::int32_t milliFps, double fps);
// A time_scalar as an M2 speed, when it is one to a thousandth of a frame
// per second (within what a file's rounding of the double leaves).
bool ScalarSpeed(double scalar, double fps, std::int32_t* milliFps);

// A decimal as a list writes it (a sign, digits, one point among them)
// of up to 15 significant digits, as the nearest double; false for any
// other text.
bool ReadPlainDecimal(const char* text, std::size_t length, double* value);

// The name the format's CMX adapter gives a clip that a list does not name
// (no FROM CLIP NAME): a cut's TO CLIP NAME note, else its media note's
// base name without its extension, else its event number as written.
// Into out[0, size), NUL-ended; false for none (or one that does not fit).
bool UnnamedClipName(const CClip& clip, char* out, std::size_t size);

// Which structures of a clip of the file its note lines stand for.
struct HeldNotes {
    bool effects;   // its effects are the M2 line's speed effect
    bool markers;   // its markers are the LOC lines'
    bool cdl;       // metadata.cdl is the ASC lines'
    bool comments;  // metadata.cmx_3600.comments is the other notes'
    bool media;     // its media reference is the media note's
};

// For a clip whose comment the writer gave (metadata.vantorel.comment,
// set on `clip`): which of its structures are that comment's, so that
// they are not kept beside it. False when the arena refuses a block.
bool HeldByComment(const JsonNode* item, const CClip& clip, EdlRate rate, Arena* arena,
                   HeldNotes* held);

// For a clip of another writer: which of its structures have the form the
// writer derives, and their note lines into *text (LF-parted, NUL-ended,
// in the arena; null when none), in the order M2, media, ASC, LOC, the
// other notes. `reel` (may be null) and `sourceIn` go on the M2 line.
// False when the arena refuses a block.
bool NotesOfStructures(const JsonNode* item, EdlRate rate, const char* reel, std::uint32_t sourceIn,
                       Arena* arena, HeldNotes* held, const char** text);

// The clip's active media reference (Clip.1's one, Clip.2's chosen), or null.
const JsonNode* ActiveReference(const JsonNode* clip);

// A RationalTime.1 at `fps` as its nearest frame, *whole telling whether
// it is one; false where it is no such time or lies outside 0 to
// TC_MAX_FRAME.
bool NearestFrame(const JsonNode* time, double fps, std::int64_t* frame, bool* whole);

// --- The writer's derivations: each writes the value of its member.

// A RationalTime.1 of `frames` at `fps`.
template <class Writer>
void EmitTime(std::int64_t frames, double fps, Writer* writer) {
    writer->StartObject();
    writer->Key("OTIO_SCHEMA");
    writer->String("RationalTime.1");
    writer->Key("rate");
    writer->Double(fps);
    writer->Key("value");
    writer->Double(static_cast<double>(frames));
    writer->EndObject();
}

// An M2 speed as the effect OTIO tools read: FreezeFrame.1 for 0, else
// LinearTimeWarp.1 with the speed over the rate.
template <class Writer>
void EmitSpeedEffects(std::int32_t milliFps, double fps, Writer* writer) {
    const bool freeze = milliFps == 0;
    writer->StartArray();
    writer->StartObject();
    writer->Key("OTIO_SCHEMA");
    writer->String(freeze ? "FreezeFrame.1" : "LinearTimeWarp.1");
    writer->Key("metadata");
    writer->StartObject();
    writer->EndObject();
    writer->Key("name");
    writer->String("");
    writer->Key("effect_name");
    writer->String(freeze ? "FreezeFrame" : "LinearTimeWarp");
    writer->Key("enabled");
    writer->Bool(true);
    writer->Key("time_scalar");
    writer->Double(static_cast<double>(milliFps) / 1000.0 / fps);
    writer->EndObject();
    writer->EndArray();
}

// The LOC lines of the comment as markers, in their order.
template <class Writer>
void EmitMarkers(const char* comment, EdlRate rate, double fps, Writer* writer) {
    writer->StartArray();
    NoteLines lines(comment);
    NoteText line;
    NoteKind kind;
    Locator locator;
    while (lines.Next(&line, &kind)) {
        if (kind != NoteKind::Locator || !ReadLocator(line, rate, &locator)) continue;
        writer->StartObject();
        writer->Key("OTIO_SCHEMA");
        writer->String("Marker.2");
        writer->Key("metadata");
        writer->StartObject();
        writer->Key("cmx_3600");
        writer->StartObject();
        writer->Key("color");
        writer->String(locator.color.text, static_cast<unsigned>(locator.color.length));
        writer->EndObject();
        writer->EndObject();
        writer->Key("name");
        writer->String(locator.text.text, static_cast<unsigned>(locator.text.length));
        writer->Key("color");
        writer->String(MarkerColor(locator.color));
        writer->Key("marked_range");
        writer->StartObject();
        writer->Key("OTIO_SCHEMA");
        writer->String("TimeRange.1");
        writer->Key("duration");
        EmitTime(0, fps, writer);
        writer->Key("start_time");
        EmitTime(locator.frame, fps, writer);
        writer->EndObject();
        writer->Key("comment");
        writer->String("");
        writer->EndObject();
    }
    writer->EndArray();
}

// metadata.cdl of the ASC lines (the keys in OTIO's order of a dictionary).
template <class Writer>
void EmitCdl(const char* comment, Writer* writer) {
    NoteText sopLine;
    NoteText satLine;
    double sop[9];
    double sat = 0.0;
    const bool hasSop =
        FindNote(comment, NoteKind::AscSop, &sopLine) && ReadAsc(sopLine, true, sop);
    const bool hasSat =
        FindNote(comment, NoteKind::AscSat, &satLine) && ReadAsc(satLine, false, &sat);
    writer->StartObject();
    if (hasSat) {
        writer->Key("asc_sat");
        writer->Double(sat);
    }
    if (hasSop) {
        writer->Key("asc_sop");
        writer->StartObject();
        static const char* const kParts[] = {"offset", "power", "slope"};
        static const int kFirst[] = {3, 6, 0};
        for (int part = 0; part < 3; ++part) {
            writer->Key(kParts[part]);
            writer->StartArray();
            for (int i = 0; i < 3; ++i) writer->Double(sop[kFirst[part] + i]);
            writer->EndArray();
        }
        writer->EndObject();
    }
    writer->EndObject();
}

// Whether the comment has ASC lines that read: a metadata.cdl to derive.
bool HasCdl(const char* comment);
// Whether it has a note of `kind`.
bool HasNote(const char* comment, NoteKind kind);

// The comment's other notes as metadata.cmx_3600.comments.
template <class Writer>
void EmitComments(const char* comment, Writer* writer) {
    writer->StartArray();
    NoteLines lines(comment);
    NoteText line;
    NoteKind kind;
    while (lines.Next(&line, &kind)) {
        if (kind != NoteKind::Comment) continue;
        const NoteText text = CommentText(line);
        writer->String(text.text, static_cast<unsigned>(text.length));
    }
    writer->EndArray();
}

// An image sequence's url as the format's CMX adapter reads one: a folder,
// a prefix ending in '.', "[first-last]" frames, and a suffix of '.' and
// word characters ("/shots/sh010/sh010.[1001-1096].exr").
struct SequenceUrl {
    NoteText base;    // the folder, without its last '/'
    NoteText prefix;  // "sh010."
    NoteText suffix;  // ".exr"
    std::uint64_t first;
    std::uint64_t last;
    std::uint32_t digits;  // of `first` as written
};
bool ReadSequenceUrl(const NoteText& url, SequenceUrl* sequence);

// The media note's url as a reference: an ImageSequenceReference.1 for an
// image sequence's (its frames from the clip's source in `sourceIn`), else
// an ExternalReference.1.
template <class Writer>
void EmitMediaReference(const NoteText& url, double fps, std::uint32_t sourceIn, Writer* writer) {
    SequenceUrl sequence{};
    const bool frames = ReadSequenceUrl(url, &sequence);
    writer->StartObject();
    writer->Key("OTIO_SCHEMA");
    writer->String(frames ? "ImageSequenceReference.1" : "ExternalReference.1");
    writer->Key("metadata");
    writer->StartObject();
    writer->EndObject();
    writer->Key("name");
    writer->String("");
    writer->Key("available_range");
    if (frames) {
        writer->StartObject();
        writer->Key("OTIO_SCHEMA");
        writer->String("TimeRange.1");
        writer->Key("duration");
        EmitTime(static_cast<std::int64_t>(sequence.last - sequence.first + 1), fps, writer);
        writer->Key("start_time");
        EmitTime(sourceIn, fps, writer);
        writer->EndObject();
    } else {
        writer->Null();
    }
    writer->Key("available_image_bounds");
    writer->Null();
    if (!frames) {
        writer->Key("target_url");
        writer->String(url.text, static_cast<unsigned>(url.length));
        writer->EndObject();
        return;
    }
    writer->Key("target_url_base");
    writer->String(sequence.base.text, static_cast<unsigned>(sequence.base.length));
    writer->Key("name_prefix");
    writer->String(sequence.prefix.text, static_cast<unsigned>(sequence.prefix.length));
    writer->Key("name_suffix");
    writer->String(sequence.suffix.text, static_cast<unsigned>(sequence.suffix.length));
    writer->Key("start_frame");
    writer->Uint64(sequence.first);
    writer->Key("frame_step");
    writer->Uint(1);
    writer->Key("rate");
    writer->Double(fps);
    writer->Key("frame_zero_padding");
    writer->Uint(sequence.digits);
    writer->Key("missing_frame_policy");
    writer->String("error");
    writer->EndObject();
}

}  // namespace vantorel::otio

#endif

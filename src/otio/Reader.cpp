// SPDX-License-Identifier: Apache-2.0
// OtioRead: a Timeline.1 onto a chain of clips, as VantorelOtio.h and
// docs/otio.md say.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <new>

#include "Arena.h"
#include "ClipKeeping.h"
#include "CmxNotes.h"
#include "JsonOut.h"
#include "JsonTree.h"
#include "KeptJson.h"
#include "Rates.h"
#include "TrackClip.h"
#include "VantorelOtio.h"
#include "Windows1252.h"

namespace vantorel::otio {
namespace {

// A track as read: its clips, and for an audio track its number (1 to 32;
// 0 for a video track).
struct TrackRead {
    TrackClip* clips;
    std::uint64_t count;
    std::int64_t origin;  // the record time of its start
    std::uint32_t audio;
};

std::uint32_t AudioBit(std::uint32_t audio) { return audio != 0 ? 1u << (audio - 1) : 0; }

// A clip of the chain to be, with what orders it.
struct Home {
    const TrackClip* clip;
    std::int64_t key;        // its place, or the place of the placed clip before it
    bool unplaced;           // after the placed clip of its key
    std::uint64_t sequence;  // the order read, among equals
    std::uint32_t audio;     // the audio track it is at home on, or 0
};

// The name the writer gives the video track at `position` (0 the first):
// "V", then "V2", "V3"...
struct TrackName {
    char text[24];
};
TrackName VideoTrackName(std::uint64_t position) {
    TrackName name{};
    if (position == 0) {
        std::snprintf(name.text, sizeof name.text, "V");
    } else {
        std::snprintf(name.text, sizeof name.text, "V%llu",
                      static_cast<unsigned long long>(position + 1));
    }
    return name;
}

// Whether every clip of a video track carries its place in the chain (and
// it has one): a further track of this library's writer, whose clips
// belong to the chain.
bool IsPlacedTrack(const JsonNode* track) {
    const JsonNode* children = Member(track, "children");
    if (children == nullptr || children->kind != JsonKind::Array) return false;
    bool any = false;
    for (const JsonNode* item = children->First(); item != nullptr; item = item->Next()) {
        const JsonNode* schema = Member(item, "OTIO_SCHEMA");
        if (schema == nullptr || schema->kind != JsonKind::String || schema->length < 5 ||
            std::memcmp(schema->text, "Clip.", 5) != 0) {
            continue;
        }
        if (Member(Member(Member(item, "metadata"), "vantorel"), kPlace) == nullptr) return false;
        any = true;
    }
    return any;
}

// The reel of a clip that names none, as a list names its source: BL and
// BARS for the black and bars generators, AX for any other.
const char* UnnamedReel(const JsonNode* item) {
    const JsonNode* reference = ActiveReference(item);
    const JsonNode* generator =
        reference != nullptr ? Member(reference, "generator_kind") : nullptr;
    if (generator != nullptr && generator->TextIs("black")) return "BL";
    if (generator != nullptr && generator->TextIs("SMPTEBars")) return "BARS";
    return "AX";
}

// metadata.vantorel.outgoing as the writer describes an outgoing line.
bool IsOutgoingLine(const JsonNode& line) {
    if (line.kind != JsonKind::Object) return false;
    for (const JsonNode* field = line.First(); field != nullptr; field = field->Next()) {
        const bool text = field->KeyIs("reel") || field->KeyIs("clip_name") || field->KeyIs("name");
        const bool number = field->KeyIs("source_in") || field->KeyIs("audio");
        const double value = field->IsNumber() ? field->Number() : -1.0;
        if (text ? !(IsPlainText(*field) || field->kind == JsonKind::Null)
                 : !number || !(value >= 0.0 && value <= 4294967295.0 &&
                                value == static_cast<double>(static_cast<std::uint32_t>(value)))) {
            return false;
        }
    }
    const JsonNode* sourceIn = Member(&line, "source_in");
    return sourceIn != nullptr && sourceIn->Number() <= TC_MAX_FRAME;
}

bool InRecordRange(const TrackClip& clip) {
    return clip.recordIn >= 0 && clip.recordIn + clip.duration <= TC_MAX_FRAME;
}

class Reader {
public:
    Reader(const char* text, std::uint64_t length, const OtioReadOptions& options,
           OtioDiagnosticSink sink, void* context, OtioReadResult* result)
        : text_(text),
          length_(length),
          options_(options),
          sink_(sink),
          context_(context),
          result_(result) {}
    // A chain not given to the caller is deleted, the result left without it.
    ~Reader() {
        if (given_) return;
        EdlDeleteChain(result_->first);
        result_->first = nullptr;
        result_->last = nullptr;
        result_->clipCount = 0;
    }

    std::int32_t Run();
    void GiveChain() { given_ = true; }
    bool NoMemory() const { return noMemory_; }

private:
    void Report(std::uint64_t offset, EdlSeverity severity, OtioProblem problem, const char* format,
                ...);
    void Error(const JsonNode* at, OtioProblem problem, const char* format, ...);
    // What Report and Error share: the count, and the message formatted once.
    void ReportArguments(std::uint64_t offset, EdlSeverity severity, OtioProblem problem,
                         const char* format, va_list arguments);
    const JsonNode* Field(const JsonNode* object, const char* key);
    const JsonNode* Required(const JsonNode* object, const char* key, JsonKind kind);
    bool SchemaIs(const JsonNode* object, const char* name, unsigned newest, bool required = true);
    bool Frames(const JsonNode* time, std::int64_t* frames);
    bool Range(const JsonNode* range, std::int64_t* start, std::int64_t* duration);
    void NoteNotKept(const JsonNode* object, const char* what, const char* defaultName);
    bool CheckHeldMetadata(const JsonNode* metadata);
    bool ReadTrack(const JsonNode* track, std::int64_t base, TrackRead* read);
    bool Room(TrackRead* read, std::uint64_t* capacity);
    bool ReadItems(const JsonNode* children, std::int64_t base, bool audio, TrackRead* read,
                   std::uint64_t* capacity);
    bool ItemLength(const JsonNode* item, std::int64_t* length);
    bool ReadNested(const JsonNode* item, std::int64_t at, bool audio, TrackRead* read,
                    std::uint64_t* capacity, std::int64_t* length);
    bool ReadClip(const JsonNode* item, std::int64_t position, bool audio, TrackClip* clip);
    void TimeRangeError(const TrackClip& clip);
    bool ReadTransition(const JsonNode* item, TrackClip* incoming);
    bool AddStandin(const TrackClip& transition, Standin kind, std::int64_t at, TrackRead* read,
                    std::uint64_t* capacity);
    bool OutgoingSide(const TrackClip& transition, std::uint64_t previous, std::int64_t at,
                      TrackRead* read, std::uint64_t* capacity);
    bool CopyOutgoing(const TrackClip& item, CClip* clip);
    bool GivenOutgoing(const TrackClip& item, CClip* clip);
    void PairStandins();
    void TextsToWindows1252();
    bool MakeClip(const TrackClip& item, const std::int64_t* start);
    bool KeptComment(const TrackClip& item, const std::int64_t* start, CClip* clip);
    bool HoldNumbers(const TrackClip& item, CClip* clip);
    bool SetText(CClip* clip, const JsonNode* text, bool reel);
    bool MakeChain();
    CClip* CopiedClip(const TrackClip& audio);
    bool MatchAudio();
    struct AloneClip {
        const TrackClip* clip;
        std::uint32_t bit;
        std::uint64_t sequence;  // the order met, among equals
    };
    bool ReadAudioAlone(AloneClip* alone, std::uint64_t count);

    const char* text_;
    std::uint64_t length_;
    OtioReadOptions options_;
    OtioDiagnosticSink sink_;
    void* context_;
    OtioReadResult* result_;
    Arena arena_;
    KeptWriterStack writerStack_;
    TrackRead* tracks_ = nullptr;
    // The clips made of placed homes, by place: what copy_of names.
    struct Placed {
        std::uint32_t place;
        CClip* clip;
    };
    Placed* placedClips_ = nullptr;
    std::uint64_t placedCount_ = 0;
    // The outgoing sides made, for their event numbers and tracks.
    struct MadeStandin {
        CClip* clip;
        Standin kind;
        const CClip* before;  // the clip it plays on from (Outgoing)
    };
    MadeStandin* standins_ = nullptr;
    std::uint64_t standinCount_ = 0;
    std::uint32_t nested_ = 0;  // nested stacks and tracks being read, one within another
    bool placedTrack_ = false;  // the track read has clips with places
    bool windows1252_ =
        false;               // the timeline's texts are Windows-1252 (metadata.vantorel.encoding)
    bool kept1252_ = false;  // a text in Windows-1252 held a character the page has not
    std::uint64_t trackCount_ = 0;
    bool haveRate_ = false;
    bool dropFrame_ = false;
    bool roundedOnce_ = false;
    bool nearRateOnce_ = false;
    bool noMemory_ = false;
    bool given_ = false;
    // The line index of diagnostics: one of these two.
    template <class Offset>
    bool IndexLines(Offset** starts);
    template <class Offset>
    void LineOf(const Offset* starts, std::uint64_t offset, std::uint64_t* line,
                std::uint64_t* column) const;
    std::uint32_t* lineStarts_ = nullptr;
    std::uint64_t* wideLineStarts_ = nullptr;  // a text of 4 GiB or more
    std::uint64_t lineCount_ = 0;
};

void Reader::Report(std::uint64_t offset, EdlSeverity severity, OtioProblem problem,
                    const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    ReportArguments(offset, severity, problem, format, arguments);
    va_end(arguments);
}

void Reader::Error(const JsonNode* at, OtioProblem problem, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    ReportArguments(at != nullptr ? at->Offset() : 0, EdlSeverity::Error, problem, format,
                    arguments);
    va_end(arguments);
}

void Reader::ReportArguments(std::uint64_t offset, EdlSeverity severity, OtioProblem problem,
                             const char* format, va_list arguments) {
    // Where each line starts, found once at the first diagnostic for a sink
    // (4 bytes a line, in the arena; 8 for a text of 4 GiB or more).
    // Refused, the read gives EDL_NO_MEMORY, and no diagnostic is counted
    // or given from then on.
    if (sink_ != nullptr && lineStarts_ == nullptr && wideLineStarts_ == nullptr) {
        if (noMemory_) return;
        const bool wide = length_ > UINT32_MAX;
        noMemory_ = wide ? !IndexLines(&wideLineStarts_) : !IndexLines(&lineStarts_);
        if (noMemory_) return;
    }
    if (severity == EdlSeverity::Error) {
        ++result_->errorCount;
    } else {
        ++result_->warningCount;
    }
    if (sink_ == nullptr) return;
    char message[320];
    std::vsnprintf(message, sizeof message, format, arguments);
    if (offset > length_) offset = length_;
    std::uint64_t line = 0;
    std::uint64_t column = 0;
    if (wideLineStarts_ != nullptr) {
        LineOf(wideLineStarts_, offset, &line, &column);
    } else {
        LineOf(lineStarts_, offset, &line, &column);
    }
    OtioDiagnostic diagnostic{line, column, severity, problem, message};
    sink_(context_, &diagnostic);
}

template <class Offset>
bool Reader::IndexLines(Offset** starts) {
    const auto nextLine = [this](const char* p) {
        return static_cast<const char*>(
            std::memchr(p, '\n', static_cast<std::size_t>(text_ + length_ - p)));
    };
    std::uint64_t lines = 1;
    for (const char* p = text_; (p = nextLine(p)) != nullptr; ++p) ++lines;
    *starts = static_cast<Offset*>(arena_.Take(lines * sizeof(Offset), alignof(Offset)));
    if (*starts == nullptr) return false;
    (*starts)[0] = 0;
    lineCount_ = 1;
    for (const char* p = text_; (p = nextLine(p)) != nullptr;) {
        (*starts)[lineCount_++] = static_cast<Offset>(++p - text_);
    }
    return true;
}

template <class Offset>
void Reader::LineOf(const Offset* starts, std::uint64_t offset, std::uint64_t* line,
                    std::uint64_t* column) const {
    const Offset* const next = std::upper_bound(starts, starts + lineCount_, offset);
    *line = static_cast<std::uint64_t>(next - starts);
    *column = offset - next[-1] + 1;
}

// The member `key`; a second member of that name is an error, since which
// of the two a writer meant cannot be told.
const JsonNode* Reader::Field(const JsonNode* object, const char* key) {
    const JsonNode* found = nullptr;
    const std::size_t length = std::strlen(key);
    for (const JsonNode* child = object->First(); child != nullptr; child = child->Next()) {
        if (!child->KeyIs(key, length)) continue;
        if (found != nullptr) {
            Error(child, OtioProblem::DuplicateKey, "the key \"%s\" a second time in one object",
                  key);
            return nullptr;
        }
        found = child;
    }
    return found;
}

const JsonNode* Reader::Required(const JsonNode* object, const char* key, JsonKind kind) {
    const JsonNode* field = Field(object, key);
    if (field == nullptr) {
        Error(object, OtioProblem::MissingField, "no \"%s\", which this object needs", key);
        return nullptr;
    }
    const bool number = kind == JsonKind::Double && field->IsNumber();
    const bool boolean =
        kind == JsonKind::True && (field->kind == JsonKind::True || field->kind == JsonKind::False);
    if (field->kind != kind && !number && !boolean) {
        Error(field, OtioProblem::FieldType, "\"%s\" of the wrong JSON type", key);
        return nullptr;
    }
    return field;
}

// Whether OTIO_SCHEMA is `name`.N with N from 1 to `newest`; a newer
// version is an error, as is another name when required.
bool Reader::SchemaIs(const JsonNode* object, const char* name, unsigned newest, bool required) {
    if (object == nullptr || object->kind != JsonKind::Object) {
        if (required) Error(object, OtioProblem::FieldType, "expected a %s object", name);
        return false;
    }
    const JsonNode* schema = Field(object, "OTIO_SCHEMA");
    const std::size_t nameLength = std::strlen(name);
    if (schema != nullptr && schema->kind == JsonKind::String && schema->length > nameLength + 1 &&
        std::memcmp(schema->text, name, nameLength) == 0 && schema->text[nameLength] == '.') {
        unsigned version = 0;
        bool digits = true;
        for (std::uint32_t i = static_cast<std::uint32_t>(nameLength) + 1; i < schema->length;
             ++i) {
            const char c = schema->text[i];
            if (c < '0' || c > '9' || version > 1000) {
                digits = false;
                break;
            }
            version = version * 10 + static_cast<unsigned>(c - '0');
        }
        if (digits && version >= 1 && version <= newest) return true;
        Error(schema, OtioProblem::Schema, "\"%.*s\": a version of %s this reader does not know",
              static_cast<int>(schema->length > 60 ? 60 : schema->length), schema->text, name);
        return false;
    }
    if (required) {
        if (schema == nullptr || schema->kind != JsonKind::String) {
            Error(object, OtioProblem::Schema, "an object without OTIO_SCHEMA, expected %s", name);
        } else {
            Error(schema, OtioProblem::Schema, "\"%.*s\" where %s was expected",
                  static_cast<int>(schema->length > 60 ? 60 : schema->length), schema->text, name);
        }
    }
    return false;
}

// A RationalTime.1 in frames at the timeline's rate (the first rate read).
bool Reader::Frames(const JsonNode* time, std::int64_t* frames) {
    if (!SchemaIs(time, "RationalTime", 1)) return false;
    const JsonNode* rate = Required(time, "rate", JsonKind::Double);
    const JsonNode* value = Required(time, "value", JsonKind::Double);
    if (rate == nullptr || value == nullptr) return false;
    EdlRate matched;
    bool exact = false;
    const bool known = MatchRate(rate->Number(), dropFrame_, &matched, &exact);
    // The timeline's rate (the first met) is one a list counts in; a time
    // at any other rate is taken to it.
    if (!known && (!haveRate_ || !(rate->Number() > 0.0 && rate->Number() < 1e9))) {
        Error(rate, OtioProblem::Rate,
              haveRate_ ? "a rate of %.17g frames per second, expected one above 0"
                        : "a rate of %.17g frames per second, expected one of 23.976, 24, 25, "
                          "29.97, 30, 50, 59.94 or 60 for the timeline",
              rate->Number());
        return false;
    }
    if (known && !exact && !nearRateOnce_) {
        nearRateOnce_ = true;
        Report(rate->Offset(), EdlSeverity::Warning, OtioProblem::RateNear,
               "a rate of %.17g taken as %s (and so for every such rate of the file)",
               rate->Number(), EdlRateName(matched));
    }
    if (!haveRate_) {
        haveRate_ = true;
        result_->rate = matched;
    }
    const double scaled =
        value->Number() * RateFps(result_->rate) / (known ? RateFps(matched) : rate->Number());
    // NaN and the infinities fail the comparison too.
    if (!(Magnitude(scaled) <= 4.0 * TC_MAX_FRAME)) {
        Error(value, OtioProblem::TimeRange, "a time of %.17g frames, past the frame ceiling",
              value->Number());
        return false;
    }
    const std::int64_t whole = Nearest(scaled);
    if (Magnitude(scaled - static_cast<double>(whole)) > 1e-6 && !roundedOnce_) {
        roundedOnce_ = true;
        Report(value->Offset(), EdlSeverity::Warning, OtioProblem::NotWholeFrame,
               "a time of %.17g frames, not a whole frame: rounded to %.0f (and so for every "
               "such time of the file)",
               scaled, static_cast<double>(whole));
    }
    *frames = whole;
    return true;
}

bool Reader::Range(const JsonNode* range, std::int64_t* start, std::int64_t* duration) {
    if (!SchemaIs(range, "TimeRange", 1)) return false;
    const JsonNode* startTime = Required(range, "start_time", JsonKind::Object);
    const JsonNode* length = Required(range, "duration", JsonKind::Object);
    if (startTime == nullptr || length == nullptr) return false;
    if (!Frames(startTime, start) || !Frames(length, duration)) return false;
    if (*duration < 0) {
        Error(length, OtioProblem::TimeRange, "a negative duration");
        return false;
    }
    return true;
}

// Data of a timeline, stack, track or gap that no clip keeps: one warning
// for each member, so that nothing goes without a word. A name equal to
// defaultName is what the writer gives; a null defaultName: the name is
// kept elsewhere.
void Reader::NoteNotKept(const JsonNode* object, const char* what, const char* defaultName) {
    for (const JsonNode* child = object->First(); child != nullptr; child = child->Next()) {
        const bool empty = child->kind == JsonKind::Null ||
                           ((child->kind == JsonKind::Object || child->kind == JsonKind::Array) &&
                            child->length == 0);
        if (child->KeyIs("OTIO_SCHEMA") || child->KeyIs("children") || child->KeyIs("kind") ||
            child->KeyIs("tracks") || child->KeyIs("global_start_time") ||
            child->KeyIs("source_range") || empty ||
            (child->KeyIs("enabled") && child->kind == JsonKind::True) ||
            (child->KeyIs("name") &&
             (defaultName == nullptr || child->TextIs("") || child->TextIs(defaultName)))) {
            continue;
        }
        if (object->kind == JsonKind::Object && child->KeyIs("metadata")) {
            // The timeline's own: its counting and its texts' code page.
            const JsonNode* vantorel = Member(child, "vantorel");
            const std::uint32_t own = (Member(vantorel, "drop_frame") != nullptr ? 1u : 0u) +
                                      (Member(vantorel, "encoding") != nullptr ? 1u : 0u);
            if (child->length == 1 && vantorel != nullptr && own > 0 && vantorel->length == own) {
                continue;
            }
        }
        Report(child->Offset(), EdlSeverity::Warning, OtioProblem::NotKept,
               "the %s's \"%.*s\" is not kept: no clip holds it", what,
               static_cast<int>(child->keyLength > 40 ? 40 : child->keyLength), child->key);
    }
}

// The dictionaries a clip holds fields of are objects, and the fields it
// holds of the types it holds: anything else could be neither held nor
// kept beside what the writer gives.
bool Reader::CheckHeldMetadata(const JsonNode* metadata) {
    for (const char* name : {"cmx_3600", "vantorel"}) {
        const JsonNode* dictionary = metadata != nullptr ? Field(metadata, name) : nullptr;
        if (dictionary != nullptr && dictionary->kind != JsonKind::Object) {
            Error(dictionary, OtioProblem::FieldType, "metadata.%s that is not an object", name);
            return false;
        }
    }
    const JsonNode* vantorel = Member(metadata, "vantorel");
    if (vantorel == nullptr) return true;
    const std::uint64_t errors = result_->errorCount;
    for (const char* const* name = kClipNumbers; *name != nullptr; ++name) Field(vantorel, *name);
    Field(vantorel, "clip_name");
    Field(vantorel, "name");
    const JsonNode* event = Field(vantorel, "event");
    Field(vantorel, kPlace);
    Field(vantorel, kCopyOf);
    if (result_->errorCount != errors) return false;
    std::uint32_t aux = 0;
    if (event != nullptr && !EventDigits(*event, &aux)) {
        Error(event, OtioProblem::FieldType,
              "metadata.vantorel.event that is not the digits of an event number (1 to %u of "
              "a value up to %u)",
              EDL_EVENT_NUMBER_WIDTH_MAX, EDL_EVENT_NUMBER_MAX);
        return false;
    }
    for (const JsonNode* field = vantorel->First(); field != nullptr; field = field->Next()) {
        const bool number = IsClipNumber(*field);
        if (!number && !field->KeyIs("clip_name") && !field->KeyIs("name")) continue;
        const double value = field->IsNumber() ? field->Number() : -1.0;
        const bool fits = number
                              ? value >= 0.0 && value <= 4294967295.0 &&
                                    value == static_cast<double>(static_cast<std::uint32_t>(value))
                              : IsPlainText(*field) || field->kind == JsonKind::Null;
        if (!fits) {
            Error(field, OtioProblem::FieldType, "metadata.vantorel.%.*s that is not %s",
                  static_cast<int>(field->keyLength), field->key,
                  number ? "a whole number of 32 bits" : "a text or null");
            return false;
        }
    }
    return true;
}

bool Reader::ReadClip(const JsonNode* item, std::int64_t position, bool audio, TrackClip* clip) {
    clip->node = item;
    // What the clip holds or keeps must be of its type: anything else
    // would be neither held nor written back.
    const std::uint64_t errors = result_->errorCount;
    for (const char* const* placed = kClipPlaced; *placed != nullptr; ++placed) {
        Field(item, *placed);  // a second one is an error: which one is kept?
    }
    if (result_->errorCount != errors) return false;
    const JsonNode* name = Field(item, "name");
    const JsonNode* metadata = Field(item, "metadata");
    if (name != nullptr && name->kind != JsonKind::String && name->kind != JsonKind::Null) {
        Error(name, OtioProblem::FieldType, "a clip name that is not a string");
        return false;
    }
    if (metadata != nullptr && metadata->kind != JsonKind::Object) {
        Error(metadata, OtioProblem::FieldType, "clip metadata that is not an object");
        return false;
    }
    if (!CheckHeldMetadata(metadata)) return false;
    const JsonNode* place = Member(Member(metadata, "vantorel"), kPlace);
    clip->placed = place != nullptr;
    clip->place = place != nullptr ? static_cast<std::uint32_t>(place->Number()) : 0;
    const JsonNode* copyOf = Member(Member(metadata, "vantorel"), kCopyOf);
    clip->copy = copyOf != nullptr;
    clip->copyOf = copyOf != nullptr ? static_cast<std::uint32_t>(copyOf->Number()) : 0;
    // Each version holds its media in its own keys; the other's keys in it
    // could be neither read nor written back.
    const bool first = Member(item, "OTIO_SCHEMA")->TextIs("Clip.1");
    for (const char* key : {"media_reference", "media_references", "active_media_reference_key"}) {
        const JsonNode* other = Field(item, key);
        if (other != nullptr && first != (key[15] == '\0')) {
            Error(other, OtioProblem::Schema, "\"%s\" in a %s", key, first ? "Clip.1" : "Clip.2");
            return false;
        }
    }
    if (first) {
        const JsonNode* single = Field(item, "media_reference");
        if (single != nullptr && single->kind != JsonKind::Object &&
            single->kind != JsonKind::Null) {
            Error(single, OtioProblem::FieldType, "a media_reference that is not an object");
            return false;
        }
    } else if (Required(item, "media_references", JsonKind::Object) == nullptr ||
               Required(item, "active_media_reference_key", JsonKind::String) == nullptr) {
        return false;
    }
    const JsonNode* reference = ActiveReference(item);
    const JsonNode* range = Field(item, "source_range");
    if (range == nullptr || range->kind == JsonKind::Null) {
        range = reference != nullptr ? Field(reference, "available_range") : nullptr;
        if (range == nullptr || range->kind == JsonKind::Null) {
            Error(item, OtioProblem::MissingField,
                  "a clip with neither a source_range nor a media available_range");
            return false;
        }
    }
    if (!Range(range, &clip->sourceIn, &clip->duration)) return false;
    clip->advance = clip->duration;
    clip->recordIn = position - clip->inOffset;
    clip->sourceIn -= clip->inOffset;
    clip->duration += clip->inOffset;
    // Inside a nested item the record range is checked once it is cut to
    // what the item shows. Where metadata.vantorel gives the source out,
    // the source_range's end is no frame of the clip: a source out before
    // the in, or a slow clip near the ceiling, ends it past TC_MAX_FRAME.
    // An audio clip without a place may copy such a clip: checked if it
    // copies none.
    const bool outGiven = Member(Member(metadata, "vantorel"), "source_out") != nullptr;
    clip->pastCeiling = !outGiven && clip->sourceIn + clip->duration > TC_MAX_FRAME;
    if ((nested_ == 0 && !InRecordRange(*clip)) || clip->sourceIn < 0 ||
        clip->sourceIn > TC_MAX_FRAME || (clip->pastCeiling && !(audio && !clip->placed))) {
        TimeRangeError(*clip);
        return false;
    }
    clip->reel = Member(Member(Field(item, "metadata"), "cmx_3600"), "reel");
    if (clip->reel != nullptr && clip->reel->kind != JsonKind::String) {
        Error(clip->reel, OtioProblem::FieldType, "a cmx_3600 reel that is not a string");
        return false;
    }
    if (clip->reel == nullptr && reference != nullptr) {
        const JsonNode* mediaName = Field(reference, "name");
        if (mediaName != nullptr && mediaName->kind == JsonKind::String && mediaName->length > 0) {
            clip->reel = mediaName;
        }
    }
    // An empty reel names no source, as a missing one: the clip's reel is
    // the unnamed one (AX), which a clip keeps and writes back.
    if (clip->reel != nullptr && clip->reel->length == 0) clip->reel = nullptr;
    // A clip text ends at a NUL: a reel or name holding one is an error of
    // the clip, which lenient reading leaves out.
    for (const JsonNode* text : {clip->reel, name}) {
        if (text != nullptr && text->kind == JsonKind::String && !IsPlainText(*text)) {
            Error(text, OtioProblem::Text, "a %s holding a NUL byte, which a clip text cannot keep",
                  text == clip->reel ? "reel" : "name");
            return false;
        }
    }
    return true;
}

// A frame as a list labels it at `rate`, signed ("-00:00:00:05"); past the
// last label, its number.
struct Labelled {
    char text[40];
};
Labelled Label(std::int64_t frame, EdlRate rate) {
    Labelled label{};
    const std::int64_t magnitude = frame < 0 ? -frame : frame;
    char timecode[EDL_TIMECODE_SIZE];
    if (magnitude <= EdlLastTimecodeFrame(rate) &&
        EdlFormatTimecode(static_cast<std::uint32_t>(magnitude), rate, timecode, sizeof timecode) ==
            EDL_OK) {
        std::snprintf(label.text, sizeof label.text, "%s%s", frame < 0 ? "-" : "", timecode);
    } else {
        std::snprintf(label.text, sizeof label.text, "frame %lld", static_cast<long long>(frame));
    }
    return label;
}

void Reader::TimeRangeError(const TrackClip& clip) {
    const EdlRate rate = result_->rate;
    Error(clip.node, OtioProblem::TimeRange,
          "a clip at record %s to %s, source %s to %s: outside %s to %s",
          Label(clip.recordIn, rate).text, Label(clip.recordIn + clip.duration, rate).text,
          Label(clip.sourceIn, rate).text, Label(clip.sourceIn + clip.duration, rate).text,
          Label(0, rate).text, Label(TC_MAX_FRAME, rate).text);
}

bool Reader::ReadTransition(const JsonNode* item, TrackClip* incoming) {
    const std::uint64_t errors = result_->errorCount;
    for (const char* const* placed = kTransitionPlaced; *placed != nullptr; ++placed) {
        Field(item, *placed);
    }
    if (result_->errorCount != errors) return false;
    const JsonNode* metadata = Field(item, "metadata");
    if (metadata != nullptr && metadata->kind != JsonKind::Object) {
        Error(metadata, OtioProblem::FieldType, "transition metadata that is not an object");
        return false;
    }
    if (!CheckHeldMetadata(metadata)) return false;
    const JsonNode* type = Required(item, "transition_type", JsonKind::String);
    const JsonNode* inOffset = Required(item, "in_offset", JsonKind::Object);
    const JsonNode* outOffset = Required(item, "out_offset", JsonKind::Object);
    std::int64_t in = 0;
    std::int64_t out = 0;
    if (type == nullptr || inOffset == nullptr || outOffset == nullptr || !Frames(inOffset, &in) ||
        !Frames(outOffset, &out)) {
        return false;
    }
    if (in < 0 || out < 0 || in + out > TC_MAX_FRAME) {
        Error(item, OtioProblem::TimeRange, "transition offsets negative or past the ceiling");
        return false;
    }
    incoming->transition = item;
    incoming->effectKind = 0;
    incoming->effectLength = in + out;
    incoming->inOffset = in;
    const JsonNode* vantorel = Member(metadata, "vantorel");
    const JsonNode* outgoing = vantorel != nullptr ? Field(vantorel, "outgoing") : nullptr;
    if (outgoing != nullptr && outgoing->kind != JsonKind::False && !IsOutgoingLine(*outgoing)) {
        Error(outgoing, OtioProblem::FieldType,
              "metadata.vantorel.outgoing that is neither false nor an outgoing line (reel, "
              "clip_name and name texts or null, source_in and audio 32-bit numbers)");
        return false;
    }
    incoming->outgoingGiven =
        outgoing != nullptr && outgoing->kind == JsonKind::Object ? outgoing : nullptr;
    const JsonNode* outgoingName = vantorel != nullptr ? Field(vantorel, "outgoing_name") : nullptr;
    if (outgoingName != nullptr && !IsPlainText(*outgoingName) &&
        outgoingName->kind != JsonKind::Null) {
        Error(outgoingName, OtioProblem::FieldType,
              "metadata.vantorel.outgoing_name that is not a text or null");
        return false;
    }
    incoming->noOutgoing = outgoing != nullptr && outgoing->kind == JsonKind::False;
    const JsonNode* effectKind = vantorel != nullptr ? Field(vantorel, "effect_kind") : nullptr;
    const JsonNode* effectName = vantorel != nullptr ? Field(vantorel, "effect_name") : nullptr;
    if (effectKind != nullptr || effectName != nullptr) {
        const double kind =
            effectKind != nullptr && effectKind->IsNumber() ? effectKind->Number() : -1;
        if (!(kind >= 0.0 && kind <= 4294967295.0 &&
              kind == static_cast<double>(static_cast<std::uint32_t>(kind))) ||
            effectName == nullptr || !IsPlainText(*effectName) ||
            effectName->length >= EFFECT_NAME_SIZE) {
            Error(vantorel, OtioProblem::FieldType,
                  "metadata.vantorel.effect_kind and effect_name that are not a 32-bit kind and "
                  "a name of less than %u bytes",
                  EFFECT_NAME_SIZE);
            return false;
        }
        incoming->effectKind = static_cast<std::uint32_t>(kind);
        incoming->effectName = effectName;
        incoming->effectFromMetadata = true;
    }
    // The format's CMX adapter gives the list's code and length: a wipe's
    // code gives its kind, unless the kind is given above.
    const JsonNode* cmx = Member(Field(item, "metadata"), "cmx_3600");
    const JsonNode* duration = Member(cmx, "transition_duration");
    incoming->durationHeld = duration != nullptr && duration->IsNumber() &&
                             duration->Number() == static_cast<double>(incoming->effectLength);
    if (type->TextIs("SMPTE_Dissolve")) {
        const JsonNode* code = Member(cmx, "transition");
        incoming->codeFromMetadata = code != nullptr && code->TextIs("D");
    } else if (type->TextIs("SMPTE_Wipe")) {
        const JsonNode* code = Member(cmx, "transition");
        if (code != nullptr && code->kind == JsonKind::String && code->length == 4 &&
            code->text[0] == 'W') {
            std::uint32_t kind = 0;
            for (int i = 1; i < 4; ++i) {
                const char c = code->text[i];
                kind =
                    c >= '0' && c <= '9' ? kind * 10 + static_cast<std::uint32_t>(c - '0') : 1000;
            }
            if (kind >= 1 && kind <= 999) {
                if (!incoming->effectFromMetadata) incoming->effectKind = kind;
                incoming->codeFromMetadata = true;
            }
        }
    } else if (type->TextIs("Custom_Transition")) {
        // A key, by the code a list gives it.
        const JsonNode* code = Member(cmx, "transition");
        static const char* const kKeys[] = {"K", "K B", "K O"};
        for (std::uint32_t key = 0; key < 3 && code != nullptr; ++key) {
            if (!code->TextIs(kKeys[key])) continue;
            if (!incoming->effectFromMetadata) incoming->effectKind = EDL_KEY_KIND + key;
            incoming->codeFromMetadata = true;
        }
    }
    return true;
}

// The clips of a track, in order, each with its record in (base plus its
// place) and the transition before it; gaps advance the place.
bool Reader::ReadTrack(const JsonNode* track, std::int64_t base, TrackRead* read) {
    read->count = 0;
    const JsonNode* children = Required(track, "children", JsonKind::Array);
    if (children == nullptr) return false;
    std::int64_t trackStart = 0;
    std::int64_t ignored = 0;
    const JsonNode* trim = Field(track, "source_range");
    if (trim != nullptr && trim->kind != JsonKind::Null && !Range(trim, &trackStart, &ignored)) {
        return false;
    }
    base -= trackStart;
    read->origin = base;
    std::uint64_t capacity = children->length + 1;
    read->clips = static_cast<TrackClip*>(arena_.Take(sizeof(TrackClip) * capacity));
    if (read->clips == nullptr) {
        noMemory_ = true;
        return false;
    }
    const JsonNode* kind = Field(track, "kind");
    // A track whose clips the writer gave places holds every clip of the
    // chain it has, a transition's sides too.
    placedTrack_ = false;
    for (const JsonNode* item = children->First(); item != nullptr && !placedTrack_;
         item = item->Next()) {
        placedTrack_ = Member(Member(Member(item, "metadata"), "vantorel"), kPlace) != nullptr;
    }
    return ReadItems(children, base, kind != nullptr && kind->TextIs("Audio"), read, &capacity);
}

// Room for one more clip: the array doubled when full (the old one stays
// in the arena until the read ends).
bool Reader::Room(TrackRead* read, std::uint64_t* capacity) {
    if (read->count < *capacity) return true;
    auto* grown = static_cast<TrackClip*>(arena_.Take(sizeof(TrackClip) * *capacity * 2));
    if (grown == nullptr) {
        noMemory_ = true;
        return false;
    }
    std::memcpy(static_cast<void*>(grown), read->clips, sizeof(TrackClip) * read->count);
    read->clips = grown;
    *capacity *= 2;
    return true;
}

// The clips a list has for the sides of a transition that the track has
// no clip for: the outgoing side (the clip before it, played on for no
// time, or black) before the incoming clip; black as the incoming side.
bool Reader::AddStandin(const TrackClip& transition, Standin kind, std::int64_t at, TrackRead* read,
                        std::uint64_t* capacity) {
    if (!Room(read, capacity)) return false;
    TrackClip* clip = read->clips + read->count++;
    *clip = kind == Standin::IncomingBlack ? transition : TrackClip{};
    clip->sideOf = transition.transition;
    clip->standin = kind;
    clip->recordIn = at;
    clip->duration = kind == Standin::IncomingBlack ? transition.effectLength : 0;
    return true;
}

// A transition's outgoing side, where the track does not give it (a clip
// of no length before the transition) nor the file says there is none:
// the clip before it (1 + its index `previous`), or black after anything
// else, or the line metadata.vantorel.outgoing describes. `at`: the
// transition's place, before its in_offset.
bool Reader::OutgoingSide(const TrackClip& transition, std::uint64_t previous, std::int64_t at,
                          TrackRead* read, std::uint64_t* capacity) {
    if (transition.outgoingGiven != nullptr) {
        return AddStandin(transition, Standin::OutgoingGiven, at - transition.inOffset, read,
                          capacity);
    }
    // A clip left out for an error is none to play on from (its time stays
    // a hole).
    const bool before = previous != 0 && !read->clips[previous - 1].skipped;
    if (transition.noOutgoing || (before && read->clips[previous - 1].duration == 0)) {
        return true;
    }
    return AddStandin(transition, before ? Standin::Outgoing : Standin::OutgoingBlack,
                      at - transition.inOffset, read, capacity);
}

bool Reader::ReadItems(const JsonNode* children, std::int64_t base, bool audio, TrackRead* read,
                       std::uint64_t* capacity) {
    std::int64_t position = 0;
    TrackClip pending{};
    bool afterItem = false;           // an item lies before the place: a transition may overlap it
    bool afterNested = false;         // and it is a nested stack or track
    std::uint64_t previous = 0;       // 1 + the index of the clip before the place, if it is one
    std::int64_t previousLength = 0;  // the record length of the item before it
    // A dissolve or wipe of the picture: its sides as a list has them. (Keys,
    // transitions of no length, which a list has as cuts, audio, nested items
    // and tracks with places keep their own items.)
    const bool sides = !audio && nested_ == 0 && !placedTrack_;
    auto sided = [sides](const TrackClip& transition) {
        return sides && transition.transition != nullptr && transition.effectKind < 1000 &&
               transition.effectLength > 0;
    };
    for (const JsonNode* item = children->First(); item != nullptr; item = item->Next()) {
        const std::uint64_t errors = result_->errorCount;
        if (SchemaIs(item, "Clip", 2, false)) {
            const std::uint64_t sideAt = read->count;
            if (sided(pending) &&
                !OutgoingSide(pending, previous, base + position, read, capacity)) {
                return false;
            }
            if (!Room(read, capacity)) return false;
            TrackClip* clip = read->clips + read->count;
            *clip = pending;
            pending = TrackClip{};
            // A clip refused after its duration was read keeps its time;
            // the side of its transition goes with it.
            ReadClip(item, base + position, audio, clip);
            position += clip->advance;
            clip->skipped = result_->errorCount != errors;
            for (std::uint64_t side = sideAt; side < read->count; ++side) {
                read->clips[side].skipped = clip->skipped;
            }
            previous = ++read->count;
            previousLength = clip->duration;
            afterItem = true;
            afterNested = false;
        } else if (result_->errorCount == errors &&
                   (SchemaIs(item, "Gap", 1, false) || SchemaIs(item, "Filler", 1, false))) {
            const JsonNode* range = Field(item, "source_range");
            std::int64_t start = 0;
            std::int64_t duration = 0;
            if (range != nullptr && range->kind != JsonKind::Null) Range(range, &start, &duration);
            if (sided(pending)) {
                if (!OutgoingSide(pending, previous, base + position, read, capacity) ||
                    !AddStandin(pending, Standin::IncomingBlack, base + position - pending.inOffset,
                                read, capacity)) {
                    return false;
                }
                pending = TrackClip{};
            } else if (pending.transition != nullptr) {
                Error(pending.transition, OtioProblem::TransitionPlace,
                      "a transition into a gap, which no clip holds");
                pending = TrackClip{};
            }
            position += duration;
            NoteNotKept(item, "gap", "");
            previous = 0;
            previousLength = duration;
            afterItem = true;
            afterNested = false;
        } else if (result_->errorCount == errors && SchemaIs(item, "Transition", 1, false)) {
            TrackClip transition{};
            if ((!afterItem && !sides) || pending.transition != nullptr || afterNested) {
                Error(item, OtioProblem::TransitionPlace,
                      afterNested ? "a transition out of a nested stack or track"
                      : afterItem ? "a transition right after another"
                                  : "a transition with no item before it to overlap");
            } else if (ReadTransition(item, &transition) && result_->errorCount == errors) {
                // (One read with an error, a key of its metadata named
                // twice, is left out.) The cut moves to the transition's
                // start: the incoming clip starts in_offset earlier, the
                // outgoing one ends so much sooner.
                if (transition.inOffset > previousLength) {
                    Error(item, OtioProblem::TransitionPlace,
                          "an in_offset longer than the item before it");
                } else if (!afterItem && !sided(transition)) {
                    Error(item, OtioProblem::TransitionPlace,
                          "a transition with no item before it to overlap");
                } else {
                    if (previous != 0) read->clips[previous - 1].duration -= transition.inOffset;
                    previousLength -= transition.inOffset;
                    pending = transition;
                    if (previous != 0 && !read->clips[previous - 1].skipped) {
                        pending.outgoingName = Member(read->clips[previous - 1].node, "name");
                    }
                }
            }
        } else if (result_->errorCount == errors &&
                   (SchemaIs(item, "Stack", 1, false) || SchemaIs(item, "Track", 1, false))) {
            if (pending.transition != nullptr) {
                Error(pending.transition, OtioProblem::TransitionPlace,
                      "a transition into a nested stack or track");
                pending = TrackClip{};
            }
            std::int64_t length = 0;
            if (ReadNested(item, base + position, audio, read, capacity, &length)) {
                position += length;
            } else if (noMemory_) {
                return false;
            }
            previous = 0;
            previousLength = length;
            afterItem = true;
            afterNested = true;
        } else if (result_->errorCount == errors) {
            Error(item, OtioProblem::Schema, "an item this reader does not place in a track");
        }
        if (result_->errorCount != errors && options_.mode != EdlReadMode::Lenient) return false;
    }
    if (sided(pending)) {
        return OutgoingSide(pending, previous, base + position, read, capacity) &&
               AddStandin(pending, Standin::IncomingBlack, base + position - pending.inOffset, read,
                          capacity);
    }
    if (pending.transition != nullptr) {
        Error(pending.transition, OtioProblem::TransitionPlace,
              "a transition with no clip after it");
    }
    return true;
}

// How long an item lasts in its track: its source_range, else what it
// holds (a clip's media, a track's items end to end, a stack's longest
// track); transitions take no time, a gap without a range none.
bool Reader::ItemLength(const JsonNode* item, std::int64_t* length) {
    *length = 0;
    std::int64_t start = 0;
    const JsonNode* range = Field(item, "source_range");
    if (range != nullptr && range->kind != JsonKind::Null) return Range(range, &start, length);
    if (SchemaIs(item, "Clip", 2, false)) {
        const JsonNode* reference = ActiveReference(item);
        const JsonNode* available =
            reference != nullptr ? Field(reference, "available_range") : nullptr;
        if (available == nullptr || available->kind == JsonKind::Null) {
            Error(item, OtioProblem::MissingField,
                  "a clip with neither a source_range nor a media available_range");
            return false;
        }
        return Range(available, &start, length);
    }
    const bool stack = SchemaIs(item, "Stack", 1, false);
    if (!stack && !SchemaIs(item, "Track", 1, false)) return true;  // gaps, transitions
    const JsonNode* children = Required(item, "children", JsonKind::Array);
    if (children == nullptr) return false;
    for (const JsonNode* child = children->First(); child != nullptr; child = child->Next()) {
        std::int64_t part = 0;
        if (!ItemLength(child, &part)) return false;
        *length = stack ? (part > *length ? part : *length) : *length + part;
    }
    return true;
}

// A Stack.1 or Track.1 as an item of a track, at record time `at`: the
// clips of its first track of the same kind (a nested track: its own), at
// the item's place, cut to the part its source_range shows; its other
// tracks and its own data are reported. *length: the time it takes.
bool Reader::ReadNested(const JsonNode* item, std::int64_t at, bool audio, TrackRead* read,
                        std::uint64_t* capacity, std::int64_t* length) {
    const bool stack = SchemaIs(item, "Stack", 1, false);
    std::int64_t shown = 0;
    const JsonNode* range = Field(item, "source_range");
    if (range != nullptr && range->kind != JsonKind::Null) {
        if (!Range(range, &shown, length)) return false;
    } else if (!ItemLength(item, length)) {
        return false;
    }
    NoteNotKept(item, stack ? "nested stack" : "nested track", "");
    const JsonNode* track = item;
    std::int64_t trackStart = 0;
    if (stack) {
        const JsonNode* children = Required(item, "children", JsonKind::Array);
        if (children == nullptr) return false;
        track = nullptr;
        for (const JsonNode* child = children->First(); child != nullptr; child = child->Next()) {
            const JsonNode* kind = Member(child, "kind");
            const bool same = SchemaIs(child, "Track", 1, false) && kind != nullptr &&
                              kind->TextIs(audio ? "Audio" : "Video");
            if (same && track == nullptr) {
                track = child;
                NoteNotKept(child, "nested track", "");
                continue;
            }
            Report(child->Offset(), EdlSeverity::Warning, OtioProblem::TrackSkipped,
                   "a track of a nested stack not read: its first %s track is",
                   audio ? "audio" : "video");
        }
        const JsonNode* trim = track != nullptr ? Field(track, "source_range") : nullptr;
        std::int64_t ignored = 0;
        if (trim != nullptr && trim->kind != JsonKind::Null &&
            !Range(trim, &trackStart, &ignored)) {
            return false;
        }
    }
    if (track == nullptr) return true;
    const JsonNode* children = Required(track, "children", JsonKind::Array);
    if (children == nullptr) return false;
    const std::uint64_t from = read->count;
    ++nested_;
    const bool itemsRead = ReadItems(children, at - shown - trackStart, audio, read, capacity);
    --nested_;
    if (!itemsRead) return false;
    // What lies outside [at, at + length) is not shown: cut off.
    const std::int64_t end = at + *length;
    std::uint64_t kept = from;
    for (std::uint64_t i = from; i < read->count; ++i) {
        TrackClip clip = read->clips[i];
        const std::int64_t clipEnd = clip.recordIn + clip.duration;
        const bool inside = clip.duration > 0 ? clip.recordIn < end && clipEnd > at
                                              : clip.recordIn >= at && clip.recordIn < end;
        if (!inside) {
            Report(clip.node->Offset(), EdlSeverity::Warning, OtioProblem::NotKept,
                   "a clip of a nested %s outside the part its source_range shows: not read",
                   stack ? "stack" : "track");
            continue;
        }
        if (clip.recordIn < at) {
            const std::int64_t cut = at - clip.recordIn;
            clip.recordIn = at;
            clip.sourceIn += cut;
            clip.duration -= cut;
            if (clip.transition != nullptr) {
                Report(clip.transition->Offset(), EdlSeverity::Warning, OtioProblem::NotKept,
                       "a transition cut off by a nested item's source_range: not read");
                clip.transition = nullptr;
                clip.effectKind = 0;
                clip.effectLength = 0;
                clip.inOffset = 0;
                clip.codeFromMetadata = false;
                clip.effectFromMetadata = false;
                clip.effectName = nullptr;
            }
        }
        if (clip.recordIn + clip.duration > end) clip.duration = end - clip.recordIn;
        if (nested_ == 0 && !clip.skipped && !InRecordRange(clip)) {
            const std::uint64_t errors = result_->errorCount;
            TimeRangeError(clip);
            clip.skipped = result_->errorCount != errors;
            if (options_.mode != EdlReadMode::Lenient) return false;
        }
        read->clips[kept++] = clip;
    }
    read->count = kept;
    return true;
}

// (Its text holds no NUL: ReadClip and CheckHeldMetadata saw to it.)
bool Reader::SetText(CClip* clip, const JsonNode* text, bool reel) {
    const std::uint32_t status = reel ? clip->SetReel(text->text) : clip->SetName(text->text);
    return status == 0;
}

// The clip's comment: the note lines its structures stand for (the
// comment the writer gave, or the notes of another writer's structures),
// then one line of what it keeps as JSON. An M2 line's speed gives the
// source length the clip plays.
bool Reader::KeptComment(const TrackClip& item, const std::int64_t* start, CClip* clip) {
    if (!writerStack_.Reserve(&arena_)) return false;
    const JsonNode* plain = Member(Member(Member(item.node, "metadata"), "vantorel"), "comment");
    HeldNotes held{};
    const char* notes = nullptr;
    if (plain != nullptr && IsPlainText(*plain)) {
        if (clip->SetComment(plain->text) != 0 ||
            !HeldByComment(item.node, *clip, result_->rate, &arena_, &held)) {
            return false;
        }
        notes = plain->text;
    } else if (!NotesOfStructures(item.node, result_->rate, clip->pszReel, clip->dwClipIn, &arena_,
                                  &held, &notes)) {
        return false;
    }
    const char* kept = nullptr;
    if (!KeptJsonOf(item, RateFps(result_->rate), held, start, &arena_, writerStack_.allocator(),
                    &kept)) {
        return false;
    }
    const char* comment = notes;
    if (kept != nullptr) {
        const std::size_t notesLength = notes != nullptr ? std::strlen(notes) : 0;
        const std::size_t keptLength = std::strlen(kept);
        auto* whole =
            static_cast<char*>(arena_.Take(notesLength + 1 + kKeptNoteLength + keptLength + 1, 8));
        if (whole == nullptr) return false;
        char* at = whole;
        if (notesLength > 0) {
            std::memcpy(at, notes, notesLength);
            at += notesLength;
            *at++ = '\n';
        }
        std::memcpy(at, kKeptNote, kKeptNoteLength);
        std::memcpy(at + kKeptNoteLength, kept, keptLength + 1);
        comment = whole;
    }
    if (comment != clip->pszComment && comment != nullptr && clip->SetComment(comment) != 0) {
        return false;
    }
    std::int32_t speed = 0;
    if (EdlMotionSpeed(clip, &speed) == EDL_OK) {
        clip->dwClipOut = static_cast<std::uint32_t>(
            item.sourceIn + SpeedSourceLength(item.duration, speed, RateFps(result_->rate)));
    }
    return true;
}

// metadata.vantorel's numbers and clip name, where the writer put a
// clip's that the rest of the file does not give.
bool Reader::HoldNumbers(const TrackClip& item, CClip* clip) {
    const JsonNode* vantorel = Member(Member(item.node, "metadata"), "vantorel");
    if (vantorel == nullptr) return true;
    std::uint32_t* const fields[] = {&clip->dwClipAux, &clip->dwClipOut, &clip->dwClipStart,
                                     &clip->dwClipEnd, &clip->dwVidChan, &clip->dwInfChan};
    bool end = false;
    for (std::size_t i = 0; kClipNumbers[i] != nullptr; ++i) {
        const JsonNode* field = Member(vantorel, kClipNumbers[i]);
        if (field == nullptr) continue;
        *fields[i] = static_cast<std::uint32_t>(field->Number());
        end = end || fields[i] == &clip->dwClipEnd;
    }
    if (!end) clip->dwClipEnd = clip->dwClipOut;
    const JsonNode* event = Member(vantorel, "event");
    if (event != nullptr) EventDigits(*event, &clip->dwClipAux);
    const JsonNode* name = Member(vantorel, "clip_name");
    if (name == nullptr || name->kind == JsonKind::Null) return true;
    if (!windows1252_) return clip->SetClipName(name->text) == 0;
    // In the code page before it is cut to the field's eight bytes.
    auto* paged = static_cast<char*>(arena_.Take(name->length + 1, 8));
    if (paged == nullptr) return false;
    std::memcpy(paged, name->text, name->length + 1);
    ToWindows1252(paged, &kept1252_);
    return clip->SetClipName(paged) == 0;
}

bool Reader::MakeClip(const TrackClip& item, const std::int64_t* start) {
    auto* clip = new (std::nothrow) CClip();
    if (clip == nullptr) return false;
    // Linked first, so that a refused text below leaves it to the chain.
    clip->pPrev = result_->last;
    if (result_->last != nullptr) {
        result_->last->pNext = clip;
    } else {
        result_->first = clip;
    }
    result_->last = clip;
    ++result_->clipCount;

    clip->InDur(static_cast<std::uint32_t>(item.recordIn),
                static_cast<std::uint32_t>(item.duration));
    clip->dwClipIn = static_cast<std::uint32_t>(item.sourceIn);
    clip->dwClipOut = static_cast<std::uint32_t>(item.sourceIn + item.duration);
    clip->dwClipStart = 0;
    clip->dwClipEnd = clip->dwClipOut;
    clip->dwVidChan = 1;
    if (item.standin == Standin::Outgoing) return CopyOutgoing(item, clip);
    if (item.standin == Standin::OutgoingGiven) return GivenOutgoing(item, clip);
    if (item.effectLength > 0 || item.effectFromMetadata) {
        // SetEffect copies the name into the clip; it reads it only. The
        // default name of the kind applies without one.
        char* name =
            item.effectName != nullptr ? const_cast<char*>(item.effectName->text) : nullptr;
        clip->SetEffect(item.effectKind, name, static_cast<std::uint32_t>(item.effectLength));
    }
    const JsonNode* reference = ActiveReference(item.node);
    const JsonNode* generator =
        reference != nullptr ? Member(reference, "generator_kind") : nullptr;
    const bool black = generator != nullptr && generator->TextIs("black");
    const bool bars = generator != nullptr && generator->TextIs("SMPTEBars");
    if (item.reel != nullptr) {
        if (!SetText(clip, item.reel, true)) return false;
    } else if (clip->SetReel(item.standin != Standin::None ? "BL" : UnnamedReel(item.node)) != 0) {
        return false;
    }
    // clip_name null: the writer's clip had a reel and no clip name.
    const JsonNode* clipName =
        Member(Member(Member(item.node, "metadata"), "vantorel"), "clip_name");
    const bool unnamed = clipName != nullptr && clipName->kind == JsonKind::Null;
    if (clip->pszReel != nullptr && !unnamed && clip->SetClipName(clip->pszReel) != 0) {
        return false;
    }
    if ((black || bars || item.standin != Standin::None) &&
        clip->SetClipName(bars ? "::Bars" : "::Black") != 0) {
        return false;
    }
    if (!KeptComment(item, start, clip) || !HoldNumbers(item, clip)) return false;
    // The name the writer gave where OTIO's is not the clip's; else a name
    // the writer gives a clip that has none is no name of its own.
    const JsonNode* own = Member(Member(Member(item.node, "metadata"), "vantorel"), "name");
    if (own != nullptr) {
        return own->kind != JsonKind::String || SetText(clip, own, false);
    }
    const JsonNode* name = Member(item.node, "name");
    char given[EFFECT_NAME_SIZE];
    if (name == nullptr || name->kind != JsonKind::String || name->length == 0 ||
        (UnnamedClipName(*clip, given, sizeof given) && name->TextIs(given))) {
        return true;
    }
    // The CMX adapter's freeze frame: the list's name ends in " FF".
    if (!HasNote(clip->pszComment, NoteKind::Freeze) ||
        name->length + sizeof kFreezeSuffix > sizeof given) {
        return SetText(clip, name, false);
    }
    std::memcpy(given, name->text, name->length);
    std::memcpy(given + name->length, kFreezeSuffix, sizeof kFreezeSuffix);
    if (std::memchr(given, '\0', name->length) != nullptr) return SetText(clip, name, false);
    return clip->SetName(given) == 0;
}

// The outgoing side of a transition: the clip before it, played on from
// where it ends for no time, as a list's outgoing line gives it.
bool Reader::CopyOutgoing(const TrackClip& item, CClip* clip) {
    const CClip* before = clip->pPrev;
    if (before == nullptr) return true;
    clip->dwClipIn = before->dwClipOut;
    clip->dwClipOut = before->dwClipOut;
    clip->dwClipEnd = before->dwClipOut;
    // The name the writer gave the outgoing line where it is not the clip's.
    const JsonNode* own =
        Member(Member(Member(item.sideOf, "metadata"), "vantorel"), "outgoing_name");
    const char* name = own == nullptr                  ? before->pszName
                       : own->kind == JsonKind::String ? own->text
                                                       : nullptr;
    return (before->pszReel == nullptr || clip->SetReel(before->pszReel) == 0) &&
           (before->pszClipName == nullptr || clip->SetClipName(before->pszClipName) == 0) &&
           (name == nullptr || clip->SetName(name) == 0);
}

// The outgoing side the transition describes: its reel (and the clip
// name of it, or its own), name, source in and tracks.
bool Reader::GivenOutgoing(const TrackClip& item, CClip* clip) {
    const JsonNode* line = Member(Member(Member(item.sideOf, "metadata"), "vantorel"), "outgoing");
    const JsonNode* reel = Member(line, "reel");
    const JsonNode* clipName = Member(line, "clip_name");
    const JsonNode* name = Member(line, "name");
    const JsonNode* sourceIn = Member(line, "source_in");
    const JsonNode* audio = Member(line, "audio");
    clip->dwClipIn = sourceIn != nullptr ? static_cast<std::uint32_t>(sourceIn->Number()) : 0;
    clip->dwClipOut = clip->dwClipIn;
    clip->dwClipEnd = clip->dwClipIn;
    clip->dwAudChan = audio != nullptr ? static_cast<std::uint32_t>(audio->Number()) : 0;
    const bool reelText = reel != nullptr && reel->kind == JsonKind::String;
    if (reelText && clip->SetReel(reel->text) != 0) return false;
    const char* named = clipName != nullptr
                            ? (clipName->kind == JsonKind::String ? clipName->text : nullptr)
                        : reelText ? reel->text
                                   : nullptr;
    return (named == nullptr || clip->SetClipName(named) == 0) &&
           (name == nullptr || name->kind != JsonKind::String || clip->SetName(name->text) == 0);
}

// A list's texts in Windows-1252 come back as they were, each in its own
// block (never longer); a clip name taken from its reel is taken again.
void Reader::TextsToWindows1252() {
    for (CClip* clip = result_->first; clip != nullptr; clip = clip->pNext) {
        const bool derived = ClipNameIsReels(*clip);
        for (char* text : {clip->pszName, clip->pszReel, clip->pszComment, clip->szEffectName}) {
            if (text != nullptr) ToWindows1252(text, &kept1252_);
        }
        if (derived) clip->SetClipName(clip->pszReel);  // rewritten in place
    }
    if (kept1252_) {
        Report(0, EdlSeverity::Warning, OtioProblem::NotWindows1252,
               "a text holds a character Windows-1252 has not, the timeline's code page: kept "
               "as UTF-8");
    }
}

// An outgoing side takes the event number of its incoming clip, and the
// clip before it its tracks, once the audio tracks gave them.
void Reader::PairStandins() {
    for (std::uint64_t i = 0; i < standinCount_; ++i) {
        CClip* clip = standins_[i].clip;
        if (clip->pNext != nullptr) clip->dwClipAux = clip->pNext->dwClipAux;
        if (standins_[i].kind == Standin::Outgoing && standins_[i].before != nullptr) {
            clip->dwAudChan = standins_[i].before->dwAudChan;
        }
    }
}

bool SameReel(const CClip& clip, const TrackClip& audio) {
    if (clip.pszReel == nullptr) return false;
    if (audio.reel == nullptr) return std::strcmp(clip.pszReel, UnnamedReel(audio.node)) == 0;
    return std::strlen(clip.pszReel) == audio.reel->length &&
           std::memcmp(clip.pszReel, audio.reel->text, audio.reel->length) == 0;
}

// The clips of the chain, in its order: the chosen video track's and the
// clips the writer gave places (on further video tracks, or of audio
// alone on audio tracks), ordered by place; a clip without one follows
// the placed clip before it on its track.
bool Reader::MakeChain() {
    std::uint64_t total = 0;
    for (std::uint64_t t = 0; t < trackCount_; ++t) total += tracks_[t].count;
    auto* homes = static_cast<Home*>(arena_.Take(sizeof(Home) * (total + 1)));
    if (homes == nullptr) return false;
    std::uint64_t count = 0;
    bool placed = false;
    for (std::uint64_t t = 0; t < trackCount_; ++t) {
        const TrackRead& track = tracks_[t];
        std::int64_t key = -1;
        for (std::uint64_t i = 0; i < track.count; ++i) {
            const TrackClip& clip = track.clips[i];
            // A clip of an audio track without a place is a copy: it gives
            // a bit (MatchAudio).
            if (track.audio != 0 && !clip.placed) continue;
            if (clip.placed) key = clip.place;
            placed = placed || clip.placed;
            homes[count] = Home{&clip, key, !clip.placed, count, track.audio};
            ++count;
        }
    }
    if (placed) {
        std::sort(homes, homes + count, [](const Home& a, const Home& b) {
            if (a.key != b.key) return a.key < b.key;
            if (a.unplaced != b.unplaced) return a.unplaced < b.unplaced;
            return a.sequence < b.sequence;
        });
    }
    // A leading gap: the timeline starts before every clip (those of audio
    // alone, found later, among them), and the chain's first keeps where
    // (unless it does already).
    const TrackClip* first = nullptr;
    for (std::uint64_t i = 0; i < count && first == nullptr; ++i) {
        const TrackClip* clip = homes[i].clip;
        if (!clip->skipped && clip->standin == Standin::None) first = clip;
    }
    std::int64_t earliest = first != nullptr ? first->recordIn : 0;
    bool keptStart = false;  // a clip keeps it already (one of audio alone, found later, may)
    for (std::uint64_t t = 0; t < trackCount_; ++t) {
        for (std::uint64_t i = 0; i < tracks_[t].count; ++i) {
            const TrackClip& clip = tracks_[t].clips[i];
            if (clip.skipped) continue;
            if (clip.recordIn < earliest) earliest = clip.recordIn;
            keptStart = keptStart || Member(Member(Member(clip.node, "metadata"), "vantorel"),
                                            kTimelineStart) != nullptr;
        }
    }
    const std::int64_t origin = tracks_[0].origin;
    const bool lead = first != nullptr && origin >= 0 && origin < earliest && !keptStart;
    placedClips_ = static_cast<Placed*>(arena_.Take(sizeof(Placed) * (count + 1)));
    standins_ = static_cast<MadeStandin*>(arena_.Take(sizeof(MadeStandin) * (count + 1)));
    if (placedClips_ == nullptr || standins_ == nullptr) return false;
    for (std::uint64_t i = 0; i < count; ++i) {
        if (homes[i].clip->skipped) {
            if (homes[i].clip->standin == Standin::None) ++result_->skippedItems;
            continue;
        }
        if (!MakeClip(*homes[i].clip, lead && homes[i].clip == first ? &origin : nullptr)) {
            return false;
        }
        if (homes[i].clip->placed) {
            placedClips_[placedCount_++] = Placed{homes[i].clip->place, result_->last};
        }
        if (homes[i].clip->standin == Standin::Outgoing ||
            homes[i].clip->standin == Standin::OutgoingBlack ||
            homes[i].clip->standin == Standin::OutgoingGiven) {
            standins_[standinCount_++] =
                MadeStandin{result_->last, homes[i].clip->standin, result_->last->pPrev};
        }
        result_->last->dwAudChan |= AudioBit(homes[i].audio);
    }
    return true;
}

// Whether an audio clip stands for `clip`: the same record range, source
// in and reel (dwClipOut may be the writer's own, a speed's, which a copy
// does not carry).
bool Stands(const TrackClip& audio, const CClip& clip) {
    return clip.dwIn == audio.recordIn && clip.dwDur == audio.duration &&
           clip.dwClipIn == audio.sourceIn && SameReel(clip, audio);
}

CClip* Reader::CopiedClip(const TrackClip& audio) {
    Placed* end = placedClips_ + placedCount_;
    const Placed* found = std::lower_bound(
        placedClips_, end, audio.copyOf,
        [](const Placed& placed, std::uint32_t place) { return placed.place < place; });
    return found != end && found->place == audio.copyOf && Stands(audio, *found->clip) ? found->clip
                                                                                       : nullptr;
}

// Each clip of an audio track that is no clip of the chain gives its
// track's bit to a clip of the same record range, source and reel. The
// chain's clips by record in, and the track's in record order: one walk
// pairs each audio clip with the clips that start where it does.
bool Reader::MatchAudio() {
    if (trackCount_ < 2) return true;
    std::uint64_t audioClips = 0;
    for (std::uint64_t t = 1; t < trackCount_; ++t) audioClips += tracks_[t].count;
    auto* alone = static_cast<AloneClip*>(arena_.Take(sizeof(AloneClip) * (audioClips + 1)));
    if (alone == nullptr) return false;
    std::uint64_t aloneCount = 0;
    struct Entry {
        CClip* clip;
        std::uint64_t order;
    };
    auto* byStart = static_cast<Entry*>(arena_.Take(sizeof(Entry) * (result_->clipCount + 1)));
    if (byStart == nullptr) return false;
    std::uint64_t n = 0;
    for (CClip* c = result_->first; c != nullptr; c = c->pNext, ++n) byStart[n] = Entry{c, n};
    // The chain is in record order but where clips overlap (on several
    // tracks): by record in, chain order among equals.
    std::sort(byStart, byStart + n, [](const Entry& a, const Entry& b) {
        return a.clip->dwIn != b.clip->dwIn ? a.clip->dwIn < b.clip->dwIn : a.order < b.order;
    });
    for (std::uint64_t t = 1; t < trackCount_; ++t) {
        const TrackRead& track = tracks_[t];
        const std::uint32_t bit = AudioBit(track.audio);
        if (bit == 0) continue;
        std::uint64_t cursor = 0;
        for (std::uint64_t i = 0; i < track.count; ++i) {
            const TrackClip& audio = track.clips[i];
            if (audio.skipped || audio.placed) continue;
            while (cursor < n && byStart[cursor].clip->dwIn < audio.recordIn) ++cursor;
            // The clip a copy names by its place, when it is one of this
            // range, source and reel; else, of equal clips (empty ones may
            // share a start), the first that has not the bit yet: each
            // audio clip stands for one clip.
            CClip* matched = audio.copy ? CopiedClip(audio) : nullptr;
            for (std::uint64_t k = cursor; k < n && byStart[k].clip->dwIn == audio.recordIn &&
                                           (matched == nullptr || (matched->dwAudChan & bit) != 0);
                 ++k) {
                CClip* c = byStart[k].clip;
                if (Stands(audio, *c) && (matched == nullptr || (c->dwAudChan & bit) == 0)) {
                    matched = c;
                }
            }
            if (matched != nullptr) {
                matched->dwAudChan |= bit;
            } else {
                alone[aloneCount++] = AloneClip{&audio, bit, aloneCount};
            }
        }
    }
    return ReadAudioAlone(alone, aloneCount);
}

// The audio clips that stand for no clip of the chain are clips of audio
// alone, as a list's audio events are: one clip for the clips of one
// record range, source in and reel on several tracks, each giving its
// track's bit, placed in the chain by record in (after the clips that start
// where it does).
bool Reader::ReadAudioAlone(AloneClip* alone, std::uint64_t count) {
    if (count == 0) return true;
    std::sort(alone, alone + count, [](const AloneClip& a, const AloneClip& b) {
        return a.clip->recordIn != b.clip->recordIn ? a.clip->recordIn < b.clip->recordIn
                                                    : a.sequence < b.sequence;
    });
    CClip* const lastOfChain = result_->last;
    std::uint64_t run = 0;  // where the clips made at this record in begin
    auto* made = static_cast<CClip**>(arena_.Take(sizeof(CClip*) * (count + 1)));
    if (made == nullptr) return false;
    std::uint64_t madeCount = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        const TrackClip& audio = *alone[i].clip;
        if (madeCount > run && made[run]->dwIn != audio.recordIn) run = madeCount;
        CClip* same = nullptr;
        for (std::uint64_t k = run; k < madeCount && same == nullptr; ++k) {
            if (Stands(audio, *made[k]) && (made[k]->dwAudChan & alone[i].bit) == 0) same = made[k];
        }
        // A copy of a clip of audio alone whose source out is given (on
        // its lowest track, so met first) ends past the ceiling as it does;
        // a copy of none is refused.
        if (same == nullptr && audio.pastCeiling) {
            TimeRangeError(audio);
            ++result_->skippedItems;
            continue;
        }
        if (same == nullptr) {
            if (!MakeClip(audio, nullptr)) return false;
            same = result_->last;
            same->dwVidChan = 0;
            made[madeCount++] = same;
        }
        same->dwAudChan |= alone[i].bit;
    }
    // The clips made lie after the chain's last: each goes before the first
    // clip of the chain that starts after it.
    if (lastOfChain == nullptr) return true;
    lastOfChain->pNext = nullptr;
    result_->last = lastOfChain;
    CClip* at = result_->first;
    for (std::uint64_t k = 0; k < madeCount; ++k) {
        CClip* clip = made[k];
        while (at != nullptr && at->dwIn <= clip->dwIn) at = at->pNext;
        clip->pNext = at;
        clip->pPrev = at != nullptr ? at->pPrev : result_->last;
        if (clip->pPrev != nullptr) {
            clip->pPrev->pNext = clip;
        } else {
            result_->first = clip;
        }
        if (at != nullptr) {
            at->pPrev = clip;
        } else {
            result_->last = clip;
        }
    }
    return true;
}

std::int32_t Reader::Run() {
    JsonNode* root = nullptr;
    ParseFailure failure;
    const JsonNote* notes = nullptr;
    const ParseOutcome parsed = ParseJson(text_, length_, &arena_, &root, &failure,
                                          options_.mode == EdlReadMode::Lenient, &notes);
    if (parsed == ParseOutcome::NoMemory) return EDL_NO_MEMORY;
    if (parsed == ParseOutcome::Failed) {
        Report(failure.offset, EdlSeverity::Error, failure.problem, "%s", failure.message);
        return EDL_LIST_ERRORS;
    }
    for (const JsonNote* note = notes; note != nullptr; note = note->next) {
        Report(note->offset, EdlSeverity::Warning, note->problem, "%s", note->message);
    }
    if (!SchemaIs(root, "Timeline", 1)) return EDL_LIST_ERRORS;
    const JsonNode* encoding = Member(Member(Field(root, "metadata"), "vantorel"), "encoding");
    if (encoding != nullptr && !encoding->TextIs("windows-1252")) {
        Error(encoding, OtioProblem::FieldType,
              "metadata.vantorel.encoding that is not \"windows-1252\"");
        return EDL_LIST_ERRORS;
    }
    windows1252_ = encoding != nullptr;
    const JsonNode* name = Field(root, "name");
    if (name != nullptr && name->kind == JsonKind::String) {
        // In the timeline's code page, as every text of its clips.
        const char* text = name->text;
        std::size_t length = name->length;
        if (windows1252_ && std::memchr(text, '\0', length) == nullptr) {
            auto* copy = static_cast<char*>(arena_.Take(length + 1, 8));
            if (copy == nullptr) return EDL_NO_MEMORY;
            std::memcpy(copy, text, length + 1);
            ToWindows1252(copy, &kept1252_);
            text = copy;
            length = std::strlen(copy);
        }
        result_->nameLength = length;
        if (options_.nameSize > 0) {
            const std::uint64_t copied =
                length < options_.nameSize ? length : options_.nameSize - 1;
            std::memcpy(options_.nameBuffer, text, static_cast<std::size_t>(copied));
            options_.nameBuffer[copied] = '\0';
        }
    }
    const JsonNode* drop = Member(Member(Field(root, "metadata"), "vantorel"), "drop_frame");
    if (drop != nullptr && drop->kind != JsonKind::True && drop->kind != JsonKind::False) {
        Error(drop, OtioProblem::FieldType,
              "metadata.vantorel.drop_frame that is not true or false");
        return EDL_LIST_ERRORS;
    }
    dropFrame_ = drop != nullptr ? drop->kind == JsonKind::True : options_.dropFrame != 0;
    NoteNotKept(root, "timeline", nullptr);

    std::int64_t globalStart = 0;
    const JsonNode* start = Field(root, "global_start_time");
    if (start != nullptr && start->kind != JsonKind::Null && !Frames(start, &globalStart)) {
        return EDL_LIST_ERRORS;
    }
    const JsonNode* stack = Required(root, "tracks", JsonKind::Object);
    if (stack == nullptr || !SchemaIs(stack, "Stack", 1)) return EDL_LIST_ERRORS;
    NoteNotKept(stack, "stack", "tracks");
    const JsonNode* children = Required(stack, "children", JsonKind::Array);
    if (children == nullptr) return EDL_LIST_ERRORS;

    const JsonNode* video = nullptr;
    std::uint64_t videoCount = 0;
    for (const JsonNode* track = children->First(); track != nullptr; track = track->Next()) {
        if (!SchemaIs(track, "Track", 1, false) && !SchemaIs(track, "Sequence", 1)) {
            return EDL_LIST_ERRORS;
        }
        const JsonNode* kind = Required(track, "kind", JsonKind::String);
        if (kind == nullptr) return EDL_LIST_ERRORS;
        if (!kind->TextIs("Video")) continue;
        if (videoCount++ == options_.videoTrack) {
            video = track;
        } else if (!IsPlacedTrack(track)) {
            // Tracks as editors name them, from V1; videoTrack counts from 0.
            Report(track->Offset(), EdlSeverity::Warning, OtioProblem::TrackSkipped,
                   "video track V%llu not read: V%llu was chosen",
                   static_cast<unsigned long long>(videoCount),
                   static_cast<unsigned long long>(options_.videoTrack) + 1);
        }
    }
    if (video == nullptr) {
        Error(stack, OtioProblem::NoVideoTrack, "no video track V%llu: the stack holds %llu",
              static_cast<unsigned long long>(options_.videoTrack) + 1,
              static_cast<unsigned long long>(videoCount));
        return EDL_LIST_ERRORS;
    }
    // The chosen video track first, then the writer's further video
    // tracks and the audio tracks.
    tracks_ = static_cast<TrackRead*>(arena_.Take(sizeof(TrackRead) * children->length));
    if (tracks_ == nullptr) return EDL_NO_MEMORY;
    NoteNotKept(video, "video track", "V");  // written back as the first
    if (!ReadTrack(video, globalStart, &tracks_[0])) {
        return noMemory_ ? EDL_NO_MEMORY : EDL_LIST_ERRORS;
    }
    tracks_[0].audio = 0;
    trackCount_ = 1;
    if (result_->errorCount > 0 && options_.mode != EdlReadMode::Lenient) return EDL_LIST_ERRORS;

    std::uint64_t videoPosition = 0;
    std::uint32_t audioTrack = 0;
    for (const JsonNode* track = children->First(); track != nullptr; track = track->Next()) {
        const JsonNode* kind = Field(track, "kind");
        std::uint32_t audio = 0;
        if (kind->TextIs("Video")) {
            const std::uint64_t position = videoPosition++;
            if (position == options_.videoTrack || !IsPlacedTrack(track)) continue;
            NoteNotKept(track, "video track", VideoTrackName(position).text);
        } else if (!kind->TextIs("Audio") || audioTrack == 32) {
            Report(track->Offset(), EdlSeverity::Warning, OtioProblem::TrackSkipped,
                   kind->TextIs("Audio") ? "an audio track past the 32 that dwAudChan holds"
                                         : "a track neither Video nor Audio: not read");
            continue;
        } else {
            audio = ++audioTrack;
            char audioName[8];
            std::snprintf(audioName, sizeof audioName, "A%u", audioTrack);
            NoteNotKept(track, "audio track", audioName);
        }
        TrackRead& read = tracks_[trackCount_];
        if (!ReadTrack(track, globalStart, &read)) {
            if (noMemory_) return EDL_NO_MEMORY;
            if (options_.mode != EdlReadMode::Lenient) return EDL_LIST_ERRORS;
            continue;
        }
        read.audio = audio;
        ++trackCount_;
    }
    if (result_->errorCount > 0 && options_.mode != EdlReadMode::Lenient) return EDL_LIST_ERRORS;
    if (!MakeChain()) return EDL_NO_MEMORY;
    if (result_->errorCount > 0 && options_.mode != EdlReadMode::Lenient) return EDL_LIST_ERRORS;
    if (!MatchAudio()) return EDL_NO_MEMORY;
    PairStandins();
    if (windows1252_) TextsToWindows1252();
    if (result_->errorCount > 0) {
        return options_.mode == EdlReadMode::Lenient ? EDL_LIST_PARTIAL : EDL_LIST_ERRORS;
    }
    return EDL_OK;
}

}  // namespace
}  // namespace vantorel::otio

std::int32_t OtioRead(const char* text, std::uint64_t length, OtioDiagnosticSink sink,
                      void* context, OtioReadResult* result, const OtioReadOptions* options) {
    if (result == nullptr) return EDL_NULL;
    *result = OtioReadResult{};
    result->rate = EdlRate::Fps24;
    const OtioReadOptions chosen = options != nullptr ? *options : OtioReadOptions{};
    if ((text == nullptr && length > 0) || (chosen.nameBuffer == nullptr && chosen.nameSize > 0)) {
        return EDL_NULL;
    }
    if (chosen.mode != EdlReadMode::Strict && chosen.mode != EdlReadMode::Lenient) {
        return EDL_BAD_OPTION;
    }
    if (chosen.nameSize > 0) chosen.nameBuffer[0] = '\0';
    vantorel::otio::Reader reader(text != nullptr ? text : "", length, chosen, sink, context,
                                  result);
    std::int32_t status = reader.Run();
    if (reader.NoMemory()) status = EDL_NO_MEMORY;  // the line index of a diagnostic refused
    if (status == EDL_OK || status == EDL_LIST_PARTIAL) reader.GiveChain();
    return status;
}

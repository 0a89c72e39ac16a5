// SPDX-License-Identifier: Apache-2.0
// OtioRead: a Timeline.1 onto a chain of clips, as VantorelOtio.h and
// docs/otio.md say.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <new>

#include "Arena.h"
#include "ClipKeeping.h"
#include "JsonOut.h"
#include "JsonTree.h"
#include "KeptJson.h"
#include "Rates.h"
#include "TrackClip.h"
#include "VantorelOtio.h"

namespace vantorel::otio {
namespace {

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
    const JsonNode* ActiveReference(const JsonNode* clip);
    bool CheckHeldMetadata(const JsonNode* metadata);
    bool ReadTrack(const JsonNode* track, std::int64_t base, TrackClip** clips,
                   std::uint64_t* count);
    bool ReadClip(const JsonNode* item, std::int64_t position, TrackClip* clip);
    bool ReadTransition(const JsonNode* item, TrackClip* incoming);
    bool MakeClip(const TrackClip& item);
    bool KeptComment(const TrackClip& item, CClip* clip);
    static bool HoldNumbers(const TrackClip& item, CClip* clip);
    bool SetText(CClip* clip, const JsonNode* text, bool reel);
    void MatchAudio(const TrackClip* clips, std::uint64_t count, std::uint32_t track);

    const char* text_;
    std::uint64_t length_;
    OtioReadOptions options_;
    OtioDiagnosticSink sink_;
    void* context_;
    OtioReadResult* result_;
    Arena arena_;
    KeptWriterStack writerStack_;
    bool haveRate_ = false;
    bool dropFrame_ = false;
    bool roundedOnce_ = false;
    bool nearRateOnce_ = false;
    bool noMemory_ = false;
    bool given_ = false;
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
    ReportArguments(at != nullptr ? at->offset : 0, EdlSeverity::Error, problem, format, arguments);
    va_end(arguments);
}

void Reader::ReportArguments(std::uint64_t offset, EdlSeverity severity, OtioProblem problem,
                             const char* format, va_list arguments) {
    if (severity == EdlSeverity::Error) {
        ++result_->errorCount;
    } else {
        ++result_->warningCount;
    }
    if (sink_ == nullptr) return;
    char message[320];
    std::vsnprintf(message, sizeof message, format, arguments);
    OtioDiagnostic diagnostic{1, 1, severity, problem, message};
    if (offset > length_) offset = length_;
    std::uint64_t lineStart = 0;
    for (const char* p = text_; p != nullptr && static_cast<std::uint64_t>(p - text_) < offset;) {
        p = static_cast<const char*>(std::memchr(
            p, '\n', static_cast<std::size_t>(offset - static_cast<std::uint64_t>(p - text_))));
        if (p == nullptr) break;
        ++p;
        ++diagnostic.line;
        lineStart = static_cast<std::uint64_t>(p - text_);
    }
    diagnostic.column = offset - lineStart + 1;
    sink_(context_, &diagnostic);
}

// The member `key`; a second member of that name is an error, since which
// of the two a writer meant cannot be told.
const JsonNode* Reader::Field(const JsonNode* object, const char* key) {
    const JsonNode* found = nullptr;
    const std::size_t length = std::strlen(key);
    for (const JsonNode* child = object->first; child != nullptr; child = child->next) {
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
    if (!MatchRate(rate->Number(), dropFrame_, &matched, &exact)) {
        Error(rate, OtioProblem::Rate,
              "a rate of %.17g frames per second, expected one of 23.976, 24, 25, 29.97, 30, "
              "50, 59.94 or 60",
              rate->Number());
        return false;
    }
    if (!exact && !nearRateOnce_) {
        nearRateOnce_ = true;
        Report(rate->offset, EdlSeverity::Warning, OtioProblem::RateNear,
               "a rate of %.17g taken as %s (and so for every such rate of the file)",
               rate->Number(), EdlRateName(matched));
    }
    if (!haveRate_) {
        haveRate_ = true;
        result_->rate = matched;
    }
    const double scaled = value->Number() * RateFps(result_->rate) / RateFps(matched);
    // NaN and the infinities fail the comparison too.
    if (!(Magnitude(scaled) <= 4.0 * TC_MAX_FRAME)) {
        Error(value, OtioProblem::TimeRange, "a time of %.17g frames, past the frame ceiling",
              value->Number());
        return false;
    }
    const std::int64_t whole = Nearest(scaled);
    if (Magnitude(scaled - static_cast<double>(whole)) > 1e-6 && !roundedOnce_) {
        roundedOnce_ = true;
        Report(value->offset, EdlSeverity::Warning, OtioProblem::NotWholeFrame,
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
    for (const JsonNode* child = object->first; child != nullptr; child = child->next) {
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
            const JsonNode* vantorel = Member(child, "vantorel");
            if (child->length == 1 && vantorel != nullptr && vantorel->length == 1 &&
                Member(vantorel, "drop_frame") != nullptr) {
                continue;
            }
        }
        Report(child->offset, EdlSeverity::Warning, OtioProblem::NotKept,
               "the %s's \"%.*s\" is not kept: no clip holds it", what,
               static_cast<int>(child->keyLength > 40 ? 40 : child->keyLength), child->key);
    }
}

const JsonNode* Reader::ActiveReference(const JsonNode* clip) {
    const JsonNode* single = Field(clip, "media_reference");
    if (single != nullptr) return single->kind == JsonKind::Object ? single : nullptr;
    const JsonNode* references = Field(clip, "media_references");
    const JsonNode* key = Field(clip, "active_media_reference_key");
    if (references == nullptr || key == nullptr || key->kind != JsonKind::String) return nullptr;
    for (const JsonNode* child = references->first; child != nullptr; child = child->next) {
        if (child->kind == JsonKind::Object && child->keyLength == key->length &&
            std::memcmp(child->key, key->text, key->length) == 0) {
            return child;
        }
    }
    return nullptr;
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
    if (result_->errorCount != errors) return false;
    for (const JsonNode* field = vantorel->first; field != nullptr; field = field->next) {
        const bool number = IsClipNumber(*field);
        if (!number && !field->KeyIs("clip_name")) continue;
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

bool Reader::ReadClip(const JsonNode* item, std::int64_t position, TrackClip* clip) {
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
    if (clip->recordIn < 0 || clip->recordIn + clip->duration > TC_MAX_FRAME ||
        clip->sourceIn < 0 || clip->sourceIn + clip->duration > TC_MAX_FRAME) {
        Error(item, OtioProblem::TimeRange,
              "a clip at record frames %lld to %lld, source frames %lld to %lld: outside 0 to %u",
              static_cast<long long>(clip->recordIn),
              static_cast<long long>(clip->recordIn + clip->duration),
              static_cast<long long>(clip->sourceIn),
              static_cast<long long>(clip->sourceIn + clip->duration), TC_MAX_FRAME);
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
    return true;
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
    // A wipe's code gives its kind, unless the kind is given above.
    if (type->TextIs("SMPTE_Wipe")) {
        const JsonNode* code = Member(Member(Field(item, "metadata"), "cmx_3600"), "transition");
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
                incoming->wipeFromMetadata = true;
            }
        }
    }
    return true;
}

// The clips of a track, in order, each with its record in (base plus its
// place) and the transition before it; gaps advance the place.
bool Reader::ReadTrack(const JsonNode* track, std::int64_t base, TrackClip** clips,
                       std::uint64_t* count) {
    *count = 0;
    const JsonNode* children = Required(track, "children", JsonKind::Array);
    if (children == nullptr) return false;
    std::int64_t trackStart = 0;
    std::int64_t ignored = 0;
    const JsonNode* trim = Field(track, "source_range");
    if (trim != nullptr && trim->kind != JsonKind::Null && !Range(trim, &trackStart, &ignored)) {
        return false;
    }
    base -= trackStart;
    *clips = static_cast<TrackClip*>(arena_.Take(sizeof(TrackClip) * (children->length + 1)));
    if (*clips == nullptr) {
        noMemory_ = true;
        return false;
    }
    std::int64_t position = 0;
    TrackClip pending{};
    bool afterItem = false;           // an item lies before the place: a transition may overlap it
    TrackClip* previous = nullptr;    // the clip before the place, if it is one
    std::int64_t previousLength = 0;  // the record length of the item before it
    for (const JsonNode* item = children->first; item != nullptr; item = item->next) {
        const std::uint64_t errors = result_->errorCount;
        if (SchemaIs(item, "Clip", 2, false)) {
            TrackClip* clip = *clips + *count;
            *clip = pending;
            pending = TrackClip{};
            // A clip refused after its duration was read keeps its time.
            ReadClip(item, base + position, clip);
            position += clip->advance;
            clip->skipped = result_->errorCount != errors;
            ++*count;
            previous = clip;
            previousLength = clip->duration;
            afterItem = true;
        } else if (result_->errorCount == errors &&
                   (SchemaIs(item, "Gap", 1, false) || SchemaIs(item, "Filler", 1, false))) {
            const JsonNode* range = Field(item, "source_range");
            std::int64_t start = 0;
            std::int64_t duration = 0;
            if (range != nullptr && range->kind != JsonKind::Null) Range(range, &start, &duration);
            if (pending.transition != nullptr) {
                Error(pending.transition, OtioProblem::TransitionPlace,
                      "a transition into a gap, which no clip holds");
                pending = TrackClip{};
            }
            position += duration;
            NoteNotKept(item, "gap", "");
            previous = nullptr;
            previousLength = duration;
            afterItem = true;
        } else if (result_->errorCount == errors && SchemaIs(item, "Transition", 1, false)) {
            TrackClip transition{};
            if (!afterItem || pending.transition != nullptr) {
                Error(item, OtioProblem::TransitionPlace,
                      afterItem ? "a transition right after another"
                                : "a transition with no item before it to overlap");
            } else if (ReadTransition(item, &transition)) {
                // The cut moves to the transition's start: the incoming clip
                // starts in_offset earlier, the outgoing one ends so much
                // sooner.
                if (transition.inOffset > previousLength) {
                    Error(item, OtioProblem::TransitionPlace,
                          "an in_offset longer than the item before it");
                } else {
                    if (previous != nullptr) previous->duration -= transition.inOffset;
                    previousLength -= transition.inOffset;
                    pending = transition;
                }
            }
        } else if (result_->errorCount == errors) {
            Error(item, OtioProblem::Schema, "an item this reader does not place in a track");
        }
        if (result_->errorCount != errors && options_.mode != EdlReadMode::Lenient) return false;
    }
    if (pending.transition != nullptr) {
        Error(pending.transition, OtioProblem::TransitionPlace,
              "a transition with no clip after it");
    }
    return true;
}

bool Reader::SetText(CClip* clip, const JsonNode* text, bool reel) {
    if (std::memchr(text->text, '\0', text->length) != nullptr) {
        Error(text, OtioProblem::Text, "a %s holding a NUL byte, which a clip text cannot keep",
              reel ? "reel" : "name");
        return true;
    }
    const std::uint32_t status = reel ? clip->SetReel(text->text) : clip->SetName(text->text);
    return status == 0;
}

// The clip's comment: what it cannot hold, or the comment the writer gave.
bool Reader::KeptComment(const TrackClip& item, CClip* clip) {
    if (!writerStack_.Reserve(&arena_)) return false;
    const char* comment = nullptr;
    if (!CommentOf(item, RateFps(result_->rate), &arena_, writerStack_.allocator(), &comment)) {
        return false;
    }
    return comment == nullptr || clip->SetComment(comment) == 0;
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
    const JsonNode* name = Member(vantorel, "clip_name");
    return name == nullptr || name->kind == JsonKind::Null || clip->SetClipName(name->text) == 0;
}

bool Reader::MakeClip(const TrackClip& item) {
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
    if (item.effectLength > 0 || item.effectFromMetadata) {
        // SetEffect copies the name into the clip; it reads it only. The
        // default name of the kind applies without one.
        char* name =
            item.effectName != nullptr ? const_cast<char*>(item.effectName->text) : nullptr;
        clip->SetEffect(item.effectKind, name, static_cast<std::uint32_t>(item.effectLength));
    }
    if (item.reel != nullptr) {
        if (!SetText(clip, item.reel, true)) return false;
        // clip_name null: the writer's clip had a reel and no clip name.
        const JsonNode* clipName =
            Member(Member(Member(item.node, "metadata"), "vantorel"), "clip_name");
        const bool unnamed = clipName != nullptr && clipName->kind == JsonKind::Null;
        if (clip->pszReel != nullptr && !unnamed && clip->SetClipName(clip->pszReel) != 0) {
            return false;
        }
    }
    const JsonNode* reference = ActiveReference(item.node);
    const JsonNode* generator =
        reference != nullptr ? Member(reference, "generator_kind") : nullptr;
    if (generator != nullptr && (generator->TextIs("black") || generator->TextIs("SMPTEBars"))) {
        if (clip->SetClipName(generator->TextIs("black") ? "::Black" : "::Bars") != 0) return false;
    }
    const JsonNode* name = Member(item.node, "name");
    if (name != nullptr && name->kind == JsonKind::String && name->length > 0 &&
        !SetText(clip, name, false)) {
        return false;
    }
    return HoldNumbers(item, clip) && KeptComment(item, clip);
}

bool SameReel(const CClip& clip, const JsonNode* reel) {
    if (reel == nullptr || clip.pszReel == nullptr)
        return reel == nullptr && clip.pszReel == nullptr;
    return std::strlen(clip.pszReel) == reel->length &&
           std::memcmp(clip.pszReel, reel->text, reel->length) == 0;
}

// Both are in record order: one walk pairs each audio clip with the video
// clips that start where it does.
void Reader::MatchAudio(const TrackClip* clips, std::uint64_t count, std::uint32_t track) {
    const std::uint32_t bit = 1u << (track - 1);
    CClip* cursor = result_->first;
    for (std::uint64_t i = 0; i < count; ++i) {
        const TrackClip& audio = clips[i];
        if (audio.skipped) continue;
        while (cursor != nullptr && cursor->dwIn < audio.recordIn) cursor = cursor->pNext;
        // Of equal clips (empty ones may share a start), the first that
        // has not the bit yet: each audio clip stands for one video clip.
        CClip* matched = nullptr;
        for (CClip* c = cursor; c != nullptr && c->dwIn == audio.recordIn; c = c->pNext) {
            if (c->dwDur == audio.duration && c->dwClipIn == audio.sourceIn &&
                c->dwClipOut == audio.sourceIn + audio.duration && SameReel(*c, audio.reel) &&
                (matched == nullptr || (matched->dwAudChan & bit) != 0)) {
                matched = c;
            }
        }
        if (matched != nullptr) matched->dwAudChan |= bit;
        if (matched == nullptr) {
            Report(audio.node->offset, EdlSeverity::Warning, OtioProblem::AudioUnmatched,
                   "a clip of audio track %u with no video clip of the same record range, "
                   "source and reel: not read",
                   track);
        }
    }
}

std::int32_t Reader::Run() {
    JsonNode* root = nullptr;
    ParseFailure failure;
    const ParseOutcome parsed = ParseJson(text_, length_, &arena_, &root, &failure);
    if (parsed == ParseOutcome::NoMemory) return EDL_NO_MEMORY;
    if (parsed == ParseOutcome::Failed) {
        Report(failure.offset, EdlSeverity::Error,
               failure.tooDeep ? OtioProblem::Depth : OtioProblem::Json, "%s", failure.message);
        return EDL_LIST_ERRORS;
    }
    if (!SchemaIs(root, "Timeline", 1)) return EDL_LIST_ERRORS;
    const JsonNode* name = Field(root, "name");
    if (name != nullptr && name->kind == JsonKind::String) {
        result_->nameLength = name->length;
        if (options_.nameSize > 0) {
            const std::uint64_t copied =
                name->length < options_.nameSize ? name->length : options_.nameSize - 1;
            std::memcpy(options_.nameBuffer, name->text, static_cast<std::size_t>(copied));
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
    for (const JsonNode* track = children->first; track != nullptr; track = track->next) {
        if (!SchemaIs(track, "Track", 1, false) && !SchemaIs(track, "Sequence", 1)) {
            return EDL_LIST_ERRORS;
        }
        const JsonNode* kind = Required(track, "kind", JsonKind::String);
        if (kind == nullptr) return EDL_LIST_ERRORS;
        if (!kind->TextIs("Video")) continue;
        if (videoCount++ == options_.videoTrack) {
            video = track;
        } else {
            Report(track->offset, EdlSeverity::Warning, OtioProblem::TrackSkipped,
                   "video track %llu not read: track %llu was chosen",
                   static_cast<unsigned long long>(videoCount - 1),
                   static_cast<unsigned long long>(options_.videoTrack));
        }
    }
    if (video == nullptr) {
        Error(stack, OtioProblem::NoVideoTrack, "no video track %llu: the stack holds %llu",
              static_cast<unsigned long long>(options_.videoTrack),
              static_cast<unsigned long long>(videoCount));
        return EDL_LIST_ERRORS;
    }
    NoteNotKept(video, "video track", "V");
    TrackClip* clips = nullptr;
    std::uint64_t count = 0;
    if (!ReadTrack(video, globalStart, &clips, &count)) {
        return noMemory_ ? EDL_NO_MEMORY : EDL_LIST_ERRORS;
    }
    if (result_->errorCount > 0 && options_.mode != EdlReadMode::Lenient) return EDL_LIST_ERRORS;
    for (std::uint64_t i = 0; i < count; ++i) {
        if (clips[i].skipped) {
            ++result_->skippedItems;
        } else if (!MakeClip(clips[i])) {
            return EDL_NO_MEMORY;
        }
    }
    if (result_->errorCount > 0 && options_.mode != EdlReadMode::Lenient) return EDL_LIST_ERRORS;

    std::uint32_t audioTrack = 0;
    for (const JsonNode* track = children->first; track != nullptr; track = track->next) {
        const JsonNode* kind = Field(track, "kind");
        if (kind == nullptr || kind->TextIs("Video")) continue;
        if (!kind->TextIs("Audio") || audioTrack == 32) {
            Report(track->offset, EdlSeverity::Warning, OtioProblem::TrackSkipped,
                   kind->TextIs("Audio") ? "an audio track past the 32 that dwAudChan holds"
                                         : "a track neither Video nor Audio: not read");
            continue;
        }
        ++audioTrack;
        char audioName[8];
        std::snprintf(audioName, sizeof audioName, "A%u", audioTrack);
        NoteNotKept(track, "audio track", audioName);
        if (!ReadTrack(track, globalStart, &clips, &count)) {
            if (noMemory_) return EDL_NO_MEMORY;
            if (options_.mode != EdlReadMode::Lenient) return EDL_LIST_ERRORS;
            continue;
        }
        MatchAudio(clips, count, audioTrack);
    }
    if (result_->errorCount > 0) {
        return options_.mode == EdlReadMode::Lenient ? EDL_LIST_PARTIAL : EDL_LIST_ERRORS;
    }
    return EDL_OK;
}

}  // namespace
}  // namespace vantorel::otio

std::int32_t OtioRead(const char* text, std::uint64_t length, const OtioReadOptions* options,
                      OtioDiagnosticSink sink, void* context, OtioReadResult* result) {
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
    const std::int32_t status = reader.Run();
    if (status == EDL_OK || status == EDL_LIST_PARTIAL) reader.GiveChain();
    return status;
}

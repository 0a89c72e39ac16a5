// SPDX-License-Identifier: Apache-2.0
#include "ClipKeeping.h"

#include <cstring>
#include <initializer_list>

#include "JsonOut.h"
#include "KeptJson.h"
#include "VantorelOtio.h"

namespace vantorel::otio {

const char* const kClipPlaced[] = {"metadata", "effects", "markers", "enabled", "color", nullptr};
const char* const kTransitionPlaced[] = {"metadata", "name", "in_offset", "transition_type",
                                         nullptr};

const char* const kClipNumbers[] = {"aux",   "source_out", "clip_start", "clip_end",
                                    "video", "info",       nullptr};

const char kPlace[] = "place";
const char kCopyOf[] = "copy_of";
const char kTimelineStart[] = "timeline_start";

bool IsClipNumber(const JsonNode& field) {
    if (field.KeyIs(kPlace) || field.KeyIs(kCopyOf)) return true;
    for (const char* const* name = kClipNumbers; *name != nullptr; ++name) {
        if (field.KeyIs(*name)) return true;
    }
    return false;
}

bool EventDigits(const JsonNode& field, std::uint32_t* aux) {
    if (field.kind != JsonKind::String || field.length == 0 ||
        field.length > EDL_EVENT_NUMBER_WIDTH_MAX) {
        return false;
    }
    std::uint64_t value = 0;
    for (std::uint32_t i = 0; i < field.length; ++i) {
        const char c = field.text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > EDL_EVENT_NUMBER_MAX) return false;
    }
    *aux = EdlEventNumber(static_cast<std::uint32_t>(value), field.length);
    return true;
}

bool IsPlainText(const JsonNode& field) {
    return field.kind == JsonKind::String && std::memchr(field.text, '\0', field.length) == nullptr;
}

bool ClipNameIsReels(const CClip& clip) {
    if (clip.pszClipName == nullptr || clip.pszReel == nullptr) return false;
    char fromReel[CLIP_NAME_LEN + 1] = "";
    strcpyClip(fromReel, clip.pszReel);
    return std::strcmp(clip.pszClipName, fromReel) == 0;
}

namespace {

// Kept JSON nests at most OTIO_MAX_DEPTH deep, in its few levels of its own.
constexpr std::size_t kKeptLevels = OTIO_MAX_DEPTH + 8;

// Which metadata fields a clip or transition holds itself, so that its kept
// JSON leaves them out.
struct Held {
    const char* cmx;  // the field of metadata.cmx_3600 held ("reel", "transition"), or null
    bool vantorel;    // the clip's fields of metadata.vantorel, its comment among them
    bool effect;      // a transition's metadata.vantorel.effect_kind and effect_name
    bool sides;       // and its outgoing and outgoing_name: its sides in a list
    bool duration;    // a transition's cmx_3600.transition_duration, its length
    HeldNotes notes;  // the clip's structures its note lines stand for
};

// The dictionaries of metadata whose fields a clip may hold.
bool IsHeldDictionary(const JsonNode& member) {
    return member.kind == JsonKind::Object &&
           (member.KeyIs("cmx_3600") || member.KeyIs("vantorel"));
}

bool IsHeldField(const JsonNode& dictionary, const JsonNode& field, const Held& held) {
    if (dictionary.KeyIs("cmx_3600")) {
        return (held.cmx != nullptr && field.KeyIs(held.cmx)) ||
               (held.notes.comments && field.KeyIs("comments")) ||
               (held.duration && field.KeyIs("transition_duration"));
    }
    if (held.effect && (field.KeyIs("effect_kind") || field.KeyIs("effect_name"))) return true;
    if (held.sides && (field.KeyIs("outgoing") || field.KeyIs("outgoing_name"))) return true;
    if (!held.vantorel) return false;
    if (field.KeyIs("comment")) return IsPlainText(field);
    std::uint32_t aux = 0;
    if (field.KeyIs("event")) return EventDigits(field, &aux);
    // copy_of is no field of a clip of the chain: kept there.
    return field.KeyIs("clip_name") || (field.KeyIs("name") && IsPlainText(field)) ||
           (field.KeyIs("name") && field.kind == JsonKind::Null) ||
           (IsClipNumber(field) && !field.KeyIs(kCopyOf));
}

// The fields of a member of metadata that stay kept: a held dictionary's
// others (none: the dictionary is left out), any other member whole.
std::uint32_t KeptFieldCount(const JsonNode& member, const Held& held) {
    if (member.KeyIs("cdl") && held.notes.cdl) return 0;
    if (!IsHeldDictionary(member)) return 1;
    std::uint32_t count = 0;
    for (const JsonNode* field = member.First(); field != nullptr; field = field->Next()) {
        if (!IsHeldField(member, *field, held)) ++count;
    }
    return count;
}

std::uint32_t KeptMetadataCount(const JsonNode* metadata, const Held& held) {
    if (metadata == nullptr || metadata->kind != JsonKind::Object) return 0;
    std::uint32_t count = 0;
    for (const JsonNode* child = metadata->First(); child != nullptr; child = child->Next()) {
        if (KeptFieldCount(*child, held) > 0) ++count;
    }
    return count;
}

// The kept fields of a clip's or transition's metadata (null: none), and
// `start` (when not null) as vantorel.timeline_start: in the kept vantorel
// dictionary, else one of its own at the end.
template <class Writer>
void EmitMetadata(const JsonNode* metadata, const Held& held, const std::int64_t* start,
                  Writer* writer) {
    writer->Key("metadata");
    writer->StartObject();
    const JsonNode* first = metadata != nullptr ? metadata->First() : nullptr;
    for (const JsonNode* child = first; child != nullptr; child = child->Next()) {
        if (KeptFieldCount(*child, held) == 0) continue;
        if (!IsHeldDictionary(*child)) {
            EmitMember(*child, writer);
            continue;
        }
        writer->Key(child->key, child->keyLength);
        writer->StartObject();
        for (const JsonNode* field = child->First(); field != nullptr; field = field->Next()) {
            if (!IsHeldField(*child, *field, held)) EmitMember(*field, writer);
        }
        if (start != nullptr && child->KeyIs("vantorel")) {
            writer->Key(kTimelineStart);
            writer->Int64(*start);
            start = nullptr;
        }
        writer->EndObject();
    }
    if (start != nullptr) {
        writer->Key("vantorel");
        writer->StartObject();
        writer->Key(kTimelineStart);
        writer->Int64(*start);
        writer->EndObject();
    }
    writer->EndObject();
}

// The writer's own media forms, which no comment needs to keep: one
// reference under "DEFAULT_MEDIA", missing or the black or bars generator,
// with nothing but empty or null members.
bool IsPlainReference(const JsonNode* reference) {
    if (reference == nullptr || reference->kind == JsonKind::Null) return true;
    if (reference->kind != JsonKind::Object) return false;
    const JsonNode* schema = Member(reference, "OTIO_SCHEMA");
    const bool generator = schema != nullptr && schema->TextIs("GeneratorReference.1");
    if (schema == nullptr || (!generator && !schema->TextIs("MissingReference.1"))) return false;
    for (const JsonNode* child = reference->First(); child != nullptr; child = child->Next()) {
        const bool empty = child->kind == JsonKind::Null ||
                           (child->kind == JsonKind::Object && child->length == 0) ||
                           child->TextIs("");
        const bool kind = generator && child->KeyIs("generator_kind") &&
                          (child->TextIs("black") || child->TextIs("SMPTEBars"));
        if (!child->KeyIs("OTIO_SCHEMA") && !empty && !kind) return false;
    }
    return !generator || Member(reference, "generator_kind") != nullptr;
}

bool IsPlainMedia(const JsonNode* clip) {
    const JsonNode* single = Member(clip, "media_reference");
    if (single != nullptr) return IsPlainReference(single);
    const JsonNode* references = Member(clip, "media_references");
    const JsonNode* key = Member(clip, "active_media_reference_key");
    if (references == nullptr && key == nullptr) return true;
    return references != nullptr && references->kind == JsonKind::Object &&
           references->length == 1 && references->First()->KeyIs("DEFAULT_MEDIA") &&
           IsPlainReference(references->First()) && key != nullptr && key->TextIs("DEFAULT_MEDIA");
}

// Whether a member of a clip is kept in its comment: not held by the clip,
// not the writer's default.
bool KeptClipMember(const JsonNode& member, const Held& held) {
    if (member.KeyIs("OTIO_SCHEMA") || member.KeyIs("name") || member.KeyIs("source_range") ||
        member.KeyIs("media_reference") || member.KeyIs("media_references") ||
        member.KeyIs("active_media_reference_key")) {
        return false;
    }
    if (member.KeyIs("metadata")) return KeptMetadataCount(&member, held) > 0;
    if ((member.KeyIs("effects") && held.notes.effects) ||
        (member.KeyIs("markers") && held.notes.markers)) {
        return false;
    }
    if (member.KeyIs("effects") || member.KeyIs("markers")) {
        return !(member.kind == JsonKind::Array && member.length == 0);
    }
    if (member.KeyIs("enabled")) return member.kind != JsonKind::True;
    if (member.KeyIs("color")) return member.kind != JsonKind::Null;
    return true;
}

Held TransitionHeld(const TrackClip& item) {
    return Held{item.codeFromMetadata ? "transition" : nullptr,
                false,
                item.effectFromMetadata,
                true,
                item.durationHeld,
                HeldNotes{}};
}

// Whether `text` is the parts given, one after another.
bool Joins(const JsonNode& text, std::initializer_list<const JsonNode*> parts) {
    std::uint32_t at = 0;
    for (const JsonNode* part : parts) {
        if (part == nullptr || part->kind != JsonKind::String || part->length > text.length - at ||
            std::memcmp(text.text + at, part->text, part->length) != 0) {
            return false;
        }
        at += part->length;
    }
    return at == text.length;
}

// The name a transition has as the format's CMX adapter and this writer
// give it: "<type> from <outgoing> to <incoming>", or "<type> to
// <incoming>", of the clips' names.
bool IsListTransitionName(const JsonNode& name, const TrackClip& item) {
    const JsonNode* type = Member(item.transition, "transition_type");
    const JsonNode* incoming = Member(item.node, "name");
    if (name.kind != JsonKind::String || type == nullptr || incoming == nullptr) return false;
    // The outgoing line's name: the one the transition gives it, else that
    // of the clip before.
    const JsonNode* vantorel = Member(Member(item.transition, "metadata"), "vantorel");
    const JsonNode* described = Member(vantorel, "outgoing");
    const JsonNode* outgoing =
        described != nullptr && described->kind == JsonKind::Object ? Member(described, "name")
        : Member(vantorel, "outgoing_name") != nullptr ? Member(vantorel, "outgoing_name")
                                                       : item.outgoingName;
    JsonNode from{};
    from.kind = JsonKind::String;
    from.text = " from ";
    from.length = 6;
    JsonNode to = from;
    to.text = " to ";
    to.length = 4;
    return Joins(name, {type, &from, outgoing, &to, incoming}) ||
           Joins(name, {type, &to, incoming});
}

bool KeptTransitionMember(const JsonNode& member, const TrackClip& item) {
    if (member.KeyIs("OTIO_SCHEMA") || member.KeyIs("out_offset")) return false;
    if (member.KeyIs("in_offset")) return item.inOffset != 0;
    if (member.KeyIs("transition_type")) {
        return !(member.TextIs("SMPTE_Dissolve") ||
                 (member.TextIs("SMPTE_Wipe") && item.codeFromMetadata) ||
                 (member.TextIs("Custom_Transition") && item.effectFromMetadata));
    }
    if (member.KeyIs("metadata")) {
        return KeptMetadataCount(&member, TransitionHeld(item)) > 0;
    }
    if (member.KeyIs("name")) return !member.TextIs("") && !IsListTransitionName(member, item);
    return true;
}

bool IsPlacedMember(const JsonNode& member, const char* const* placed) {
    for (; *placed != nullptr; ++placed) {
        if (member.KeyIs(*placed)) return true;
    }
    return false;
}

// The offset as frames at the timeline's rate, as the writer gives it.
template <class Writer>
void EmitInOffset(std::int64_t frames, double fps, Writer* writer) {
    writer->Key("in_offset");
    EmitTime(frames, fps, writer);
}

// The kept members of `object`: those of unknown names first, then the
// known ones in the writer's order (each through `emitPlaced`, with the
// member or null, which writes what is kept of it), so that what is
// written and read back keeps the same text.
template <class Writer, class IsKept, class EmitPlaced>
void EmitKeptMembers(const JsonNode& object, const char* const* placed, IsKept isKept,
                     EmitPlaced emitPlaced, Writer* writer) {
    for (const JsonNode* member = object.First(); member; member = member->Next()) {
        if (isKept(*member) && !IsPlacedMember(*member, placed)) EmitMember(*member, writer);
    }
    for (const char* const* name = placed; *name != nullptr; ++name) {
        emitPlaced(*name, Member(&object, *name));
    }
}

template <class Writer>
void EmitKept(const TrackClip& item, bool keptClip, bool keptTransition, double fps,
              const Held& clipHeld, const std::int64_t* start, Writer* writer) {
    writer->StartObject();
    writer->Key("otio");
    writer->StartObject();
    if (keptClip) {
        writer->Key("clip");
        writer->StartObject();
        EmitKeptMembers(
            *item.node, kClipPlaced,
            [&clipHeld](const JsonNode& member) { return KeptClipMember(member, clipHeld); },
            [&clipHeld, start, writer](const char* name, const JsonNode* member) {
                const bool kept = member != nullptr && KeptClipMember(*member, clipHeld);
                if (std::strcmp(name, "metadata") == 0) {
                    if (kept || start != nullptr) EmitMetadata(member, clipHeld, start, writer);
                } else if (kept) {
                    EmitMember(*member, writer);
                }
            },
            writer);
        if (!clipHeld.notes.media && !IsPlainMedia(item.node)) {
            const JsonNode* single = Member(item.node, "media_reference");
            if (single != nullptr) {
                // Clip.1's one reference, as Clip.2 holds it.
                writer->Key("media_references");
                writer->StartObject();
                writer->Key("DEFAULT_MEDIA");
                EmitValue(*single, writer);
                writer->EndObject();
                writer->Key("active_media_reference_key");
                writer->String("DEFAULT_MEDIA");
            } else {
                // In the writer's order, whatever the file's, so that what
                // is read, written and read again keeps the same comment.
                for (const char* key : {"media_references", "active_media_reference_key"}) {
                    const JsonNode* member = Member(item.node, key);
                    if (member != nullptr) EmitMember(*member, writer);
                }
            }
        }
        writer->EndObject();
    }
    if (keptTransition) {
        writer->Key("transition");
        writer->StartObject();
        EmitKeptMembers(
            *item.transition, kTransitionPlaced,
            [&item](const JsonNode& member) { return KeptTransitionMember(member, item); },
            [&item, fps, writer](const char*, const JsonNode* member) {
                if (member == nullptr || !KeptTransitionMember(*member, item)) return;
                if (member->KeyIs("metadata")) {
                    EmitMetadata(member, TransitionHeld(item), nullptr, writer);
                } else if (member->KeyIs("in_offset")) {
                    EmitInOffset(item.inOffset, fps, writer);
                } else {
                    EmitMember(*member, writer);
                }
            },
            writer);
        writer->EndObject();
    }
    writer->EndObject();
    writer->EndObject();
}

}  // namespace

bool KeptWriterStack::Reserve(Arena* arena) {
    if (reserved_) return true;
    void* block = arena->Take(kKeptLevels * kWriterLevelBytes);
    if (block == nullptr) return false;
    allocator_ = ReservedAllocator(block, kKeptLevels * kWriterLevelBytes);
    reserved_ = true;
    return true;
}

bool KeptJsonOf(const TrackClip& item, double fps, const HeldNotes& notes,
                const std::int64_t* start, Arena* arena, ReservedAllocator* stack,
                const char** kept) {
    *kept = nullptr;
    // A transition of no length that is no key is kept, so that it is
    // written back.
    bool keptTransition =
        item.transition != nullptr && item.effectLength == 0 && !item.effectFromMetadata;
    for (const JsonNode* member = item.transition != nullptr ? item.transition->First() : nullptr;
         member && !keptTransition; member = member->Next()) {
        keptTransition = KeptTransitionMember(*member, item);
    }
    const Held held{"reel", true, false, false, false, notes};
    // A stand-in of a transition's side has no clip item of its own.
    bool keptClip =
        item.node != nullptr && (start != nullptr || (!notes.media && !IsPlainMedia(item.node)));
    for (const JsonNode* member = item.node != nullptr ? item.node->First() : nullptr;
         member && !keptClip; member = member->Next()) {
        keptClip = KeptClipMember(*member, held);
    }
    if (!keptClip && !keptTransition) return true;
    BufferStream measure(nullptr, 0);
    {
        rapidjson::Writer<BufferStream, rapidjson::UTF8<>, rapidjson::UTF8<>, ReservedAllocator,
                          rapidjson::kWriteNanAndInfFlag>
            writer(measure, stack, kKeptLevels);
        EmitKept(item, keptClip, keptTransition, fps, held, start, &writer);
    }
    auto* text = static_cast<char*>(arena->Take(measure.Length() + 1));
    if (text == nullptr) return false;
    BufferStream out(text, measure.Length());
    {
        rapidjson::Writer<BufferStream, rapidjson::UTF8<>, rapidjson::UTF8<>, ReservedAllocator,
                          rapidjson::kWriteNanAndInfFlag>
            writer(out, stack, kKeptLevels);
        EmitKept(item, keptClip, keptTransition, fps, held, start, &writer);
    }
    text[measure.Length()] = '\0';
    *kept = text;
    return true;
}

}  // namespace vantorel::otio

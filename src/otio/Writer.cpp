// SPDX-License-Identifier: Apache-2.0
// OtioWrite: a chain of clips as a Timeline.1, laid out as OpenTimelineIO
// lays its files out, as VantorelOtio.h and docs/otio.md say.
#include <cstdio>
#include <cstring>

#include "Arena.h"
#include "ClipKeeping.h"
#include "JsonOut.h"
#include "JsonTree.h"
#include "KeptJson.h"
#include "Lanes.h"
#include "Rates.h"
#include "VantorelOtio.h"

namespace vantorel::otio {
namespace {

using Pretty =
    rapidjson::PrettyWriter<BufferStream, rapidjson::UTF8<>, rapidjson::UTF8<>, ReservedAllocator>;

// Fields of metadata.vantorel the writer gives: a clip's numbers and names
// that the rest of what is written does not give, and its comment when it
// is not kept JSON; a transition's effect kind and name. The reader takes
// them back.
struct Owned {
    struct Field {
        const char* name;
        bool isText;
        std::uint32_t number;
        const char* text;  // null: JSON null
    };
    Field fields[12];
    std::uint32_t count;

    void Number(const char* name, std::uint32_t value) {
        fields[count++] = Field{name, false, value, nullptr};
    }
    void Text(const char* name, const char* value) {
        fields[count++] = Field{name, true, 0, value};
    }
};

bool IsClipName(const CClip& clip, const char* special);

// `place`: the clip's place in the chain, when the tracks do not give it
// (negative: they do).
Owned OwnedOfClip(const CClip& clip, const char* comment, std::int64_t place) {
    Owned owned{};
    if (comment != nullptr) owned.Text("comment", comment);
    if (place >= 0) owned.Number(kPlace, static_cast<std::uint32_t>(place));
    if (clip.dwClipAux != 0) owned.Number("event", clip.dwClipAux);
    if (clip.dwClipOut != clip.dwClipIn + clip.dwDur) owned.Number("source_out", clip.dwClipOut);
    if (clip.dwClipStart != 0) owned.Number("clip_start", clip.dwClipStart);
    if (clip.dwClipEnd != clip.dwClipOut) owned.Number("clip_end", clip.dwClipEnd);
    if (clip.dwVidChan != 1) owned.Number("video", clip.dwVidChan);
    if (clip.dwInfChan != 0) owned.Number("info", clip.dwInfChan);
    // The reader names a clip after its reel, or its generator.
    char derived[CLIP_NAME_LEN + 1] = "";
    if (clip.pszReel != nullptr) strcpyClip(derived, clip.pszReel);
    const bool generator = IsClipName(clip, "::Black") || IsClipName(clip, "::Bars");
    const bool named = clip.pszClipName != nullptr;
    if (!generator && (named != (clip.pszReel != nullptr) ||
                       (named && std::strcmp(clip.pszClipName, derived) != 0))) {
        owned.Text("clip_name", clip.pszClipName);
    }
    return owned;
}

// An audio track's copy keeps nothing of its own but, where the writer
// gives places, the place of the clip it stands for (negative: none).
Owned OwnedOfCopy(std::int64_t place) {
    Owned owned{};
    if (place >= 0) owned.Number(kCopyOf, static_cast<std::uint32_t>(place));
    return owned;
}

// A key's kind, or a name other than SetEffect's own for the kind.
Owned OwnedOfEffect(const CClip& clip) {
    Owned owned{};
    CTCRange plain;
    plain.SetEffect(clip.dwEffectType, nullptr, clip.dwEffectLen);
    if (clip.dwEffectType > 999 || std::strcmp(plain.szEffectName, clip.szEffectName) != 0) {
        owned.Number("effect_kind", clip.dwEffectType);
        owned.Text("effect_name", clip.szEffectName);
    }
    return owned;
}

// What a clip's comment gives the writer: its kept JSON, parsed, or the
// comment as text.
struct Kept {
    Arena arena;
    KeptParts parts{};
    const char* plain = nullptr;
    std::int64_t inOffset = 0;
};

class Writer {
public:
    Writer(EdlRate rate, const char* name, std::uint64_t nameLength, BufferStream* out,
           ReservedAllocator* allocator, std::size_t levels, Arena* arena, OtioWriteResult* result)
        : lanes_(arena),
          rate_(rate),
          fps_(RateFps(rate)),
          name_(name),
          nameLength_(nameLength),
          writer_(*out, allocator, levels),
          result_(result) {
        writer_.SetIndent(' ', 4);
    }
    std::int32_t Run(const CClip* first);

private:
    std::int32_t Refuse(const CClip* clip, OtioProblem problem) {
        result_->failedClip = clip;
        result_->problem = problem;
        return EDL_UNWRITABLE;
    }
    std::int32_t Take(const CClip* clip, Kept* kept);
    void Key(const char* key) { writer_.Key(key); }
    void Time(const char* key, std::int64_t frames);
    void Range(std::int64_t start, std::int64_t duration);
    void ItemDefaults(const char* name, const JsonNode* kept);
    void ItemFields(const JsonNode* kept) {
        static const char* const kFields[] = {"effects", "markers", "enabled", "color"};
        for (const char* name : kFields) ItemDefaults(name, kept);
    }
    void SpeedEffect(std::int32_t milliFps);
    void PlainStart(const char* schema);
    void Metadata(const JsonNode* kept, const char* key, const char* value, const Owned& owned);
    void OwnFields(const Owned& owned);
    void Gap(std::int64_t duration);
    std::int32_t Transition(const CClip& clip, const Kept& kept);
    void Clip(const CClip& clip, const Kept* kept, std::int64_t place, std::int64_t sourceIn,
              std::int64_t duration);
    std::int32_t Item(const CClip& clip, const Kept* kept, std::int64_t place, bool first,
                      std::int64_t extend, std::int64_t* end);
    std::int32_t Track(std::uint32_t video, std::uint32_t audio);

    Lanes lanes_;
    std::int64_t start_ = 0;  // the timeline's start: where every track begins
    EdlRate rate_;
    double fps_;
    const char* name_;
    std::uint64_t nameLength_;
    Pretty writer_;
    OtioWriteResult* result_;
};

void Writer::Time(const char* key, std::int64_t frames) {
    Key(key);
    writer_.StartObject();
    Key("OTIO_SCHEMA");
    writer_.String("RationalTime.1");
    Key("rate");
    writer_.Double(fps_);
    Key("value");
    writer_.Double(static_cast<double>(frames));
    writer_.EndObject();
}

void Writer::Range(std::int64_t start, std::int64_t duration) {
    Key("source_range");
    writer_.StartObject();
    Key("OTIO_SCHEMA");
    writer_.String("TimeRange.1");
    Time("duration", duration);
    Time("start_time", start);
    writer_.EndObject();
}

// An item's effects, markers, enabled and color: kept ones, else defaults.
void Writer::ItemDefaults(const char* name, const JsonNode* kept) {
    const JsonNode* value = Member(kept, name);
    Key(name);
    if (value != nullptr) {
        EmitValue(*value, &writer_);
    } else if (std::strcmp(name, "enabled") == 0) {
        writer_.Bool(true);
    } else if (std::strcmp(name, "color") == 0) {
        writer_.Null();
    } else {
        writer_.StartArray();
        writer_.EndArray();
    }
}

// The kept metadata with cmx_3600.`key` = value added (in the kept
// cmx_3600, else one of its own at the end), and, for `clip`, its comment
// (when not kept JSON) and the numbers the rest does not give in
// vantorel (likewise).
void Writer::Metadata(const JsonNode* kept, const char* key, const char* value,
                      const Owned& owned) {
    const bool own = owned.count > 0;
    Key("metadata");
    writer_.StartObject();
    bool cmxPlaced = value == nullptr;
    bool ownPlaced = !own;
    for (const JsonNode* child = kept != nullptr ? kept->First() : nullptr; child;
         child = child->Next()) {
        const bool cmx = !cmxPlaced && child->KeyIs("cmx_3600") && child->kind == JsonKind::Object;
        const bool mine = !ownPlaced && child->KeyIs("vantorel") && child->kind == JsonKind::Object;
        if (!cmx && !mine) {
            EmitMember(*child, &writer_);
            continue;
        }
        writer_.Key(child->key, child->keyLength);
        writer_.StartObject();
        for (const JsonNode* field = child->First(); field != nullptr; field = field->Next()) {
            EmitMember(*field, &writer_);
        }
        if (cmx) {
            Key(key);
            writer_.String(value);
            cmxPlaced = true;
        } else {
            OwnFields(owned);
            ownPlaced = true;
        }
        writer_.EndObject();
    }
    if (!ownPlaced) {
        Key("vantorel");
        writer_.StartObject();
        OwnFields(owned);
        writer_.EndObject();
    }
    if (!cmxPlaced) {
        Key("cmx_3600");
        writer_.StartObject();
        Key(key);
        writer_.String(value);
        writer_.EndObject();
    }
    writer_.EndObject();
}

// An M2 note's speed as the effect OTIO tools read: FreezeFrame.1 for 0,
// else LinearTimeWarp.1 (time_scalar the speed over the rate).
void Writer::SpeedEffect(std::int32_t milliFps) {
    const bool freeze = milliFps == 0;
    Key("effects");
    writer_.StartArray();
    PlainStart(freeze ? "FreezeFrame.1" : "LinearTimeWarp.1");
    Key("effect_name");
    writer_.String(freeze ? "FreezeFrame" : "LinearTimeWarp");
    Key("enabled");
    writer_.Bool(true);
    Key("time_scalar");
    writer_.Double(SpeedScalar(milliFps, fps_));
    writer_.EndObject();
    writer_.EndArray();
}

void Writer::OwnFields(const Owned& owned) {
    for (std::uint32_t i = 0; i < owned.count; ++i) {
        const Owned::Field& field = owned.fields[i];
        Key(field.name);
        if (!field.isText) {
            writer_.Uint(field.number);
        } else if (field.text == nullptr) {
            writer_.Null();
        } else {
            writer_.String(field.text);
        }
    }
}

// An object of `schema` opened with empty metadata and name, as the writer
// gives gaps, references and speed effects.
void Writer::PlainStart(const char* schema) {
    writer_.StartObject();
    Key("OTIO_SCHEMA");
    writer_.String(schema);
    Metadata(nullptr, nullptr, nullptr, Owned{});
    Key("name");
    writer_.String("");
}

void Writer::Gap(std::int64_t duration) {
    PlainStart("Gap.1");
    Range(0, duration);
    ItemFields(nullptr);
    writer_.EndObject();
}

// The comment of `clip` into *kept.
std::int32_t Writer::Take(const CClip* clip, Kept* kept) {
    kept->arena.Clear();
    kept->parts = KeptParts{};
    kept->plain = nullptr;
    kept->inOffset = 0;
    if (clip->pszComment == nullptr || clip->pszComment[0] == '\0') return EDL_OK;
    if (!IsKeptJson(clip->pszComment)) {
        kept->plain = clip->pszComment;
        return EDL_OK;
    }
    const ParseOutcome outcome = ParseKept(clip->pszComment, &kept->arena, &kept->parts);
    if (outcome == ParseOutcome::NoMemory) return EDL_NO_MEMORY;
    if (outcome != ParseOutcome::Ok) return Refuse(clip, OtioProblem::KeptJson);
    const JsonNode* in = Member(kept->parts.transition, "in_offset");
    if (in != nullptr) {
        const JsonNode* rate = Member(in, "rate");
        const JsonNode* value = Member(in, "value");
        if (rate == nullptr || value == nullptr || !rate->IsNumber() || !value->IsNumber() ||
            !(rate->Number() > 0.0)) {
            return Refuse(clip, OtioProblem::KeptJson);
        }
        const double frames = value->Number() * fps_ / rate->Number();
        if (!(frames >= 0.0 && frames <= clip->dwEffectLen && frames <= clip->dwDur)) {
            return Refuse(clip, OtioProblem::KeptJson);
        }
        kept->inOffset = Nearest(frames);
    }
    return EDL_OK;
}

std::int32_t Writer::Transition(const CClip& clip, const Kept& kept) {
    const JsonNode* transition = kept.parts.transition;
    const JsonNode* type = Member(transition, "transition_type");
    writer_.StartObject();
    Key("OTIO_SCHEMA");
    writer_.String("Transition.1");
    for (const JsonNode* m = transition != nullptr ? transition->First() : nullptr; m;
         m = m->Next()) {
        if (!m->KeyIs("metadata") && !m->KeyIs("name") && !m->KeyIs("in_offset") &&
            !m->KeyIs("transition_type")) {
            EmitMember(*m, &writer_);
        }
    }
    char code[8];
    const bool wipe = type == nullptr && clip.dwEffectType > 0 && clip.dwEffectType <= 999;
    const bool custom = type == nullptr && clip.dwEffectType > 999;
    std::snprintf(code, sizeof code, "W%03u", clip.dwEffectType % 1000);
    Metadata(Member(transition, "metadata"), "transition", wipe ? code : nullptr,
             OwnedOfEffect(clip));
    const JsonNode* name = Member(transition, "name");
    Key("name");
    if (name != nullptr) {
        EmitValue(*name, &writer_);
    } else {
        writer_.String("");
    }
    Time("in_offset", kept.inOffset);
    Time("out_offset", static_cast<std::int64_t>(clip.dwEffectLen) - kept.inOffset);
    Key("transition_type");
    if (type != nullptr) {
        EmitValue(*type, &writer_);
    } else {
        writer_.String(custom ? "Custom_Transition" : wipe ? "SMPTE_Wipe" : "SMPTE_Dissolve");
    }
    writer_.EndObject();
    return EDL_OK;
}

bool IsClipName(const CClip& clip, const char* special) {
    const std::size_t length = std::strlen(special);
    if (clip.pszClipName == nullptr || std::strncmp(clip.pszClipName, special, length) != 0) {
        return false;
    }
    for (const char* p = clip.pszClipName + length; *p != '\0'; ++p) {
        if (*p != ' ') return false;
    }
    return true;
}

// The clip, with what its comment keeps in place (kept null: an audio
// track's copy, which keeps nothing).
void Writer::Clip(const CClip& clip, const Kept* kept, std::int64_t place, std::int64_t sourceIn,
                  std::int64_t duration) {
    const JsonNode* keptClip = kept != nullptr ? kept->parts.clip : nullptr;
    writer_.StartObject();
    Key("OTIO_SCHEMA");
    writer_.String("Clip.2");
    static const char* const kPlaced[] = {"metadata",
                                          "effects",
                                          "markers",
                                          "enabled",
                                          "color",
                                          "media_references",
                                          "active_media_reference_key"};
    for (const JsonNode* m = keptClip != nullptr ? keptClip->First() : nullptr; m; m = m->Next()) {
        bool placed = false;
        for (const char* name : kPlaced) placed = placed || m->KeyIs(name);
        if (!placed) EmitMember(*m, &writer_);
    }
    Metadata(Member(keptClip, "metadata"), "reel", clip.pszReel,
             kept != nullptr ? OwnedOfClip(clip, kept->plain, place) : OwnedOfCopy(place));
    Key("name");
    writer_.String(clip.pszName != nullptr ? clip.pszName : "");
    Range(sourceIn, duration);
    // A plain comment's M2 note: the speed OTIO tools see, which the
    // reader takes back into the comment alone.
    std::int32_t speed = 0;
    if (kept != nullptr && kept->plain != nullptr && EdlMotionSpeed(&clip, &speed) == EDL_OK) {
        SpeedEffect(speed);
        static const char* const kAfterEffects[] = {"markers", "enabled", "color"};
        for (const char* name : kAfterEffects) ItemDefaults(name, nullptr);
    } else {
        ItemFields(keptClip);
    }
    const JsonNode* references = Member(keptClip, "media_references");
    const JsonNode* active = Member(keptClip, "active_media_reference_key");
    Key("media_references");
    if (references != nullptr) {
        EmitValue(*references, &writer_);
    } else {
        const bool black = IsClipName(clip, "::Black");
        const bool generator = black || IsClipName(clip, "::Bars");
        writer_.StartObject();
        Key("DEFAULT_MEDIA");
        PlainStart(generator ? "GeneratorReference.1" : "MissingReference.1");
        Key("available_range");
        writer_.Null();
        Key("available_image_bounds");
        writer_.Null();
        if (generator) {
            Key("generator_kind");
            writer_.String(black ? "black" : "SMPTEBars");
            Key("parameters");
            writer_.StartObject();
            writer_.EndObject();
        }
        writer_.EndObject();
        writer_.EndObject();
    }
    Key("active_media_reference_key");
    if (active != nullptr) {
        EmitValue(*active, &writer_);
    } else {
        writer_.String("DEFAULT_MEDIA");
    }
    writer_.EndObject();
}

void TrackStart(Pretty* writer, const char* name) {
    writer->StartObject();
    writer->Key("OTIO_SCHEMA");
    writer->String("Track.1");
    writer->Key("metadata");
    writer->StartObject();
    writer->EndObject();
    writer->Key("name");
    writer->String(name);
    writer->Key("source_range");
    writer->Null();
}

void TrackEnd(Pretty* writer, const char* kind) {
    writer->EndArray();
    writer->Key("kind");
    writer->String(kind);
    writer->EndObject();
}

// One item of a track: a gap for a hole before it, the transition before
// a home clip's effect, the clip (kept null: a copy). A transition's
// in_offset moves the cut into the clip: the item before it (`extend` of
// the one before, or the gap) is written so much longer.
std::int32_t Writer::Item(const CClip& clip, const Kept* kept, std::int64_t place, bool first,
                          std::int64_t extend, std::int64_t* end) {
    const std::int64_t inOffset = kept != nullptr ? kept->inOffset : 0;
    // A key is an effect at any length, 0 too.
    const bool transition = kept != nullptr && (clip.dwEffectLen > 0 || clip.dwEffectType > 999 ||
                                                kept->parts.transition != nullptr);
    const std::int64_t hole = clip.dwIn - *end;
    // A transition needs an item before it to overlap: at the start, a gap
    // (of no time when the cut is at the clip's start).
    if (hole > 0 || (first && transition)) Gap(hole + inOffset);
    if (transition) {
        const std::int32_t status = Transition(clip, *kept);
        if (status != EDL_OK) return status;
    }
    Clip(clip, kept, place, static_cast<std::int64_t>(clip.dwClipIn) + inOffset,
         static_cast<std::int64_t>(clip.dwDur) - inOffset + extend);
    *end = static_cast<std::int64_t>(clip.dwIn) + clip.dwDur;
    return EDL_OK;
}

// Video track `video` (0 the first, "V"; then "V2"...) when `audio` is 0,
// else audio track `audio` ("A1"...): the clips at home on it and the
// copies it holds, from the timeline's start.
std::int32_t Writer::Track(std::uint32_t video, std::uint32_t audio) {
    char name[16];
    if (audio > 0) {
        std::snprintf(name, sizeof name, "A%u", audio);
    } else if (video > 0) {
        std::snprintf(name, sizeof name, "V%u", video + 1);
    } else {
        std::snprintf(name, sizeof name, "V");
    }
    TrackStart(&writer_, name);
    ItemFields(nullptr);
    Key("children");
    writer_.StartArray();
    // Each item is written once the next is known: a transition of the
    // next lengthens it.
    Kept slots[2];
    int current = 0;
    const CClip* held = nullptr;
    bool heldHome = false;
    std::int64_t heldPlace = 0;
    std::int64_t end = start_;
    bool firstItem = true;
    const Lanes::Entry* order = lanes_.Order(video, audio);
    const std::uint64_t count = lanes_.Count(video, audio);
    for (std::uint64_t i = 0;; ++i) {
        const CClip* clip = i < count ? order[i].clip : nullptr;
        const Lanes::Role role =
            clip != nullptr ? lanes_.RoleOn(order[i], video, audio) : Lanes::Role::None;
        if (clip != nullptr && role == Lanes::Role::None) continue;
        Kept& next = slots[1 - current];
        const bool home = role == Lanes::Role::Home;
        std::int64_t extend = 0;
        if (home) {
            const std::int32_t status = Take(clip, &next);
            if (status != EDL_OK) return status;
            if (held != nullptr && clip->dwIn == held->dwIn + held->dwDur) extend = next.inOffset;
        }
        if (held != nullptr) {
            const std::int64_t place = lanes_.Placed() ? heldPlace : -1;
            const std::int32_t status =
                Item(*held, heldHome ? &slots[current] : nullptr, place, firstItem, extend, &end);
            if (status != EDL_OK) return status;
            firstItem = false;
        }
        if (clip == nullptr) break;
        held = clip;
        heldHome = home;
        heldPlace = static_cast<std::int64_t>(order[i].ordinal);
        current = 1 - current;
    }
    TrackEnd(&writer_, audio > 0 ? "Audio" : "Video");
    return EDL_OK;
}

std::int32_t Writer::Run(const CClip* first) {
    const CClip* refused = nullptr;
    OtioProblem problem = OtioProblem::None;
    const std::int32_t placed = lanes_.Place(first, &refused, &problem);
    if (placed == EDL_UNWRITABLE) return Refuse(refused, problem);
    if (placed != EDL_OK) return placed;
    // The start the first clip keeps (a leading gap read), when not after
    // the chain's first record in.
    start_ = lanes_.Start();
    if (first != nullptr) {
        Kept kept;
        const std::int32_t status = Take(first, &kept);
        if (status != EDL_OK) return status;
        const JsonNode* start =
            Member(Member(Member(kept.parts.clip, "metadata"), "vantorel"), kTimelineStart);
        const double frame = start != nullptr && start->IsNumber() ? start->Number() : -1.0;
        if (frame >= 0.0 && frame <= static_cast<double>(start_) &&
            frame == static_cast<double>(static_cast<std::int64_t>(frame))) {
            start_ = static_cast<std::int64_t>(frame);
        }
    }
    writer_.StartObject();
    Key("OTIO_SCHEMA");
    writer_.String("Timeline.1");
    Key("metadata");
    writer_.StartObject();
    if (HasDropFrame(rate_)) {
        Key("vantorel");
        writer_.StartObject();
        Key("drop_frame");
        writer_.Bool(IsDropFrame(rate_));
        writer_.EndObject();
    }
    writer_.EndObject();
    Key("name");
    writer_.String(name_ != nullptr ? name_ : "", static_cast<rapidjson::SizeType>(nameLength_));
    Time("global_start_time", start_);
    Key("tracks");
    writer_.StartObject();
    Key("OTIO_SCHEMA");
    writer_.String("Stack.1");
    Metadata(nullptr, nullptr, nullptr, Owned{});
    Key("name");
    writer_.String("tracks");
    Key("source_range");
    writer_.Null();
    ItemFields(nullptr);
    Key("children");
    writer_.StartArray();
    for (std::uint32_t video = 0; video < lanes_.VideoTracks(); ++video) {
        const std::int32_t status = Track(video, 0);
        if (status != EDL_OK) return status;
    }
    for (std::uint32_t audio = 1; audio <= lanes_.AudioTracks(); ++audio) {
        const std::int32_t status = Track(0, audio);
        if (status != EDL_OK) return status;
    }
    writer_.EndArray();
    writer_.EndObject();
    writer_.EndObject();
    return EDL_OK;
}

}  // namespace
}  // namespace vantorel::otio

std::int32_t OtioWrite(const CClip* first, EdlRate rate, const char* name, std::uint64_t nameLength,
                       char* buffer, std::uint64_t size, OtioWriteResult* result) {
    using namespace vantorel::otio;
    if (result == nullptr) return EDL_NULL;
    *result = OtioWriteResult{0, nullptr, OtioProblem::None};
    if ((name == nullptr && nameLength > 0) || (buffer == nullptr && size > 0)) return EDL_NULL;
    if (RateFps(rate) == 0.0) return EDL_BAD_RATE;
    if (nameLength > UINT32_MAX) return EDL_NO_MEMORY;
    // Kept JSON nests at most OTIO_MAX_DEPTH deep, inside the timeline's
    // few levels.
    const std::size_t levels = OTIO_MAX_DEPTH + 16;
    Arena arena;
    void* stack = arena.Take(levels * kWriterLevelBytes);
    if (stack == nullptr) return EDL_NO_MEMORY;
    ReservedAllocator allocator(stack, levels * kWriterLevelBytes);
    BufferStream out(buffer, size);
    std::int32_t status;
    {
        Writer writer(rate, name, nameLength, &out, &allocator, levels, &arena, result);
        status = writer.Run(first);
    }
    if (status != EDL_OK) {
        if (status != EDL_UNWRITABLE) *result = OtioWriteResult{0, nullptr, OtioProblem::None};
        return status;
    }
    result->length = out.Length();
    if (size > out.Length()) buffer[out.Length()] = '\0';
    // A null buffer of size 0 measures, which is no failure.
    return size < out.Length() && buffer != nullptr ? EDL_TOO_SMALL : EDL_OK;
}

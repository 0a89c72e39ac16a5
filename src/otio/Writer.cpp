// SPDX-License-Identifier: Apache-2.0
// OtioWrite: a chain of clips as a Timeline.1, laid out as OpenTimelineIO
// lays its files out, as VantorelOtio.h and docs/otio.md say.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "Arena.h"
#include "ChainEncoding.h"
#include "ClipKeeping.h"
#include "CmxNotes.h"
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
        const char* text;   // null: JSON null
        bool isFalse;       // the value false
        bool isEvent;       // the text Owned::event
        const CClip* line;  // an outgoing line described: its object
    };
    Field fields[12];
    std::uint32_t count;
    char event[24];  // an event number's digits, which a field points to

    void Number(const char* name, std::uint32_t value) {
        fields[count++] = Field{name, false, value, nullptr, false, false, nullptr};
    }
    void Text(const char* name, const char* value) {
        fields[count++] = Field{name, true, 0, value, false, false, nullptr};
    }
    void False(const char* name) {
        fields[count++] = Field{name, false, 0, nullptr, true, false, nullptr};
    }
    void Event(const char* name) {
        fields[count++] = Field{name, true, 0, nullptr, false, true, nullptr};
    }
    void Outgoing(const char* name, const CClip* line) {
        fields[count++] = Field{name, false, 0, nullptr, false, false, line};
    }
};

bool IsClipName(const CClip& clip, const char* special);

// A clip with the CMX adapter's freeze-frame note: its name when that ends
// in " FF", which OTIO's name leaves out; else null.
const char* FreezeName(const CClip& clip) {
    const std::size_t suffix = sizeof kFreezeSuffix - 1;
    const std::size_t length = clip.pszName != nullptr ? std::strlen(clip.pszName) : 0;
    if (!HasNote(clip.pszComment, NoteKind::Freeze) || length <= suffix ||
        std::strcmp(clip.pszName + length - suffix, kFreezeSuffix) != 0) {
        return nullptr;
    }
    return clip.pszName;
}

// `place`: the clip's place in the chain, when the tracks do not give it
// (negative: they do).
Owned OwnedOfClip(const CClip& clip, const char* comment, std::int64_t place, double fps) {
    Owned owned{};
    if (comment != nullptr) owned.Text("comment", comment);
    // A freeze-frame note on a clip whose name has no " FF": the reader
    // would give it one.
    if (HasNote(clip.pszComment, NoteKind::Freeze) && FreezeName(clip) == nullptr) {
        owned.Text("name", clip.pszName);
    }
    if (place >= 0) owned.Number(kPlace, static_cast<std::uint32_t>(place));
    // An event number as its digits, as a list writes it; any other value a
    // host keeps there as the number it is.
    if (EdlEventNumberWidth(clip.dwClipAux) != 0) {
        std::snprintf(owned.event, sizeof owned.event, "%0*u",
                      static_cast<int>(EdlEventNumberWidth(clip.dwClipAux)),
                      EdlEventNumberValue(clip.dwClipAux));
        owned.Event("event");
    } else if (clip.dwClipAux != 0) {
        owned.Number("aux", clip.dwClipAux);
    }
    // The reader gives the source length the record length plays at the
    // clip's M2 speed, else the record length, where the source_range ends
    // by the ceiling; past it, only the out given.
    std::int32_t speed = 0;
    const std::int64_t played = EdlMotionSpeed(&clip, &speed) == EDL_OK
                                    ? SpeedSourceLength(clip.dwDur, speed, fps)
                                    : static_cast<std::int64_t>(clip.dwDur);
    if (clip.dwClipOut != static_cast<std::uint32_t>(clip.dwClipIn + played) ||
        static_cast<std::int64_t>(clip.dwClipIn) + clip.dwDur > TC_MAX_FRAME) {
        owned.Number("source_out", clip.dwClipOut);
    }
    if (clip.dwClipStart != 0) owned.Number("clip_start", clip.dwClipStart);
    if (clip.dwClipEnd != clip.dwClipOut) owned.Number("clip_end", clip.dwClipEnd);
    if (clip.dwVidChan != 1) owned.Number("video", clip.dwVidChan);
    if (clip.dwInfChan != 0) owned.Number("info", clip.dwInfChan);
    // The reader names a clip after its reel, or its generator.
    const bool generator = IsClipName(clip, "::Black") || IsClipName(clip, "::Bars");
    if (!generator &&
        (clip.pszReel == nullptr ? clip.pszClipName != nullptr : !ClipNameIsReels(clip))) {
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

// What the writer adds to an item's metadata: cmx_3600.`key` (value null:
// none), and what the note lines give: cmx_3600.comments and cdl (each the
// comment whose notes give it, or null).
struct Derived {
    const char* key;
    const char* value;
    const char* comments;
    const char* cdl;
    double duration;  // cmx_3600.transition_duration, or below 0 for none
};

// What a transition's track says of the list's two lines for it: whether
// the list has an outgoing line (`oneLine`: none), the outgoing line left
// out (null: none), and the name of the clip before the transition on the
// track (null: a gap, or none).
struct Sides {
    bool oneLine;
    const CClip* leftOut;
    const CClip* described;  // the outgoing line left out of another source
    const char* before;
};

bool SameText(const char* a, const char* b) {
    return a == nullptr || b == nullptr ? a == b : std::strcmp(a, b) == 0;
}

// A key's kind, or a name other than SetEffect's own for the kind; and
// what the track does not say of the list's lines for it: that it has no
// outgoing line, or the name of the outgoing line left out where it is not
// that of the clip before it.
Owned OwnedOfEffect(const CClip& clip, const Sides& sides) {
    Owned owned{};
    if (sides.oneLine) owned.False("outgoing");
    // The reader names the outgoing line after the clip before it.
    const CClip* left = sides.leftOut;
    if (sides.described != nullptr) {
        owned.Outgoing("outgoing", sides.described);
    } else if (left != nullptr && left->pPrev != nullptr &&
               !SameText(left->pszName, left->pPrev->pszName)) {
        owned.Text("outgoing_name", left->pszName);
    }
    CTCRange plain;
    plain.SetEffect(clip.dwEffectType, nullptr, clip.dwEffectLen);
    if (clip.dwEffectType > 999 || std::strcmp(plain.szEffectName, clip.szEffectName) != 0) {
        owned.Number("effect_kind", clip.dwEffectType);
        owned.Text("effect_name", clip.szEffectName);
    }
    return owned;
}

// What a clip's comment gives the writer: its kept JSON, parsed, and its
// note lines without it.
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
          arena_(arena),
          rate_(rate),
          fps_(RateFps(rate)),
          name_(name),
          nameLength_(nameLength),
          out_(out),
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
    // Kept JSON, UTF-8 as read, goes out as it is, whatever the chain's texts.
    template <class Emit>
    void AsRead(Emit emit) {
        const bool windows1252 = out_->TakesAsWindows1252();
        out_->TakeAsWindows1252(false);
        emit();
        out_->TakeAsWindows1252(windows1252);
    }
    void KeptValue(const JsonNode& node) {
        AsRead([&] { EmitValue(node, &writer_); });
    }
    void KeptMember(const JsonNode& node) {
        AsRead([&] { EmitMember(node, &writer_); });
    }
    void Time(const char* key, std::int64_t frames);
    void Range(std::int64_t start, std::int64_t duration);
    void ItemDefaults(const char* name, const JsonNode* kept);
    void ItemFields(const JsonNode* kept) {
        static const char* const kFields[] = {"effects", "markers", "enabled", "color"};
        for (const char* name : kFields) ItemDefaults(name, kept);
    }
    void PlainStart(const char* schema);
    void Metadata(const JsonNode* kept, const Derived& derived, const Owned& owned);
    void CmxFields(const Derived& derived);
    void OwnFields(const Owned& owned);
    void OutgoingObject(const CClip& line);
    void TextOrNull(const char* text);  // JSON null for a null text
    void Gap(std::int64_t duration);
    std::int32_t Transition(const CClip& clip, const Kept& kept, const Sides& sides);
    void Clip(const CClip& clip, const Kept* kept, std::int64_t place, std::int64_t sourceIn,
              std::int64_t duration);
    std::int32_t Item(const CClip& clip, const Kept* kept, std::int64_t place, bool first,
                      Sides sides, std::int64_t extend, std::int64_t* end);
    // What becomes of a clip of no time before a dissolve or wipe: written
    // as it is, left out as the reader gives it back from the track
    // (played on from the clip before, or black), or left out and
    // described in the transition's metadata.vantorel.outgoing.
    enum class OutgoingLine { Written, PlayedOn, Described };
    OutgoingLine Outgoing(const CClip& clip, const CClip* before, const CClip* after) const;
    std::int32_t Track(std::uint32_t video, std::uint32_t audio);

    Lanes lanes_;
    Arena* arena_;
    bool* leftOut_ = nullptr;             // by place in the chain: an outgoing line left out
    bool windows1252_ = false;            // the chain's texts are Windows-1252
    const CClip* lastWritten_ = nullptr;  // the clip written last on the track
    std::int64_t start_ = 0;              // the timeline's start: where every track begins
    EdlRate rate_;
    double fps_;
    const char* name_;
    std::uint64_t nameLength_;
    BufferStream* out_;
    Pretty writer_;
    OtioWriteResult* result_;
};

void Writer::Time(const char* key, std::int64_t frames) {
    Key(key);
    EmitTime(frames, fps_, &writer_);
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
        KeptValue(*value);
    } else if (std::strcmp(name, "enabled") == 0) {
        writer_.Bool(true);
    } else if (std::strcmp(name, "color") == 0) {
        writer_.Null();
    } else {
        writer_.StartArray();
        writer_.EndArray();
    }
}

// The kept metadata with what the writer adds: cmx_3600's field (in the
// kept cmx_3600, else one of its own at the end) and what the notes give
// (cdl, cmx_3600.comments), and, for a clip, its comment (the note lines)
// and the numbers the rest does not give in vantorel (likewise).
void Writer::Metadata(const JsonNode* kept, const Derived& derived, const Owned& owned) {
    const bool own = owned.count > 0;
    Key("metadata");
    writer_.StartObject();
    bool cmxPlaced =
        derived.value == nullptr && derived.comments == nullptr && derived.duration < 0.0;
    bool ownPlaced = !own;
    for (const JsonNode* child = kept != nullptr ? kept->First() : nullptr; child;
         child = child->Next()) {
        const bool cmx = !cmxPlaced && child->KeyIs("cmx_3600") && child->kind == JsonKind::Object;
        const bool mine = !ownPlaced && child->KeyIs("vantorel") && child->kind == JsonKind::Object;
        if (!cmx && !mine) {
            KeptMember(*child);
            continue;
        }
        writer_.Key(child->key, child->keyLength);
        writer_.StartObject();
        for (const JsonNode* field = child->First(); field != nullptr; field = field->Next()) {
            KeptMember(*field);
        }
        if (cmx) {
            CmxFields(derived);
            cmxPlaced = true;
        } else {
            OwnFields(owned);
            ownPlaced = true;
        }
        writer_.EndObject();
    }
    if (derived.cdl != nullptr) {
        Key("cdl");
        EmitCdl(derived.cdl, &writer_);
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
        CmxFields(derived);
        writer_.EndObject();
    }
    writer_.EndObject();
}

void Writer::CmxFields(const Derived& derived) {
    if (derived.comments != nullptr) {
        Key("comments");
        EmitComments(derived.comments, &writer_);
    }
    if (derived.value != nullptr) {
        Key(derived.key);
        writer_.String(derived.value);
    }
    if (derived.duration >= 0.0) {
        Key("transition_duration");
        writer_.Double(derived.duration);
    }
}

// An outgoing line of another source than the clip before its transition,
// as OtioRead makes it back: its reel, its clip name where the reel does
// not give it, its name, source in and tracks.
void Writer::OutgoingObject(const CClip& line) {
    writer_.StartObject();
    Key("reel");
    TextOrNull(line.pszReel);
    if (line.pszReel == nullptr ? line.pszClipName != nullptr : !ClipNameIsReels(line)) {
        Key("clip_name");
        TextOrNull(line.pszClipName);
    }
    Key("name");
    TextOrNull(line.pszName);
    Key("source_in");
    writer_.Uint(line.dwClipIn);
    if (line.dwAudChan != 0) {
        Key("audio");
        writer_.Uint(line.dwAudChan);
    }
    writer_.EndObject();
}

void Writer::TextOrNull(const char* text) {
    if (text != nullptr) {
        writer_.String(text);
    } else {
        writer_.Null();
    }
}

void Writer::OwnFields(const Owned& owned) {
    for (std::uint32_t i = 0; i < owned.count; ++i) {
        const Owned::Field& field = owned.fields[i];
        Key(field.name);
        if (field.line != nullptr) {
            OutgoingObject(*field.line);
        } else if (field.isEvent) {
            writer_.String(owned.event);
        } else if (field.isFalse) {
            writer_.Bool(false);
        } else if (!field.isText) {
            writer_.Uint(field.number);
        } else {
            TextOrNull(field.text);
        }
    }
}

// An object of `schema` opened with empty metadata and name, as the writer
// gives gaps, references and speed effects.
void Writer::PlainStart(const char* schema) {
    writer_.StartObject();
    Key("OTIO_SCHEMA");
    writer_.String(schema);
    Metadata(nullptr, Derived{nullptr, nullptr, nullptr, nullptr, -1.0}, Owned{});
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
    const char* comment = clip->pszComment;
    if (comment == nullptr || comment[0] == '\0') return EDL_OK;
    const char* json = nullptr;
    std::size_t jsonLength = 0;
    if (!FindKeptJson(comment, &json, &jsonLength)) {
        kept->plain = comment;
        return EDL_OK;
    }
    // The note lines are the comment but its kept line (and the line end
    // that parts it from them).
    const char* line = json - kKeptNoteLength;
    const char* after = json + jsonLength;
    const std::size_t total = std::strlen(comment);
    std::size_t before = static_cast<std::size_t>(line - comment);
    std::size_t rest = total - static_cast<std::size_t>(after - comment);
    if (before > 0 && rest == 0) --before;  // the LF before a last kept line
    if (rest > 0) {
        ++after;  // its own LF
        --rest;
    }
    if (before + rest > 0) {
        auto* plain = static_cast<char*>(kept->arena.Take(before + rest + 1, 8));
        if (plain == nullptr) return EDL_NO_MEMORY;
        std::memcpy(plain, comment, before);
        std::memcpy(plain + before, after, rest);
        plain[before + rest] = '\0';
        kept->plain = plain;
    }
    if (windows1252_) {
        // The kept line, read back from a list in Windows-1252, is parsed as
        // the UTF-8 it was written as.
        auto* utf8 = static_cast<char*>(kept->arena.Take(jsonLength * 3 + 1, 8));
        if (utf8 == nullptr) return EDL_NO_MEMORY;
        BufferStream transcoded(utf8, jsonLength * 3);
        transcoded.TakeAsWindows1252(true);
        for (std::size_t i = 0; i < jsonLength; ++i) transcoded.Put(json[i]);
        json = utf8;
        jsonLength = static_cast<std::size_t>(transcoded.Length());
    }
    const ParseOutcome outcome = ParseKept(json, jsonLength, &kept->arena, &kept->parts);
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

std::int32_t Writer::Transition(const CClip& clip, const Kept& kept, const Sides& sides) {
    const JsonNode* transition = kept.parts.transition;
    const JsonNode* type = Member(transition, "transition_type");
    writer_.StartObject();
    Key("OTIO_SCHEMA");
    writer_.String("Transition.1");
    for (const JsonNode* m = transition != nullptr ? transition->First() : nullptr; m;
         m = m->Next()) {
        if (!m->KeyIs("metadata") && !m->KeyIs("name") && !m->KeyIs("in_offset") &&
            !m->KeyIs("transition_type")) {
            KeptMember(*m);
        }
    }
    // The list's code and length, as the format's CMX adapter gives them,
    // where what is kept does not say them.
    char code[8];
    const bool wipe = type == nullptr && clip.dwEffectType > 0 && clip.dwEffectType <= 999;
    const bool custom = type == nullptr && clip.dwEffectType > 999;
    const bool dissolve = type == nullptr && clip.dwEffectType == 0;
    const bool key = custom && clip.dwEffectType <= EDL_KEY_OUT_KIND;
    static const char* const kKeys[] = {"K", "K B", "K O"};
    if (wipe) {
        std::snprintf(code, sizeof code, "W%03u", clip.dwEffectType);
    } else {
        std::snprintf(code, sizeof code, "%s", key ? kKeys[clip.dwEffectType - EDL_KEY_KIND] : "D");
    }
    const JsonNode* keptMetadata = Member(transition, "metadata");
    const JsonNode* keptCmx = Member(keptMetadata, "cmx_3600");
    Derived derived{"transition", nullptr, nullptr, nullptr, -1.0};
    if ((wipe || dissolve || key) && Member(keptCmx, "transition") == nullptr) {
        derived.value = code;
    }
    if (!custom && Member(keptCmx, "transition_duration") == nullptr) {
        derived.duration = static_cast<double>(clip.dwEffectLen);
    }
    Metadata(keptMetadata, derived, OwnedOfEffect(clip, sides));
    const JsonNode* name = Member(transition, "name");
    const char* typeName = custom ? "Custom_Transition" : wipe ? "SMPTE_Wipe" : "SMPTE_Dissolve";
    Key("name");
    if (name != nullptr) {
        KeptValue(*name);
    } else if (type == nullptr && !custom && clip.pszName != nullptr && clip.pszName[0] != '\0') {
        // As the adapter names it, which the reader takes back.
        char named[3 * 512];
        const bool from = sides.before != nullptr && sides.before[0] != '\0';
        const int length =
            std::snprintf(named, sizeof named, from ? "%s from %s to %s" : "%s to %s%s", typeName,
                          from ? sides.before : clip.pszName, from ? clip.pszName : "");
        writer_.String(length > 0 && static_cast<std::size_t>(length) < sizeof named ? named : "");
    } else {
        writer_.String("");
    }
    Time("in_offset", kept.inOffset);
    Time("out_offset", static_cast<std::int64_t>(clip.dwEffectLen) - kept.inOffset);
    Key("transition_type");
    if (type != nullptr) {
        KeptValue(*type);
    } else {
        writer_.String(typeName);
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
        if (!placed) KeptMember(*m);
    }
    // What the note lines give where the kept JSON does not have it.
    const char* notes = kept != nullptr ? kept->plain : nullptr;
    const JsonNode* keptMetadata = Member(keptClip, "metadata");
    Derived derived{"reel", nullptr, nullptr, nullptr, -1.0};
    // A reel of AX is no reel: an unknown source (but on the black or bars
    // generator, whose missing reel reads as BL or BARS).
    const JsonNode* keptMedia = ActiveReference(keptClip);
    const JsonNode* generatorKind = Member(keptMedia, "generator_kind");
    const bool generatorMedia =
        keptMedia != nullptr ? generatorKind != nullptr && (generatorKind->TextIs("black") ||
                                                            generatorKind->TextIs("SMPTEBars"))
                             : !HasNote(notes, NoteKind::Media) &&
                                   (IsClipName(clip, "::Black") || IsClipName(clip, "::Bars"));
    // (A kept reference may name the reel itself: AX is written then too.)
    if (clip.pszReel != nullptr &&
        (keptMedia != nullptr || generatorMedia || std::strcmp(clip.pszReel, "AX") != 0)) {
        derived.value = clip.pszReel;
    }
    if (HasNote(notes, NoteKind::Comment) &&
        Member(Member(keptMetadata, "cmx_3600"), "comments") == nullptr) {
        derived.comments = notes;
    }
    if (HasCdl(notes) && Member(keptMetadata, "cdl") == nullptr) derived.cdl = notes;
    Metadata(keptMetadata, derived,
             kept != nullptr ? OwnedOfClip(clip, kept->plain, place, fps_) : OwnedOfCopy(place));
    // A clip a list does not name gets the name the format's CMX adapter
    // gives it, so that OTIO's tools list no clip as blank.
    char unnamed[EFFECT_NAME_SIZE] = "";
    if (clip.pszName == nullptr) UnnamedClipName(clip, unnamed, sizeof unnamed);
    Key("name");
    if (FreezeName(clip) != nullptr) {
        // The CMX adapter's freeze frame: OTIO's name leaves its " FF" out.
        writer_.String(clip.pszName, static_cast<unsigned>(std::strlen(clip.pszName) -
                                                           (sizeof kFreezeSuffix - 1)));
    } else {
        writer_.String(clip.pszName != nullptr ? clip.pszName : unnamed);
    }
    Range(sourceIn, duration);
    std::int32_t speed = 0;
    Key("effects");
    if (Member(keptClip, "effects") != nullptr) {
        KeptValue(*Member(keptClip, "effects"));
    } else if (notes != nullptr && EdlMotionSpeed(&clip, &speed) == EDL_OK) {
        EmitSpeedEffects(speed, fps_, &writer_);
    } else {
        writer_.StartArray();
        writer_.EndArray();
    }
    Key("markers");
    if (Member(keptClip, "markers") != nullptr) {
        KeptValue(*Member(keptClip, "markers"));
    } else {
        EmitMarkers(notes, rate_, fps_, &writer_);
    }
    ItemDefaults("enabled", keptClip);
    ItemDefaults("color", keptClip);
    const JsonNode* references = Member(keptClip, "media_references");
    const JsonNode* active = Member(keptClip, "active_media_reference_key");
    NoteText media;
    Key("media_references");
    if (references != nullptr) {
        KeptValue(*references);
    } else if (FindNote(notes, NoteKind::Media, &media)) {
        writer_.StartObject();
        Key("DEFAULT_MEDIA");
        EmitMediaReference(MediaUrl(media), fps_, clip.dwClipIn, &writer_);
        writer_.EndObject();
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
        KeptValue(*active);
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
                          Sides sides, std::int64_t extend, std::int64_t* end) {
    const std::int64_t inOffset = kept != nullptr ? kept->inOffset : 0;
    // A key is an effect at any length, 0 too; so is any effect that is not
    // a new clip's (kind 0, no name), which its transition carries back.
    const bool transition =
        kept != nullptr && (clip.dwEffectLen > 0 || clip.dwEffectType != 0 ||
                            clip.szEffectName[0] != '\0' || kept->parts.transition != nullptr);
    const std::int64_t hole = clip.dwIn - *end;
    // A transition needs an item before it to overlap: at the start, a gap
    // (of no time when the cut is at the clip's start).
    const bool gap = hole > 0 || (first && transition);
    if (gap) Gap(hole + inOffset);
    if (transition) {
        // The outgoing line's name: its own, left out, else the clip's before.
        sides.before = sides.leftOut != nullptr         ? sides.leftOut->pszName
                       : gap || lastWritten_ == nullptr ? nullptr
                                                        : lastWritten_->pszName;
        const std::int32_t status = Transition(clip, *kept, sides);
        if (status != EDL_OK) return status;
    }
    Clip(clip, kept, place, static_cast<std::int64_t>(clip.dwClipIn) + inOffset,
         static_cast<std::int64_t>(clip.dwDur) - inOffset + extend);
    *end = static_cast<std::int64_t>(clip.dwIn) + clip.dwDur;
    lastWritten_ = &clip;
    return EDL_OK;
}

// Whether `clip` is the outgoing line of a list's dissolve or wipe that the
// reader gives back from the track alone (where the clips have no places),
// and so is left out: a clip of
// no time, of nothing of its own, at the record in of the clip `after`
// that holds the transition, with its event number; either the clip before
// it on the track (`before`, the item before it there, ending there, of
// some time), played on from its source out,
// or, after a hole or at the track's start, black.
Writer::OutgoingLine Writer::Outgoing(const CClip& clip, const CClip* before,
                                      const CClip* after) const {
    if (after == nullptr || after != clip.pNext || after->dwEffectLen == 0 ||
        after->dwEffectType >= 1000 || after->dwIn != clip.dwIn || clip.dwDur != 0 ||
        clip.dwClipAux != after->dwClipAux || clip.dwVidChan != 1 || clip.dwInfChan != 0 ||
        clip.dwEffectLen != 0 || clip.dwEffectType != 0 ||
        (clip.pszComment != nullptr && clip.pszComment[0] != '\0') ||
        clip.dwClipOut != clip.dwClipIn || clip.dwClipStart != 0 ||
        clip.dwClipEnd != clip.dwClipIn) {
        return OutgoingLine::Written;
    }
    const std::int64_t end = before != nullptr ? std::int64_t{before->dwIn} + before->dwDur : 0;
    const bool abuts = before != nullptr && end == static_cast<std::int64_t>(clip.dwIn);
    // A clip of no time right before the transition is the outgoing side
    // the reader takes: this one must be written.
    if (abuts && before->dwDur == 0) return OutgoingLine::Written;
    // After a clip that ends there the reader plays that clip on (the
    // chain's clip before, when it is that one); black only after a hole
    // or at the track's start. Any other line is described.
    if (abuts) {
        // (A name of its own the transition keeps.)
        const bool playedOn = before == clip.pPrev && clip.dwClipIn == before->dwClipOut &&
                              clip.dwAudChan == before->dwAudChan &&
                              SameText(clip.pszReel, before->pszReel) &&
                              SameText(clip.pszClipName, before->pszClipName);
        return playedOn ? OutgoingLine::PlayedOn : OutgoingLine::Described;
    }
    const bool black = clip.dwClipIn == 0 && clip.dwAudChan == 0 && SameText(clip.pszReel, "BL") &&
                       IsClipName(clip, "::Black") && clip.pszName == nullptr;
    return black ? OutgoingLine::PlayedOn : OutgoingLine::Described;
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
    Sides heldSides{};
    const CClip* leftOut = nullptr;  // the outgoing line of the next clip, left out
    bool described = false;          // and described on its transition
    lastWritten_ = nullptr;
    std::int64_t heldPlace = 0;
    std::int64_t end = start_;
    bool firstItem = true;
    const Lanes::Entry* order = lanes_.Order(video, audio);
    const std::uint64_t count = lanes_.Count(video, audio);
    // The next clip at home on this track after entry i, or null.
    auto nextHome = [&](std::uint64_t i) -> const CClip* {
        for (std::uint64_t j = i + 1; j < count; ++j) {
            const Lanes::Role role = lanes_.RoleOn(order[j], video, audio);
            if (role != Lanes::Role::None)
                return role == Lanes::Role::Home ? order[j].clip : nullptr;
        }
        return nullptr;
    };
    for (std::uint64_t i = 0;; ++i) {
        const CClip* clip = i < count ? order[i].clip : nullptr;
        const Lanes::Role role =
            clip != nullptr ? lanes_.RoleOn(order[i], video, audio) : Lanes::Role::None;
        if (clip != nullptr && role == Lanes::Role::None) continue;
        if (clip != nullptr && leftOut_[order[i].ordinal]) continue;  // on an audio track too
        if (out_->Stopped() != 0) return out_->Stopped();             // the sink wants no more
        const bool home = role == Lanes::Role::Home;
        const OutgoingLine line = home && audio == 0 && !lanes_.Placed()
                                      ? Outgoing(*clip, held, nextHome(i))
                                      : OutgoingLine::Written;
        if (line != OutgoingLine::Written) {
            leftOut_[order[i].ordinal] = true;
            leftOut = clip;
            described = line == OutgoingLine::Described;
            continue;
        }
        Kept& next = slots[1 - current];
        std::int64_t extend = 0;
        Sides sides{false, leftOut, described ? leftOut : nullptr, nullptr};
        if (home) {
            const std::int32_t status = Take(clip, &next);
            if (status != EDL_OK) return status;
            if (held != nullptr && clip->dwIn == held->dwIn + held->dwDur) extend = next.inOffset;
            // A dissolve or wipe with no outgoing line before it.
            const bool outgoingLine =
                leftOut != nullptr || (held != nullptr && held == clip->pPrev && held->dwDur == 0 &&
                                       held->dwIn == clip->dwIn);
            sides.oneLine = audio == 0 && !lanes_.Placed() && clip->dwEffectLen > 0 &&
                            clip->dwEffectType < 1000 && !outgoingLine;
        }
        leftOut = nullptr;
        described = false;
        if (held != nullptr) {
            const std::int64_t place = lanes_.Placed() ? heldPlace : -1;
            const std::int32_t status = Item(*held, heldHome ? &slots[current] : nullptr, place,
                                             firstItem, heldSides, extend, &end);
            if (status != EDL_OK) return status;
            firstItem = false;
        }
        if (clip == nullptr) break;
        held = clip;
        heldHome = home;
        heldSides = sides;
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
    std::uint64_t clips = 0;
    for (const CClip* clip = first; clip != nullptr; clip = clip->pNext) ++clips;
    leftOut_ = static_cast<bool*>(arena_->Take(clips + 1, 8));
    if (leftOut_ == nullptr) return EDL_NO_MEMORY;
    std::memset(leftOut_, 0, clips + 1);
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
    // A chain with a text that is not UTF-8 is a list's in Windows-1252:
    // every text of it goes out as UTF-8, and back as it was.
    windows1252_ = ChainIsWindows1252(first, name_, nameLength_, nullptr);
    if (HasDropFrame(rate_) || windows1252_) {
        Key("vantorel");
        writer_.StartObject();
        if (HasDropFrame(rate_)) {
            Key("drop_frame");
            writer_.Bool(IsDropFrame(rate_));
        }
        if (windows1252_) {
            Key("encoding");
            writer_.String("windows-1252");
        }
        writer_.EndObject();
    }
    writer_.EndObject();
    out_->TakeAsWindows1252(windows1252_);
    Key("name");
    writer_.String(name_ != nullptr ? name_ : "", static_cast<rapidjson::SizeType>(nameLength_));
    Time("global_start_time", start_);
    Key("tracks");
    writer_.StartObject();
    Key("OTIO_SCHEMA");
    writer_.String("Stack.1");
    Metadata(nullptr, Derived{nullptr, nullptr, nullptr, nullptr, -1.0}, Owned{});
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

// Bytes handed to a sink at a time: few calls, and a block small beside
// the caches.
constexpr std::uint64_t kSinkBlockBytes = 64 * 1024;

// The checks and the write that OtioWrite and OtioWriteTo share, into `out`
// (a sink's block may be in `arena` already); *result as OtioWrite gives
// it, but for the length.
std::int32_t WriteTimeline(const CClip* first, EdlRate rate, const char* name,
                           std::uint64_t nameLength, BufferStream* out, Arena* arena,
                           OtioWriteResult* result) {
    if (RateFps(rate) == 0.0) return EDL_BAD_RATE;
    if (nameLength > UINT32_MAX) return EDL_NO_MEMORY;
    // Kept JSON nests at most OTIO_MAX_DEPTH deep, inside the timeline's
    // few levels.
    const std::size_t levels = OTIO_MAX_DEPTH + 16;
    void* stack = arena->Take(levels * kWriterLevelBytes);
    if (stack == nullptr) return EDL_NO_MEMORY;
    ReservedAllocator allocator(stack, levels * kWriterLevelBytes);
    std::int32_t status;
    {
        Writer writer(rate, name, nameLength, out, &allocator, levels, arena, result);
        status = writer.Run(first);
    }
    if (status != EDL_UNWRITABLE || out->Stopped() != 0) {
        *result = OtioWriteResult{0, nullptr, OtioProblem::None};
    }
    return status;
}

}  // namespace
}  // namespace vantorel::otio

std::int32_t OtioWrite(const CClip* first, EdlRate rate, const char* name, std::uint64_t nameLength,
                       char* buffer, std::uint64_t size, OtioWriteResult* result) {
    using namespace vantorel::otio;
    if (result == nullptr) return EDL_NULL;
    *result = OtioWriteResult{0, nullptr, OtioProblem::None};
    if ((name == nullptr && nameLength > 0) || (buffer == nullptr && size > 0)) return EDL_NULL;
    Arena arena;
    BufferStream out(buffer, size);
    const std::int32_t status = WriteTimeline(first, rate, name, nameLength, &out, &arena, result);
    if (status != EDL_OK) return status;
    result->length = out.Length();
    if (size > out.Length()) buffer[out.Length()] = '\0';
    // A null buffer of size 0 measures, which is no failure.
    return size < out.Length() && buffer != nullptr ? EDL_TOO_SMALL : EDL_OK;
}

std::int32_t OtioWriteTo(const CClip* first, EdlRate rate, const char* name,
                         std::uint64_t nameLength, OtioWriteSink sink, void* context,
                         OtioWriteResult* result) {
    using namespace vantorel::otio;
    if (result == nullptr) return EDL_NULL;
    *result = OtioWriteResult{0, nullptr, OtioProblem::None};
    if ((name == nullptr && nameLength > 0) || sink == nullptr) return EDL_NULL;
    if (RateFps(rate) == 0.0) return EDL_BAD_RATE;
    Arena arena;
    auto* block = static_cast<char*>(arena.Take(kSinkBlockBytes));
    if (block == nullptr) return EDL_NO_MEMORY;
    BufferStream out(block, kSinkBlockBytes, sink, context);
    std::int32_t status = WriteTimeline(first, rate, name, nameLength, &out, &arena, result);
    if (status == EDL_OK) {
        out.Finish();
        if (out.Stopped() != 0) status = out.Stopped();
    }
    result->length = out.Given();
    return status;
}

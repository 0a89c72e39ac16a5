// SPDX-License-Identifier: Apache-2.0
#include "KeptJson.h"

#include <cstring>

#include "CmxNotes.h"
#include "Rates.h"
#include "VantorelOtio.h"

namespace vantorel::otio {

bool FindKeptJson(const char* comment, const char** json, std::size_t* length) {
    NoteText line;
    if (!FindNote(comment, NoteKind::Kept, &line)) return false;
    *json = line.text + kKeptNoteLength;
    *length = line.length - kKeptNoteLength;
    return true;
}

const JsonNode* Member(const JsonNode* object, const char* key) {
    if (object == nullptr || object->kind != JsonKind::Object) return nullptr;
    const std::size_t length = std::strlen(key);
    for (const JsonNode* child = object->First(); child != nullptr; child = child->Next()) {
        if (child->KeyIs(key, length)) return child;
    }
    return nullptr;
}

ParseOutcome ParseKept(const char* json, std::size_t length, Arena* arena, KeptParts* parts) {
    parts->clip = nullptr;
    parts->transition = nullptr;
    JsonNode* root = nullptr;
    ParseFailure failure;
    const ParseOutcome outcome = ParseJson(json, length, arena, &root, &failure);
    if (outcome != ParseOutcome::Ok) return outcome;
    const JsonNode* otio = Member(root, "otio");
    if (otio == nullptr || otio->kind != JsonKind::Object || root->length != 1) {
        return ParseOutcome::Failed;
    }
    for (const JsonNode* part = otio->First(); part != nullptr; part = part->Next()) {
        if (part->kind != JsonKind::Object) return ParseOutcome::Failed;
        if (part->KeyIs("clip") && parts->clip == nullptr) {
            parts->clip = part;
        } else if (part->KeyIs("transition") && parts->transition == nullptr) {
            parts->transition = part;
        } else {
            return ParseOutcome::Failed;
        }
    }
    return ParseOutcome::Ok;
}

}  // namespace vantorel::otio

std::int32_t OtioSpeed(const CClip* clip, EdlRate rate, double* timeScalar) {
    using namespace vantorel::otio;
    if (clip == nullptr || timeScalar == nullptr) return EDL_NULL;
    if (RateFps(rate) == 0.0) return EDL_BAD_RATE;
    // A kept effect, else an M2 note, which the writer gives as a speed
    // effect.
    const std::int32_t kept = OtioSpeed(clip, timeScalar);
    if (kept != EDL_NOT_FOUND) return kept;
    std::int32_t speed = 0;
    if (EdlMotionSpeed(clip, &speed) != EDL_OK) return EDL_NOT_FOUND;
    *timeScalar = SpeedScalar(speed, RateFps(rate));
    return EDL_OK;
}

std::int32_t OtioSpeed(const CClip* clip, double* timeScalar) {
    using namespace vantorel::otio;
    if (clip == nullptr || timeScalar == nullptr) return EDL_NULL;
    const char* json = nullptr;
    std::size_t length = 0;
    if (!FindKeptJson(clip->pszComment, &json, &length)) return EDL_NOT_FOUND;
    Arena arena;
    KeptParts parts;
    const ParseOutcome outcome = ParseKept(json, length, &arena, &parts);
    if (outcome == ParseOutcome::NoMemory) return EDL_NO_MEMORY;
    if (outcome != ParseOutcome::Ok) return EDL_NOT_FOUND;
    const JsonNode* effects = Member(parts.clip, "effects");
    if (effects == nullptr || effects->kind != JsonKind::Array) return EDL_NOT_FOUND;
    for (const JsonNode* effect = effects->First(); effect != nullptr; effect = effect->Next()) {
        const JsonNode* schema = Member(effect, "OTIO_SCHEMA");
        if (schema == nullptr) continue;
        const bool freeze = schema->TextIs("FreezeFrame.1");
        if (!freeze && !schema->TextIs("LinearTimeWarp.1")) continue;
        const JsonNode* scalar = Member(effect, "time_scalar");
        if (scalar != nullptr && scalar->IsNumber()) {
            *timeScalar = scalar->Number();
            return EDL_OK;
        }
        if (freeze) {
            *timeScalar = 0.0;
            return EDL_OK;
        }
    }
    return EDL_NOT_FOUND;
}

// SPDX-License-Identifier: Apache-2.0
#include "KeptJson.h"

#include <cstdio>
#include <cstring>

#include "CmxNotes.h"
#include "Rates.h"
#include "VantorelOtio.h"

namespace vantorel::otio {

// Makes no copy: the result is a pointer and a length into the text that FindNote found, moved
// past the note's prefix. Both outputs are left as they were when there is no Kept note. The
// subtraction relies on a Kept note being at least kKeptNoteLength bytes long.
bool FindKeptJson(const char* comment, const char** json, std::size_t* length) {
    NoteText line;
    if (!FindNote(comment, NoteKind::Kept, &line)) return false;
    *json = line.text + kKeptNoteLength;
    *length = line.length - kKeptNoteLength;
    return true;
}

// A null object, or a node of another kind, gives null, so look-ups can be nested without a test
// at each step. Of members with the same key the first one wins.
const JsonNode* Member(const JsonNode* object, const char* key) {
    if (object == nullptr || object->kind != JsonKind::Object) return nullptr;
    const std::size_t length = std::strlen(key);
    for (const JsonNode* child = object->First(); child != nullptr; child = child->Next()) {
        if (child->KeyIs(key, length)) return child;
    }
    return nullptr;
}

// Accepts one form: a root object whose sole member is "otio", itself an object holding at most
// one "clip" and one "transition". An empty "otio" is Ok with both parts null, so callers must
// allow for a missing clip. The parts point at nodes in the arena and last no longer than it does.
// After a failure they may be half filled.
ParseOutcome ParseKept(const char* json, std::size_t length, Arena* arena, KeptParts* parts) {
    parts->clip = nullptr;
    parts->transition = nullptr;
    JsonNode* root = nullptr;
    ParseFailure failure;
    // Strict by default: a lone surrogate fails the parse here, and the details in `failure` go no
    // further.
    const ParseOutcome outcome = ParseJson(json, length, arena, &root, &failure);
    if (outcome != ParseOutcome::Ok) return outcome;
    const JsonNode* otio = Member(root, "otio");
    // Member gave a node only if root is an object, so root->length is a count of members here and
    // root needs no test of its own.
    if (otio == nullptr || otio->kind != JsonKind::Object || root->length != 1) {
        return ParseOutcome::Failed;
    }
    for (const JsonNode* part = otio->First(); part != nullptr; part = part->Next()) {
        if (part->kind != JsonKind::Object) return ParseOutcome::Failed;
        // A second "clip" fails this test and the next one, and so ends as Failed, as does a
        // repeated "transition" or an unknown key.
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

namespace {

// A frame count of an image sequence's available_range: its duration at
// its own rate, taken at the reference's frame rate; false without one.
bool SequenceFrames(const JsonNode* reference, std::uint64_t* frames) {
    const JsonNode* duration = Member(Member(reference, "available_range"), "duration");
    const JsonNode* value = Member(duration, "value");
    const JsonNode* rate = Member(duration, "rate");
    const JsonNode* fps = Member(reference, "rate");
    // The rate is a divisor, so it must be above zero; written as a negated comparison, the test
    // also turns away a NaN.
    if (value == nullptr || rate == nullptr || fps == nullptr || !value->IsNumber() ||
        !rate->IsNumber() || !fps->IsNumber() || !(rate->Number() > 0.0)) {
        return false;
    }
    // For example, a duration of 48 at rate 24, with a reference rate of 30, gives 48 * 30 / 24 =
    // 60 frames.
    const double count = value->Number() * fps->Number() / rate->Number();
    // Keeps the cast below in range and refuses NaN and infinity. At least one frame is needed,
    // since the caller works out the last frame as start + frames - 1.
    if (!(count >= 1.0 && count <= 1e12)) return false;
    *frames = static_cast<std::uint64_t>(count + 0.5);
    return true;
}

// The JSON kept in the clip's comment, parsed into `arena`: EDL_OK with
// its parts; EDL_NOT_FOUND without any, or with none of kept JSON's form;
// EDL_NO_MEMORY.
std::int32_t ParseClipKept(const CClip& clip, Arena* arena, KeptParts* parts) {
    const char* json = nullptr;
    std::size_t length = 0;
    // Text that doesn't parse, or has another form, is reported just like a comment without kept
    // JSON; running out of memory stays a separate result.
    if (!FindKeptJson(clip.pszComment, &json, &length)) return EDL_NOT_FOUND;
    const ParseOutcome outcome = ParseKept(json, length, arena, parts);
    if (outcome == ParseOutcome::NoMemory) return EDL_NO_MEMORY;
    return outcome == ParseOutcome::Ok ? EDL_OK : EDL_NOT_FOUND;
}

// Appends `text` (length bytes) to buffer[0, size) at *at, counting past the end.
void Put(const char* text, std::size_t length, char* buffer, std::uint64_t size,
         std::uint64_t* at) {
    // `at` advances even when nothing is stored, so after a run of calls it holds the full length
    // needed. With size 0 the buffer is never touched and may be null.
    for (std::size_t i = 0; i < length; ++i, ++*at) {
        if (*at < size) buffer[*at] = text[i];
    }
}

// As Put, a line end or NUL as a blank: one note line each.
void PutOnOneLine(const char* text, std::size_t length, char* buffer, std::uint64_t size,
                  std::uint64_t* at) {
    // One byte out for each byte in, so the length stays the same: "A\r\nB" becomes "A", two
    // blanks and "B".
    for (std::size_t i = 0; i < length; ++i, ++*at) {
        const char c = text[i] == '\n' || text[i] == '\r' || text[i] == '\0' ? ' ' : text[i];
        if (*at < size) buffer[*at] = c;
    }
}

// A marker's colour as a word: OTIO's name of it, or of a Color.1 the
// nearest of the marker colours to its red, green and blue; RED, OTIO's
// own, where it gives none.
const char* MarkerWord(const JsonNode* color, std::size_t* length) {
    // The colour may be a plain string or an object with a "name". An empty or missing name falls
    // through to the components. The text returned belongs to the tree, so it must be used while
    // the caller's arena lives.
    const JsonNode* name =
        color != nullptr && color->kind == JsonKind::String ? color : Member(color, "name");
    if (name != nullptr && name->kind == JsonKind::String && name->length > 0) {
        *length = name->length;
        return name->text;
    }
    struct Known {
        const char* word;
        double r, g, b;
    };
    static const Known kKnown[] = {
        {"PINK", 1, 0.5, 0.75}, {"RED", 1, 0, 0},   {"ORANGE", 1, 0.5, 0}, {"YELLOW", 1, 1, 0},
        {"GREEN", 0, 1, 0},     {"CYAN", 0, 1, 1},  {"BLUE", 0, 0, 1},     {"PURPLE", 0.5, 0, 0.5},
        {"MAGENTA", 1, 0, 1},   {"BLACK", 0, 0, 0}, {"WHITE", 1, 1, 1}};
    const char* word = "RED";
    const JsonNode* r = Member(color, "r");
    const JsonNode* g = Member(color, "g");
    const JsonNode* b = Member(color, "b");
    if (r != nullptr && g != nullptr && b != nullptr && r->IsNumber() && g->IsNumber() &&
        b->IsNumber()) {
        // Squared distances between colours with components from 0 to 1 are at most 3, so such a
        // colour always finds a match. One far outside that range, or with a NaN, may match
        // nothing and stays RED.
        double best = 4.0;
        for (const Known& known : kKnown) {
            const double dr = r->Number() - known.r;
            const double dg = g->Number() - known.g;
            const double db = b->Number() - known.b;
            const double distance = dr * dr + dg * dg + db * db;
            // Strictly less, so on a tie the earlier entry stays. For example, 0.4, 0, 0.4 is 0.02
            // from PURPLE and 0.32 from BLACK, and gives PURPLE.
            if (distance < best) {
                best = distance;
                word = known.word;
            }
        }
    }
    *length = std::strlen(word);
    return word;
}

// How a text result ends: a NUL after it where there is room.
std::int32_t Ended(char* buffer, std::uint64_t size, std::uint64_t at, std::uint64_t* length) {
    *length = at;
    // A null buffer is a request for the length alone. The length leaves out the NUL, so the
    // caller needs one byte more.
    if (buffer == nullptr) return EDL_OK;
    // Text of 5 bytes needs a size of 6: with a size of 5 all its bytes are stored but no NUL, and
    // the result is EDL_TOO_SMALL with *length 5.
    if (at >= size) return EDL_TOO_SMALL;
    buffer[at] = '\0';
    return EDL_OK;
}

}  // namespace

}  // namespace vantorel::otio

std::int32_t OtioSpeed(const CClip* clip, EdlRate rate, double* timeScalar) {
    using namespace vantorel::otio;
    if (clip == nullptr || timeScalar == nullptr) return EDL_NULL;
    // Checked before the kept JSON is read, so a bad rate fails even where a kept effect would
    // have given the speed without it.
    if (RateFps(rate) == 0.0) return EDL_BAD_RATE;
    // A kept effect, else an M2 note, which the writer gives as a speed
    // effect.
    const std::int32_t kept = OtioSpeed(clip, timeScalar);
    // Only EDL_NOT_FOUND goes on to the M2 note; running out of memory is returned, not hidden
    // behind a speed from the other source.
    if (kept != EDL_NOT_FOUND) return kept;
    std::int32_t speed = 0;
    if (EdlMotionSpeed(clip, &speed) != EDL_OK) return EDL_NOT_FOUND;
    *timeScalar = SpeedScalar(speed, RateFps(rate));
    return EDL_OK;
}

std::int32_t OtioSpeed(const CClip* clip, double* timeScalar) {
    using namespace vantorel::otio;
    if (clip == nullptr || timeScalar == nullptr) return EDL_NULL;
    Arena arena;
    KeptParts parts;
    const std::int32_t kept = ParseClipKept(*clip, &arena, &parts);
    if (kept != EDL_OK) return kept;
    const JsonNode* effects = Member(parts.clip, "effects");
    if (effects == nullptr || effects->kind != JsonKind::Array) return EDL_NOT_FOUND;
    // The first effect that yields a speed decides. A LinearTimeWarp.1 without a numeric
    // time_scalar is passed over, while a FreezeFrame.1 without one means 0. Schema names must
    // match in full, version included.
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

std::int32_t OtioMediaUrl(const CClip* clip, char* buffer, std::uint64_t size,
                          std::uint64_t* length) {
    using namespace vantorel::otio;
    if (clip == nullptr || length == nullptr || (buffer == nullptr && size > 0)) return EDL_NULL;
    *length = 0;
    Arena arena;
    KeptParts parts;
    const std::int32_t kept = ParseClipKept(*clip, &arena, &parts);
    if (kept != EDL_OK) return kept;
    const JsonNode* reference = ActiveReference(parts.clip);
    const JsonNode* schema = Member(reference, "OTIO_SCHEMA");
    if (schema == nullptr || schema->kind != JsonKind::String) return EDL_NOT_FOUND;
    // Of any version.
    const auto isKind = [schema](const char* name) {
        const std::size_t nameLength = std::strlen(name);
        // The length is compared first so that memcmp stays within the text, and strictly, so that
        // something must follow the dot: "ExternalReference.1" has 19 bytes against the name's 18.
        return schema->length > nameLength && std::memcmp(schema->text, name, nameLength) == 0;
    };
    std::uint64_t at = 0;
    if (isKind("ExternalReference.")) {
        const JsonNode* url = Member(reference, "target_url");
        if (url == nullptr || url->kind != JsonKind::String || url->length == 0) {
            return EDL_NOT_FOUND;
        }
        Put(url->text, url->length, buffer, size, &at);
    } else if (isKind("ImageSequenceReference.")) {
        const JsonNode* base = Member(reference, "target_url_base");
        const JsonNode* prefix = Member(reference, "name_prefix");
        const JsonNode* suffix = Member(reference, "name_suffix");
        const JsonNode* first = Member(reference, "start_frame");
        const JsonNode* padding = Member(reference, "frame_zero_padding");
        std::uint64_t frames = 0;
        const auto isText = [](const JsonNode* text) {
            return text != nullptr && text->kind == JsonKind::String;
        };
        if (!isText(base) || !isText(prefix) || !isText(suffix)) return EDL_NOT_FOUND;
        // number.u is the union's valid member only for Uint, so a start frame of any other kind
        // is refused.
        if (first == nullptr || first->kind != JsonKind::Uint ||
            !SequenceFrames(reference, &frames)) {
            return EDL_NOT_FOUND;
        }
        // A padding that is missing, negative or above 20 counts as 0, which means no padding; a
        // fraction is cut off. The limit of 20 is also the digit count of the largest 64-bit
        // number, so both numbers fit in `range`.
        const int width = padding != nullptr && padding->IsNumber() && padding->Number() >= 0.0 &&
                                  padding->Number() <= 20.0
                              ? static_cast<int>(padding->Number())
                              : 0;
        char range[96];
        const auto start = static_cast<unsigned long long>(first->number.u);
        // Start 1001 with 48 frames and width 6 gives "[001001-001048]"; both ends are inclusive.
        const int written = std::snprintf(range, sizeof range, "[%0*llu-%0*llu]", width, start,
                                          width, start + frames - 1);
        Put(base->text, base->length, buffer, size, &at);
        // Adds the slash only where a non-empty base lacks one; an empty base leaves the name
        // relative.
        if (base->length > 0 && base->text[base->length - 1] != '/') Put("/", 1, buffer, size, &at);
        Put(prefix->text, prefix->length, buffer, size, &at);
        Put(range, static_cast<std::size_t>(written), buffer, size, &at);
        Put(suffix->text, suffix->length, buffer, size, &at);
    } else {
        return EDL_NOT_FOUND;
    }
    return Ended(buffer, size, at, length);
}

std::int32_t OtioMarkerNotes(const CClip* clip, EdlRate rate, char* buffer, std::uint64_t size,
                             std::uint64_t* length) {
    using namespace vantorel::otio;
    if (clip == nullptr || length == nullptr || (buffer == nullptr && size > 0)) return EDL_NULL;
    *length = 0;
    const double fps = RateFps(rate);
    if (fps == 0.0) return EDL_BAD_RATE;
    Arena arena;
    KeptParts parts;
    const std::int32_t kept = ParseClipKept(*clip, &arena, &parts);
    if (kept != EDL_OK) return kept;
    const JsonNode* markers = Member(parts.clip, "markers");
    if (markers == nullptr || markers->kind != JsonKind::Array) return EDL_NOT_FOUND;
    std::uint64_t at = 0;
    for (const JsonNode* marker = markers->First(); marker != nullptr; marker = marker->Next()) {
        std::int64_t start = 0;
        char timecode[EDL_TIMECODE_SIZE];
        bool whole = false;
        // A marker without a usable start time, or whose frame can't be written as a timecode at
        // this rate, is left out and the others still go through.
        if (!NearestFrame(Member(Member(marker, "marked_range"), "start_time"), fps, &start,
                          &whole) ||
            EdlFormatTimecode(static_cast<std::uint32_t>(start), rate, timecode, sizeof timecode) !=
                EDL_OK) {
            continue;
        }
        // The name, else the comment.
        const JsonNode* name = Member(marker, "name");
        const JsonNode* comment = Member(marker, "comment");
        // An empty name counts as none, so the comment is used in its place.
        const bool named = name != nullptr && name->kind == JsonKind::String && name->length > 0;
        const JsonNode* text = named ? name : comment;
        std::size_t colorLength = 0;
        const char* word = MarkerWord(Member(marker, "color"), &colorLength);
        // Put before each note but the first, so the text has no line end after its last note, and
        // a skipped marker leaves no blank line.
        if (at > 0) Put("\n", 1, buffer, size, &at);
        Put("* LOC: ", 7, buffer, size, &at);
        Put(timecode, EDL_TIMECODE_SIZE - 1, buffer, size, &at);
        Put(" ", 1, buffer, size, &at);
        // The word may come straight from the JSON, so it too must be kept to one line. RED gets
        // four blanks of padding and then the separator; a word of 7 bytes or more gets only the
        // separator.
        PutOnOneLine(word, colorLength, buffer, size, &at);
        // The columns a list gives: the colour padded to 7.
        for (std::size_t pad = colorLength; pad < 7; ++pad) Put(" ", 1, buffer, size, &at);
        Put(" ", 1, buffer, size, &at);
        if (text != nullptr && text->kind == JsonKind::String) {
            PutOnOneLine(text->text, text->length, buffer, size, &at);
        }
    }
    // Each note written adds bytes, so zero means that there were no markers or that all were
    // skipped.
    if (at == 0) return EDL_NOT_FOUND;
    return Ended(buffer, size, at, length);
}

// SPDX-License-Identifier: Apache-2.0
#include "CmxNotes.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "JsonConfig.h"
#include "JsonOut.h"
#include "KeptJson.h"
#include "Rates.h"

namespace vantorel::otio {
namespace {

// Space and tab alone are blanks. A carriage return at a line's end therefore counts as text: Rest
// leaves it on, and IsFreezeWords then finds something after "FRAME" and says no.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordByte(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// The match is of bytes, case and all, so "loc:" is not "LOC:". The length is tested first because
// a NoteText is a cut of a longer text with no NUL at its end, and memcmp must not run past the
// cut.
bool StartsWith(const NoteText& text, std::size_t at, const char* words) {
    const std::size_t length = std::strlen(words);
    return text.length >= at + length && std::memcmp(text.text + at, words, length) == 0;
}

// Past the blanks from `at`.
std::size_t SkipBlanks(const NoteText& text, std::size_t at) {
    while (at < text.length && IsBlank(text.text[at])) ++at;
    return at;
}

// The rest of the line from `at`, without blanks around it.
NoteText Rest(const NoteText& line, std::size_t at) {
    // `at` may equal the line's length but not pass it, since end - at below is unsigned. A rest
    // of blanks alone gives length 0 and a pointer to the line's end, not null, which
    // UnnamedClipName relies on.
    at = SkipBlanks(line, at);
    std::size_t end = line.length;
    while (end > at && IsBlank(line.text[end - 1])) --end;
    // A view into the line, not a copy: it lives no longer than the comment's text.
    return NoteText{line.text + at, end - at};
}

// Where a note's words start: past its star and the blanks after it; 0
// for a line that is no note.
std::size_t NoteWords(const NoteText& line) {
    // 0 can mean "no note" because the star pushes the words to 1 at least: "* LOC:" gives 2,
    // "*LOC:" gives 1.
    return line.length > 0 && line.text[0] == '*' ? SkipBlanks(line, 1) : 0;
}

// The notes the list reader gives a meaning of its own (names, the full
// reel, channels): never a plain comment, lest it be taken so.
bool IsReadersNote(const NoteText& line, std::size_t words) {
    for (const char* note : {"FROM CLIP NAME:", "TO CLIP NAME:", "FULL REEL NAME:", "CHANNELS:"}) {
        if (StartsWith(line, words, note)) return true;
    }
    return false;
}

// "* FREEZE FRAME" or "FREEZE FRAME" from `at`, the words parted by blanks,
// and nothing after: with the note's star, the freeze-frame note of the
// CMX adapter, which EdlMotionSpeed takes as speed 0.
bool IsFreezeWords(const NoteText& line, std::size_t at) {
    // The star looked for here is a second one. In "* * FREEZE FRAME" NoteWords has passed the
    // first star and stopped at 2, where the other stands.
    if (at < line.length && line.text[at] == '*') at = SkipBlanks(line, at + 1);
    if (!StartsWith(line, at, "FREEZE")) return false;
    at += 6;
    const std::size_t frame = SkipBlanks(line, at);
    // frame > at asks for a blank between the words, so "FREEZEFRAME" is no freeze note, and an
    // empty Rest refuses "FREEZE FRAME 12".
    return frame > at && StartsWith(line, frame, "FRAME") && Rest(line, frame + 5).length == 0 &&
           (frame + 5 == line.length || IsBlank(line.text[frame + 5]));
}

// The kind of a note by its words from `words` (past its star and blanks).
NoteKind KindOfWords(const NoteText& line, std::size_t words) {
    if (StartsWith(line, words, "LOC:")) return NoteKind::Locator;
    // The colon belongs to the words compared. "FROM CLIP NAME: A" does not match "FROM CLIP:", so
    // it goes on to IsReadersNote and becomes Other, not Media.
    for (const char* media : {"FROM CLIP:", "FROM FILE:", "SOURCE FILE:"}) {
        if (StartsWith(line, words, media)) return NoteKind::Media;
    }
    // The words from `words` are past the star and blank, so the first two characters of kKeptNote
    // are skipped to compare like with like. CommentLine needs this answer too: an entry with
    // these words is refused as a comment.
    if (StartsWith(line, words, kKeptNote + 2)) return NoteKind::Kept;
    if (IsFreezeWords(line, words)) return NoteKind::Freeze;
    // What no test above claims is a plain comment, so a new kind of note must be tested before
    // this line, or its lines end up among the cmx_3600 comments.
    return IsReadersNote(line, words) ? NoteKind::Other : NoteKind::Comment;
}

NoteKind KindOf(const NoteText& line) {
    // The forms below are tested from the line's first byte, before the star is looked at, because
    // an M2 line has none. The blank after "M2" keeps a word such as "M2X" from passing as a
    // speed.
    if (StartsWith(line, 0, "M2") && line.length > 2 && IsBlank(line.text[2])) {
        return NoteKind::Motion;
    }
    // No blank may stand between star and word here: "* ASC_SOP (1 1 1)" goes on to KindOfWords
    // and ends as a plain Comment.
    if (StartsWith(line, 0, "*ASC_SOP")) return NoteKind::AscSop;
    if (StartsWith(line, 0, "*ASC_SAT")) return NoteKind::AscSat;
    if (StartsWith(line, 0, kKeptNote)) return NoteKind::Kept;
    if (line.length == 0 || line.text[0] != '*') return NoteKind::Other;
    const std::size_t words = NoteWords(line);
    const NoteKind kind = KindOfWords(line, words);
    // Kept JSON is the writer's line alone, "* OTIO: " as it writes it.
    return kind == NoteKind::Kept ? NoteKind::Comment : kind;
}

// A line buffer in the arena that doubles, for the notes a clip's
// structures give.
class NoteBuffer {
public:
    // Nothing is taken from the arena until the first Append, so a buffer that stays empty costs
    // no block. The arena is borrowed and must outlive the text.
    explicit NoteBuffer(Arena* arena) : arena_(arena) {}
    bool Append(const char* text, std::size_t length) {
        // The 1 is for the NUL. Capacity starts at 256 and doubles until the text fits: 300 bytes
        // into an empty buffer take 512. The block outgrown is not given back, it stays in the
        // arena.
        if (length_ + length + 1 > capacity_) {
            std::size_t capacity = capacity_ == 0 ? 256 : capacity_ * 2;
            while (capacity < length_ + length + 1) capacity *= 2;
            auto* grown = static_cast<char*>(arena_->Take(capacity, 8));
            // The text so far is left as it was. The line builders return the same false for a
            // structure of another form, so their callers ask arena->Failed() to tell a refused
            // block from an unfit structure.
            if (grown == nullptr) return false;
            // text_ is null before the first block, and memcpy must not be given a null source
            // even for no bytes.
            if (length_ > 0) std::memcpy(grown, text_, length_);
            text_ = grown;
            capacity_ = capacity;
        }
        std::memcpy(text_ + length_, text, length);
        length_ += length;
        // Ended anew at each Append, so that Text() can be read with strlen between two of them,
        // as ReferenceUrl does.
        text_[length_] = '\0';
        return true;
    }
    bool Append(const char* text) { return Append(text, std::strlen(text)); }
    // A new line, unless it is the first.
    bool Line() { return length_ == 0 || Append("\n", 1); }
    // Null, not "", while nothing is written: NotesOfStructures hands this on as "no notes".
    const char* Text() const { return length_ > 0 ? text_ : nullptr; }

private:
    Arena* arena_;
    char* text_ = nullptr;
    std::size_t length_ = 0;
    std::size_t capacity_ = 0;
};

// A text a note can carry whole: no NUL or line end, no blanks around it.
bool IsNoteText(const JsonNode* node) {
    // Empty strings are refused before the first and last bytes are read below.
    if (node == nullptr || node->kind != JsonKind::String || node->length == 0) return false;
    if (IsBlank(node->text[0]) || IsBlank(node->text[node->length - 1])) return false;
    // A line end would cut the note in two when NoteLines reads the comment back, and a NUL would
    // end the whole comment there.
    for (std::uint32_t i = 0; i < node->length; ++i) {
        const char c = node->text[i];
        if (c == '\0' || c == '\n' || c == '\r') return false;
    }
    return true;
}

bool IsEmptyObject(const JsonNode* node) {
    return node != nullptr && node->kind == JsonKind::Object && node->length == 0;
}

// An object's metadata {} and name "" as the writer gives them (or none).
bool HasDefaultMetadataAndName(const JsonNode* object) {
    const JsonNode* metadata = Member(object, "metadata");
    const JsonNode* name = Member(object, "name");
    return (metadata == nullptr || IsEmptyObject(metadata)) &&
           (name == nullptr || name->TextIs(""));
}

// Whether `object` has no members but those named.
bool OnlyMembers(const JsonNode* object, std::initializer_list<const char*> names) {
    // Absent names pass, and so does an object with no members. Callers that need a member must
    // look for it themselves.
    for (const JsonNode* child = object->First(); child != nullptr; child = child->Next()) {
        bool known = false;
        for (const char* name : names) known = known || child->KeyIs(name);
        if (!known) return false;
    }
    return true;
}

// A RationalTime.1 as a whole frame at `fps`, quietly: false where it is
// none (the reader's own checks report times).
bool WholeFrame(const JsonNode* time, double fps, std::int64_t* frame) {
    bool whole = false;
    // *frame is filled with the nearest frame even where the time is not whole, so it counts only
    // when this returns true.
    return NearestFrame(time, fps, frame, &whole) && whole;
}

// The shortest digits of a double that read back as it, when they are a
// plain decimal a list carries (no exponent, 15 significant digits at
// most).
bool PlainDecimal(double value, char (&text)[32], std::size_t* length) {
    // Written as a negated comparison so that NaN is refused as well as large values.
    if (!(Magnitude(value) < 1e15)) return false;
    char* end = rapidjson::internal::dtoa(value, text);
    *length = static_cast<std::size_t>(end - text);
    // The text is read back by the parser that will read the note. 0.1 + 0.2 prints as
    // 0.30000000000000004, 17 significant digits, which ReadPlainDecimal refuses; 0.0000001 prints
    // with an exponent and is refused before that.
    double back = 0.0;
    return std::memchr(text, 'e', *length) == nullptr && ReadPlainDecimal(text, *length, &back) &&
           back == value;
}

// A locator as the line its marker gives, or false where the marker has
// another form than the writer's derivation of such a line.
bool LocatorLine(const JsonNode* marker, EdlRate rate, double fps, NoteBuffer* out) {
    // All checks of form come before the first Append, so a marker refused for its form adds
    // nothing to `out`. Whatever the line could not say makes the marker unfit, since a marker
    // called held is dropped from the kept JSON.
    const JsonNode* schema = Member(marker, "OTIO_SCHEMA");
    if (schema == nullptr ||
        !(schema->TextIs("Marker.1") || schema->TextIs("Marker.2") || schema->TextIs("Marker.3")) ||
        !OnlyMembers(marker,
                     {"OTIO_SCHEMA", "metadata", "name", "color", "marked_range", "comment"})) {
        return false;
    }
    const JsonNode* metadata = Member(marker, "metadata");
    const JsonNode* name = Member(marker, "name");
    const JsonNode* color = Member(marker, "color");
    const JsonNode* range = Member(marker, "marked_range");
    const JsonNode* comment = Member(marker, "comment");
    if (comment != nullptr && !comment->TextIs("")) return false;
    // The word as written, when the marker keeps it and OTIO's colour is its.
    const JsonNode* word = color;
    // The only metadata allowed is cmx_3600 with the one member color. Its text then goes on the
    // line in place of OTIO's colour, so a list's own spelling is carried through.
    if (metadata != nullptr && !IsEmptyObject(metadata)) {
        const JsonNode* cmx = Member(metadata, "cmx_3600");
        if (metadata->length != 1 || cmx == nullptr || cmx->length != 1) return false;
        word = Member(cmx, "color");
    }
    if (word == nullptr || !IsNoteText(word) || color == nullptr ||
        color->kind != JsonKind::String) {
        return false;
    }
    // ReadLocator ends the colour at the first byte that is not a letter, digit or underscore, so
    // "RED-2" would not come back as one word.
    for (std::uint32_t i = 0; i < word->length; ++i) {
        if (!IsWordByte(word->text[i])) return false;
    }
    // The marker's colour must be what MarkerColor makes of the word. "Teal" is no known colour
    // and gives RED, so a marker of Teal and RED fits; with Teal and BLUE the BLUE would be lost,
    // and the marker is refused.
    if (!color->TextIs(MarkerColor(NoteText{word->text, word->length}))) return false;
    const bool named = name != nullptr && name->kind == JsonKind::String && name->length > 0;
    if (named && !IsNoteText(name)) return false;
    std::int64_t start = 0;
    std::int64_t duration = 0;
    const JsonNode* rangeSchema = Member(range, "OTIO_SCHEMA");
    // The line carries one timecode, so a range of any length but 0 cannot be told by it. A start
    // between two frames is refused by WholeFrame for the same reason.
    if (rangeSchema == nullptr || !rangeSchema->TextIs("TimeRange.1") ||
        !WholeFrame(Member(range, "start_time"), fps, &start) ||
        !WholeFrame(Member(range, "duration"), fps, &duration) || duration != 0) {
        return false;
    }
    char timecode[EDL_TIMECODE_SIZE];
    if (EdlFormatTimecode(static_cast<std::uint32_t>(start), rate, timecode, sizeof timecode) !=
        EDL_OK) {
        return false;
    }
    // The columns the format's CMX writer gives: the colour padded to 7.
    char padded[8] = "       ";
    // "RED" gets 4 blanks and "MAGENTA" none; one more always follows. Longer words get no padding
    // and push the name to the right. As the word is not empty, pad is 6 at most and stays within
    // `padded`.
    const std::size_t pad = word->length < 7 ? 7 - word->length : 0;
    return out->Line() && out->Append("* LOC: ") && out->Append(timecode) && out->Append(" ") &&
           out->Append(word->text, word->length) && out->Append(padded, pad) && out->Append(" ") &&
           (!named || out->Append(name->text, name->length));
}

// Three numbers of a cdl array as "(a b c)".
bool AscTriple(const JsonNode* array, NoteBuffer* out) {
    // Numbers go through PlainDecimal, so [1, 0.95, 1] becomes "(1.0 0.95 1.0)". A bad third
    // number returns false with "(1.0 0.95" already in `out`, which is why callers build cdl lines
    // in a buffer apart.
    if (array == nullptr || array->kind != JsonKind::Array || array->length != 3) return false;
    if (!out->Append("(")) return false;
    for (const JsonNode* n = array->First(); n != nullptr; n = n->Next()) {
        char text[32];
        std::size_t length = 0;
        if (!n->IsNumber() || !PlainDecimal(n->Number(), text, &length)) return false;
        if ((n != array->First() && !out->Append(" ")) || !out->Append(text, length)) return false;
    }
    return out->Append(")");
}

bool CdlLines(const JsonNode* cdl, NoteBuffer* out) {
    // An empty cdl is refused, so success means at least one line was written. NotesOfStructures
    // counts on that when it appends the buffer's Text().
    if (cdl == nullptr || cdl->kind != JsonKind::Object || cdl->length == 0 ||
        !OnlyMembers(cdl, {"asc_sop", "asc_sat"})) {
        return false;
    }
    const JsonNode* sop = Member(cdl, "asc_sop");
    const JsonNode* sat = Member(cdl, "asc_sat");
    if (sop != nullptr) {
        // Three members, all of these names: a missing one would otherwise be noticed only after
        // part of the line was written.
        if (sop->kind != JsonKind::Object || sop->length != 3 ||
            !OnlyMembers(sop, {"slope", "offset", "power"})) {
            return false;
        }
        if (!out->Line() || !out->Append("*ASC_SOP ") || !AscTriple(Member(sop, "slope"), out) ||
            !out->Append(" ") || !AscTriple(Member(sop, "offset"), out) || !out->Append(" ") ||
            !AscTriple(Member(sop, "power"), out)) {
            return false;
        }
    }
    if (sat != nullptr) {
        char text[32];
        std::size_t length = 0;
        if (!sat->IsNumber() || !PlainDecimal(sat->Number(), text, &length)) return false;
        if (!out->Line() || !out->Append("*ASC_SAT ") || !out->Append(text, length)) return false;
    }
    return true;
}

// The url of a reference as the media note gives it, into `out`, where
// the reference is of the form the writer derives from that note: an
// ExternalReference.1 of a target_url and nothing else of its own, or an
// image sequence's ImageSequenceReference.1 of frames from the clip's
// source in `sourceIn`. False for any other.
bool ReferenceUrl(const JsonNode* reference, double fps, std::uint32_t sourceIn, NoteBuffer* out) {
    // `out` must come in empty, because the sequence branch reads back the buffer's whole text at
    // its end. Metadata, a name or image bounds would have no place in a url, so they make the
    // reference unfit.
    const JsonNode* schema = Member(reference, "OTIO_SCHEMA");
    const bool sequence = schema != nullptr && schema->TextIs("ImageSequenceReference.1");
    if (schema == nullptr || (!sequence && !schema->TextIs("ExternalReference.1"))) return false;
    const JsonNode* range = Member(reference, "available_range");
    const JsonNode* bounds = Member(reference, "available_image_bounds");
    if (!HasDefaultMetadataAndName(reference) ||
        (bounds != nullptr && bounds->kind != JsonKind::Null)) {
        return false;
    }
    if (!sequence) {
        const JsonNode* url = Member(reference, "target_url");
        return OnlyMembers(reference, {"OTIO_SCHEMA", "metadata", "name", "available_range",
                                       "available_image_bounds", "target_url"}) &&
               (range == nullptr || range->kind == JsonKind::Null) && IsNoteText(url) &&
               out->Append(url->text, url->length);
    }
    const JsonNode* base = Member(reference, "target_url_base");
    const JsonNode* prefix = Member(reference, "name_prefix");
    const JsonNode* suffix = Member(reference, "name_suffix");
    const JsonNode* first = Member(reference, "start_frame");
    const JsonNode* step = Member(reference, "frame_step");
    const JsonNode* rate = Member(reference, "rate");
    const JsonNode* padding = Member(reference, "frame_zero_padding");
    const JsonNode* policy = Member(reference, "missing_frame_policy");
    std::int64_t start = 0;
    std::int64_t duration = 0;
    const JsonNode* rangeSchema = Member(range, "OTIO_SCHEMA");
    // The note holds the url alone, so every other value must be one that follows from it or from
    // the clip: a range starting at the clip's source in, step 1, the timeline's rate, policy
    // "error". The limit on start_frame is 12 digits, as many as ReadSequenceUrl takes.
    if (!OnlyMembers(reference, {"OTIO_SCHEMA", "metadata", "name", "available_range",
                                 "available_image_bounds", "target_url_base", "name_prefix",
                                 "name_suffix", "start_frame", "frame_step", "rate",
                                 "frame_zero_padding", "missing_frame_policy"}) ||
        rangeSchema == nullptr || !rangeSchema->TextIs("TimeRange.1") ||
        !WholeFrame(Member(range, "start_time"), fps, &start) ||
        !WholeFrame(Member(range, "duration"), fps, &duration) || duration <= 0 ||
        start != sourceIn || !IsNoteText(base) || !IsNoteText(prefix) || !IsNoteText(suffix) ||
        first == nullptr || first->kind != JsonKind::Uint || step == nullptr || !step->IsNumber() ||
        step->Number() != 1.0 || rate == nullptr || !rate->IsNumber() ||
        Magnitude(rate->Number() - fps) > kRateTolerance || policy == nullptr ||
        !policy->TextIs("error") || first->number.u > 999999999999ULL) {
        return false;
    }
    char frames[64];
    // The last frame is counted in: start_frame 1001 with a duration of 48 gives "[1001-1048]".
    const int length = std::snprintf(frames, sizeof frames, "[%llu-%llu]",
                                     static_cast<unsigned long long>(first->number.u),
                                     static_cast<unsigned long long>(first->number.u) +
                                         static_cast<unsigned long long>(duration) - 1);
    // Counts the first number's digits, 4 for "[1001-1048]", and the padding must equal it. Frames
    // are printed without leading zeros, so start_frame 1 with a padding of 4 is refused rather
    // than written as "1".
    const std::size_t digits = static_cast<std::size_t>(std::strcspn(frames + 1, "-"));
    if (padding == nullptr || !padding->IsNumber() ||
        padding->Number() != static_cast<double>(digits) || length <= 0) {
        return false;
    }
    // It must read back as the same sequence.
    if (!out->Append(base->text, base->length) || !out->Append("/") ||
        !out->Append(prefix->text, prefix->length) ||
        !out->Append(frames, static_cast<std::size_t>(length)) ||
        !out->Append(suffix->text, suffix->length)) {
        return false;
    }
    // A slash inside the prefix, or a prefix that does not end in a dot, makes the url split
    // elsewhere or not at all. With base "a" and prefix "b/c." the base comes back as "a/b".
    // Lengths are enough to compare, as both splits cut the same text.
    SequenceUrl back{};
    return ReadSequenceUrl(NoteText{out->Text(), std::strlen(out->Text())}, &back) &&
           back.base.length == base->length && back.prefix.length == prefix->length;
}

// Whether the clip's only media is one reference (Clip.1's, or Clip.2's
// one under any key, chosen).
const JsonNode* OnlyReference(const JsonNode* clip) {
    // A second reference, chosen or not, would be lost in a note of one url, so such a clip gives
    // null. A Clip.1 has no media_references and goes straight on.
    const JsonNode* references = Member(clip, "media_references");
    if (references != nullptr &&
        (references->kind != JsonKind::Object || references->length != 1)) {
        return nullptr;
    }
    return ActiveReference(clip);
}

// The line a comments entry gives, when the entry reads back as it: a
// note of no other kind.
bool CommentLine(const JsonNode* entry, NoteBuffer* out) {
    // CommentText strips leading stars, so an entry "*x" would come back as "x".
    if (!IsNoteText(entry) || entry->text[0] == '*') return false;
    // An entry such as "LOC: here" or "FREEZE FRAME" would be read back as a note of that kind and
    // vanish from the comments.
    if (KindOfWords(NoteText{entry->text, entry->length}, 0) != NoteKind::Comment) return false;
    return out->Line() && out->Append("* ") && out->Append(entry->text, entry->length);
}

bool SameText(const NoteText& a, const JsonNode* b) {
    return b != nullptr && b->kind == JsonKind::String && a.length == b->length &&
           std::memcmp(a.text, b->text, a.length) == 0;
}

// An effects member that is no effect at all.
bool NoEffects(const JsonNode* effects) {
    return effects == nullptr || (effects->kind == JsonKind::Array && effects->length == 0);
}

// *scalar is set only on success. Anything a speed note cannot say refuses the effect: a second
// effect, own metadata or name, an unusual effect_name, enabled not true, or a FreezeFrame.1 whose
// scalar is not 0.
bool IsSpeedEffect(const JsonNode* effects, double* scalar) {
    if (effects == nullptr || effects->kind != JsonKind::Array || effects->length != 1) {
        return false;
    }
    const JsonNode* effect = effects->First();
    const JsonNode* schema = Member(effect, "OTIO_SCHEMA");
    const JsonNode* value = Member(effect, "time_scalar");
    if (schema == nullptr || value == nullptr || !value->IsNumber() ||
        !OnlyMembers(
            effect, {"OTIO_SCHEMA", "metadata", "name", "effect_name", "enabled", "time_scalar"})) {
        return false;
    }
    const bool freeze = schema->TextIs("FreezeFrame.1");
    if (!freeze && !schema->TextIs("LinearTimeWarp.1")) return false;
    const JsonNode* effectName = Member(effect, "effect_name");
    const JsonNode* enabled = Member(effect, "enabled");
    if (!HasDefaultMetadataAndName(effect) ||
        (effectName != nullptr && !effectName->TextIs(freeze ? "FreezeFrame" : "LinearTimeWarp")) ||
        (enabled != nullptr && enabled->kind != JsonKind::True) ||
        (freeze && value->Number() != 0.0)) {
        return false;
    }
    *scalar = value->Number();
    return true;
}

// An M2 line for the speed: the reel, the speed to a tenth (or to the
// thousandth it needs), the source timecode.
bool MotionLine(std::int32_t milliFps, EdlRate rate, const char* reel, std::uint32_t sourceIn,
                NoteBuffer* out) {
    char timecode[EDL_TIMECODE_SIZE];
    if (EdlFormatTimecode(sourceIn, rate, timecode, sizeof timecode) != EDL_OK) return false;
    // Widened before the sign is turned, since the lowest 32-bit value has no positive counterpart
    // in 32 bits.
    const std::int64_t magnitude = milliFps < 0 ? -static_cast<std::int64_t>(milliFps) : milliFps;
    char speed[32];
    // 12500 gives "012.5" and 23976 gives "023.976". The sign is printed apart from the digits
    // because -500 has 0 whole frames, and "-000.5" would otherwise lose its minus.
    if (magnitude % 100 == 0) {
        std::snprintf(speed, sizeof speed, "%s%03lld.%lld", milliFps < 0 ? "-" : "",
                      static_cast<long long>(magnitude / 1000),
                      static_cast<long long>(magnitude % 1000 / 100));
    } else {
        std::snprintf(speed, sizeof speed, "%s%03lld.%03lld", milliFps < 0 ? "-" : "",
                      static_cast<long long>(magnitude / 1000),
                      static_cast<long long>(magnitude % 1000));
    }
    // A reel that is null, empty or holds a blank or newline would shift or break the line's
    // columns, so "AX" stands in for it.
    bool word = reel != nullptr && reel[0] != '\0';
    for (const char* p = reel; word && *p != '\0'; ++p) word = !IsBlank(*p) && *p != '\n';
    // The columns lists give it: the speed at 19, the timecode at 40.
    char line[160];
    // 5 characters, 13 of reel and a blank bring the speed to column 19; 20 of speed and a blank
    // bring the timecode to 40. A reel of 14 to 63 bytes is written whole and moves both; from 64
    // bytes "AX" is written.
    std::snprintf(line, sizeof line, "M2   %-13s %-20s %s",
                  word && std::strlen(reel) < 64 ? reel : "AX", speed, timecode);
    return out->Line() && out->Append(line);
}

}  // namespace

// Keeps pointers into the comment, which must outlive the reader. A null comment is allowed and
// gives no lines.
NoteLines::NoteLines(const char* comment)
    : at_(comment), end_(comment != nullptr ? comment + std::strlen(comment) : nullptr) {}

bool NoteLines::Next(NoteText* line, NoteKind* kind) {
    if (at_ == nullptr || at_ >= end_) return false;
    const char* lineEnd =
        static_cast<const char*>(std::memchr(at_, '\n', static_cast<std::size_t>(end_ - at_)));
    if (lineEnd == nullptr) lineEnd = end_;
    *line = NoteText{at_, static_cast<std::size_t>(lineEnd - at_)};
    // After a last line without a newline this stands one past end_, hence the >= above. A comment
    // that ends in a newline gives no empty line after it; empty lines in the middle are given, as
    // Other.
    at_ = lineEnd + 1;
    NoteKind found = KindOf(*line);
    // Only the first of the kinds a structure holds one of.
    const bool single = found == NoteKind::Motion || found == NoteKind::AscSop ||
                        found == NoteKind::AscSat || found == NoteKind::Media ||
                        found == NoteKind::Kept || found == NoteKind::Freeze;
    // A second media note is demoted to a comment, so its url still has a place in the comments
    // list. A second line of another such kind becomes Other. Even a first line that turns out
    // unreadable uses up its kind.
    if (single && seen_[static_cast<int>(found)]) {
        found = found == NoteKind::Media ? NoteKind::Comment : NoteKind::Other;
    }
    seen_[static_cast<int>(found)] = true;
    *kind = found;
    return true;
}

// *line is written for each line passed, so on false it holds the last line read, not an empty
// one.
bool FindNote(const char* comment, NoteKind kind, NoteText* line) {
    NoteLines lines(comment);
    NoteKind found;
    while (lines.Next(line, &found)) {
        if (found == kind) return true;
    }
    return false;
}

bool HasNote(const char* comment, NoteKind kind) {
    NoteText line;
    return FindNote(comment, kind, &line);
}

// The lines must also parse: a broken "*ASC_SOP" gives no cdl, though HasNote would find it. The
// array has 9 places for the SOP line; SAT fills the first.
bool HasCdl(const char* comment) {
    NoteText line;
    double values[9];
    return (FindNote(comment, NoteKind::AscSop, &line) && ReadAsc(line, true, values)) ||
           (FindNote(comment, NoteKind::AscSat, &line) && ReadAsc(line, false, values));
}

bool ReadLocator(const NoteText& line, EdlRate rate, Locator* locator) {
    // The line must be of kind Locator, since the 4 skipped is the length of "LOC:". In "* LOC:
    // 01:00:10:00 RED     Slate" the words start at 2 and the timecode at 7.
    std::size_t at = SkipBlanks(line, NoteWords(line) + 4);  // past "LOC:"
    // EDL_TIMECODE_SIZE has room for the NUL, which a cut of the comment has not, hence the 1
    // taken off. The frame is stored before the colour is checked, so after a false the locator
    // may be partly filled.
    if (line.length < at + EDL_TIMECODE_SIZE - 1 ||
        EdlParseTimecode(line.text + at, EDL_TIMECODE_SIZE - 1, rate, &locator->frame) != EDL_OK) {
        return false;
    }
    at += EDL_TIMECODE_SIZE - 1;
    if (at >= line.length || !IsBlank(line.text[at])) return false;
    at = SkipBlanks(line, at);
    const std::size_t color = at;
    while (at < line.length && IsWordByte(line.text[at])) ++at;
    // A colour is needed and must end at a blank or the line's end. Text after it is not: it comes
    // out with length 0.
    if (at == color || (at < line.length && !IsBlank(line.text[at]))) return false;
    locator->color = NoteText{line.text + color, at - color};
    locator->text = Rest(line, at);
    return true;
}

bool ReadAsc(const NoteText& line, bool sop, double* values) {
    // Both words are 8 characters long, so one start serves both kinds. Numbers 0 to 2 are the
    // slope, 3 to 5 the offset, 6 to 8 the power, with i % 3 telling where a bracket opens and
    // closes. On false, `values` may be partly filled.
    std::size_t at = 8;  // past "*ASC_SOP" or "*ASC_SAT"
    const int count = sop ? 9 : 1;
    for (int i = 0; i < count; ++i) {
        at = SkipBlanks(line, at);
        if (sop && i % 3 == 0) {
            if (at >= line.length || line.text[at] != '(') return false;
            at = SkipBlanks(line, at + 1);
        }
        const std::size_t start = at;
        while (at < line.length && !IsBlank(line.text[at]) && line.text[at] != ',' &&
               line.text[at] != ')') {
            ++at;
        }
        if (!ReadPlainDecimal(line.text + start, at - start, &values[i])) return false;
        // A comma must touch the number before it. "(1,0.9,1)" and "(1, 0.9, 1)" are read, but in
        // "(1 , 0.9 , 1)" the comma is met where a number should begin, and the line is refused.
        if (at < line.length && line.text[at] == ',') ++at;
        if (sop && i % 3 == 2) {
            at = SkipBlanks(line, at);
            if (at >= line.length || line.text[at] != ')') return false;
            ++at;
        }
    }
    return Rest(line, at).length == 0;
}

NoteText MediaUrl(const NoteText& line) {
    const char* colon = static_cast<const char*>(std::memchr(line.text, ':', line.length));
    return Rest(line, static_cast<std::size_t>(colon - line.text) + 1);
}

NoteText CommentText(const NoteText& line) {
    // Stars and blanks are skipped in any mix, so "* * text" gives "text".
    std::size_t at = 0;
    while (at < line.length && (line.text[at] == '*' || IsBlank(line.text[at]))) ++at;
    return Rest(line, at);
}

const char* MarkerColor(const NoteText& color) {
    static const char* const kColors[] = {"PINK", "RED",    "ORANGE",  "YELLOW", "GREEN", "CYAN",
                                          "BLUE", "PURPLE", "MAGENTA", "BLACK",  "WHITE"};
    for (const char* known : kColors) {
        // Equal lengths make the comparison one of whole words and keep known[i] within the name.
        if (std::strlen(known) != color.length) continue;
        bool same = true;
        for (std::size_t i = 0; i < color.length && same; ++i) {
            char c = color.text[i];
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            same = c == known[i];
        }
        if (same) return known;
    }
    // An unknown or empty word is RED too. The strings returned are static, so callers may keep
    // the pointer.
    return "RED";
}

std::int64_t SpeedSourceLength(std::int64_t duration, std::int32_t milliFps, double fps) {
    // A freeze shows one source frame however long it lasts, and none when it has no length.
    // Otherwise the magnitude is used, so reverse play takes as much source as forward: 48 frames
    // at a scalar of -0.5 take 24.
    if (milliFps == 0) return duration > 0 ? 1 : 0;
    return Nearest(static_cast<double>(duration) * Magnitude(SpeedScalar(milliFps, fps)));
}

bool ScalarSpeed(double scalar, double fps, std::int32_t* milliFps) {
    const double thousandths = scalar * fps * 1000.0;
    // Negated so that NaN is refused, and infinity with it; what remains fits the 32-bit cast
    // below.
    if (!(Magnitude(thousandths) < 2147483647.0)) return false;
    const std::int64_t nearest = Nearest(thousandths);
    // Allows for rounding in the scalar but not for a finer speed. At 24 fps, 0.5 is exactly 12000
    // thousandths and passes; 0.1234 is 2961.6, 0.4 from the nearest whole one, and is refused.
    if (Magnitude(thousandths - static_cast<double>(nearest)) > 0.05) return false;
    *milliFps = static_cast<std::int32_t>(nearest);
    return true;
}

bool ReadPlainDecimal(const char* text, std::size_t length, double* value) {
    std::size_t at = 0;
    bool negative = false;
    if (at < length && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    std::int64_t digits = 0;
    int significant = 0;
    // -1 until the point is seen, then the count of digits after it. A second point falls through
    // to IsDigit and is refused.
    int decimals = -1;
    bool any = false;
    for (; at < length; ++at) {
        const char c = text[at];
        if (c == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (!IsDigit(c)) return false;
        any = true;
        if (decimals >= 0) ++decimals;
        // Leading zeros are no significant digits, but those after the point have been counted in
        // `decimals` just above, so this line must come after that one. "0.0012" ends with digits
        // 12 and decimals 4, which is 12 / 10000.
        if (digits == 0 && c == '0') continue;
        if (++significant > 15) return false;
        digits = digits * 10 + (c - '0');
    }
    // "5." and ".5" are numbers; "", "-" and "." have no digit and are not. *value is left alone
    // on false.
    if (!any || decimals > 22) return false;
    // Both exact below 2^53 and 10^22: one division, correctly rounded.
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i) scale *= 10.0;
    *value = static_cast<double>(digits) / scale;
    if (negative) *value = -*value;
    return true;
}

bool ReadSequenceUrl(const NoteText& url, SequenceUrl* sequence) {
    // From the end: the suffix, "]", the last frame, "-", the first, "[".
    std::size_t at = url.length;
    while (at > 0 && IsWordByte(url.text[at - 1])) --at;
    // The url must end in a dot and at least one letter, digit or underscore. `suffix` is the
    // index of the dot, so the suffix includes it, as in ".exr".
    if (at == url.length || at == 0 || url.text[at - 1] != '.') return false;
    const std::size_t suffix = at - 1;
    if (suffix == 0 || url.text[suffix - 1] != ']') return false;
    std::size_t end = suffix - 1;
    std::size_t digits = end;
    while (digits > 0 && IsDigit(url.text[digits - 1])) --digits;
    if (digits == end || digits == 0 || url.text[digits - 1] != '-') return false;
    const std::size_t lastDigits = digits;
    std::size_t firstEnd = digits - 1;
    std::size_t firstStart = firstEnd;
    while (firstStart > 0 && IsDigit(url.text[firstStart - 1])) --firstStart;
    // The prefix must end in a dot right before the bracket. At most 12 digits each keep the sums
    // below well within 64 bits.
    if (firstStart == firstEnd || firstStart < 2 || url.text[firstStart - 1] != '[' ||
        url.text[firstStart - 2] != '.' || end - lastDigits > 12 || firstEnd - firstStart > 12) {
        return false;
    }
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    for (std::size_t i = firstStart; i < firstEnd; ++i)
        first = first * 10 + static_cast<std::uint64_t>(url.text[i] - '0');
    for (std::size_t i = lastDigits; i < end; ++i)
        last = last * 10 + static_cast<std::uint64_t>(url.text[i] - '0');
    // Also makes the frame count, last - first + 1, at least 1.
    if (last < first) return false;
    std::size_t slash = firstStart - 1;
    while (slash > 0 && url.text[slash - 1] != '/') --slash;
    if (slash == 0) return false;
    sequence->base = NoteText{url.text, slash - 1};
    sequence->prefix = NoteText{url.text + slash, firstStart - 1 - slash};
    sequence->suffix = NoteText{url.text + suffix, url.length - suffix};
    sequence->first = first;
    sequence->last = last;
    // The width as written, leading zeros counted: "[0001-0048]" gives 4, though first is 1.
    sequence->digits = static_cast<std::uint32_t>(firstEnd - firstStart);
    return sequence->prefix.length > 0;
}

bool UnnamedClipName(const CClip& clip, char* out, std::size_t size) {
    NoteLines lines(clip.pszComment);
    NoteText line;
    NoteKind kind;
    NoteText name{nullptr, 0};
    // Three sources are tried in turn: the TO CLIP NAME note, where the clip has no effect length,
    // then the media's file name, then the event number. A null name.text means "not found yet",
    // so an empty TO CLIP NAME note stops the search and the clip gets no name.
    while (clip.dwEffectLen == 0 && name.text == nullptr && lines.Next(&line, &kind)) {
        const std::size_t words = NoteWords(line);
        if (kind == NoteKind::Other && words > 0 && StartsWith(line, words, "TO CLIP NAME:")) {
            name = Rest(line, words + 13);
        }
    }
    if (name.text == nullptr && FindNote(clip.pszComment, NoteKind::Media, &line)) {
        const NoteText url = MediaUrl(line);
        std::size_t base = url.length;
        while (base > 0 && url.text[base - 1] != '/' && url.text[base - 1] != '\\') --base;
        // Scans back for the last dot, so "a.b.mov" gives "a.b". Stopping at base + 1 means a dot
        // in first place is no extension, and ".hidden" is taken whole, as is a name without a
        // dot.
        std::size_t end = url.length;
        while (end > base + 1 && url.text[end - 1] != '.') --end;
        name = NoteText{url.text + base, end > base + 1 ? end - 1 - base : url.length - base};
    }
    // Declared out here because name may point into it until the copy at the end.
    char number[24];
    if (name.text == nullptr && EdlEventNumberWidth(clip.dwClipAux) != 0) {
        // The width keeps the list's leading zeros: value 7 at width 3 gives "007".
        const int length = std::snprintf(number, sizeof number, "%0*u",
                                         static_cast<int>(EdlEventNumberWidth(clip.dwClipAux)),
                                         EdlEventNumberValue(clip.dwClipAux));
        name = NoteText{number, length > 0 ? static_cast<std::size_t>(length) : 0};
    }
    // `size` counts the NUL. A name too long is refused, not cut.
    if (name.text == nullptr || name.length == 0 || name.length >= size) return false;
    std::memcpy(out, name.text, name.length);
    out[name.length] = '\0';
    return true;
}

bool NearestFrame(const JsonNode* time, double fps, std::int64_t* frame, bool* whole) {
    const JsonNode* schema = Member(time, "OTIO_SCHEMA");
    const JsonNode* rate = Member(time, "rate");
    const JsonNode* value = Member(time, "value");
    if (schema == nullptr || !schema->TextIs("RationalTime.1") || rate == nullptr ||
        value == nullptr || !rate->IsNumber() || !value->IsNumber() || !(rate->Number() > 0.0)) {
        return false;
    }
    // Value 48 at rate 24 is frame 50 on a timeline of 25. Value 10 at rate 24 comes to 10.42: the
    // frame is 10 and *whole is false, which a caller that accepts rounding can ignore.
    const double frames = value->Number() * fps / rate->Number();
    // The range is stated positively and negated, so NaN is refused, and the frame handed back is
    // neither negative nor beyond TC_MAX_FRAME.
    if (!(frames >= 0.0 && frames <= TC_MAX_FRAME)) return false;
    *frame = Nearest(frames);
    *whole = Magnitude(frames - static_cast<double>(*frame)) <= 1e-6;
    return true;
}

const JsonNode* ActiveReference(const JsonNode* clip) {
    const JsonNode* single = Member(clip, "media_reference");
    // A media_reference decides alone: where it is null or no object, the references of Clip.2 are
    // not tried.
    if (single != nullptr) return single->kind == JsonKind::Object ? single : nullptr;
    const JsonNode* references = Member(clip, "media_references");
    const JsonNode* key = Member(clip, "active_media_reference_key");
    if (references == nullptr || key == nullptr || key->kind != JsonKind::String) return nullptr;
    for (const JsonNode* child = references->First(); child != nullptr; child = child->Next()) {
        if (child->kind == JsonKind::Object && child->keyLength == key->length &&
            std::memcmp(child->key, key->text, key->length) == 0) {
            return child;
        }
    }
    return nullptr;
}

bool HeldByComment(const JsonNode* item, const CClip& clip, EdlRate rate, Arena* arena,
                   HeldNotes* result) {
    // For a clip whose comment already has notes, each flag says whether they give the file's
    // structure exactly. A structure not held goes into the kept JSON, so a flag wrongly true
    // loses data while one wrongly false only repeats it. *result is written on success alone, and
    // false means a refused block.
    HeldNotes held{};
    const char* comment = clip.pszComment;
    const double fps = RateFps(rate);
    // The speed: the M2 line's, as the writer derived it.
    const JsonNode* effects = Member(item, "effects");
    std::int32_t milliFps = 0;
    double scalar = 0.0;
    if (EdlMotionSpeed(&clip, &milliFps) == EDL_OK) {
        // Compared in thousandths of a frame per second, the unit the note is read in, not as
        // doubles. Without a speed note the flag is true only where the file has no effects.
        std::int32_t fileSpeed = 0;
        held.effects = IsSpeedEffect(effects, &scalar) && ScalarSpeed(scalar, fps, &fileSpeed) &&
                       fileSpeed == milliFps;
    } else {
        held.effects = NoEffects(effects);
    }
    // The markers, one for each LOC line, in order.
    const JsonNode* markers = Member(item, "markers");
    held.markers = markers == nullptr || markers->kind == JsonKind::Array;
    const JsonNode* marker = markers != nullptr ? markers->First() : nullptr;
    NoteLines lines(comment);
    NoteText line;
    NoteKind kind;
    Locator locator;
    while (held.markers && lines.Next(&line, &kind)) {
        // A LOC line that cannot be read has no marker to match, so it does not use one up.
        if (kind != NoteKind::Locator || !ReadLocator(line, rate, &locator)) continue;
        // The marker is written as a line and read again, and the parts are compared, not the
        // lines: padding that differs from the writer's does no harm.
        NoteBuffer given(arena);
        Locator back;
        held.markers =
            marker != nullptr && LocatorLine(marker, rate, fps, &given) &&
            given.Text() != nullptr &&
            ReadLocator(NoteText{given.Text(), std::strlen(given.Text())}, rate, &back) &&
            back.frame == locator.frame && back.color.length == locator.color.length &&
            std::memcmp(back.color.text, locator.color.text, back.color.length) == 0 &&
            back.text.length == locator.text.length &&
            std::memcmp(back.text.text, locator.text.text, back.text.length) == 0;
        marker = marker != nullptr ? marker->Next() : nullptr;
    }
    // LocatorLine is false for a refused block too; without this test that would pass for a marker
    // that is not held.
    if (arena->Failed()) return false;
    // Markers left over after the last LOC line have no note.
    held.markers = held.markers && marker == nullptr;
    // The cdl: each number as the ASC lines give it.
    const JsonNode* metadata = Member(item, "metadata");
    const JsonNode* cdl = Member(metadata, "cdl");
    if (HasCdl(comment)) {
        double sop[9];
        double sat = 0.0;
        NoteText sopLine;
        NoteText satLine;
        const bool hasSop =
            FindNote(comment, NoteKind::AscSop, &sopLine) && ReadAsc(sopLine, true, sop);
        const bool hasSat =
            FindNote(comment, NoteKind::AscSat, &satLine) && ReadAsc(satLine, false, &sat);
        const JsonNode* fileSop = Member(cdl, "asc_sop");
        const JsonNode* fileSat = Member(cdl, "asc_sat");
        // Both sides must have the same parts: a saturation in the file without its line, or a
        // line without its member, means the cdl is not held. The sop and sat values are read only
        // behind hasSop and hasSat, as they are unset otherwise.
        held.cdl = cdl != nullptr && cdl->kind == JsonKind::Object &&
                   OnlyMembers(cdl, {"asc_sop", "asc_sat"}) && hasSop == (fileSop != nullptr) &&
                   hasSat == (fileSat != nullptr) &&
                   (!hasSat || (fileSat->IsNumber() && fileSat->Number() == sat));
        static const char* const kParts[] = {"slope", "offset", "power"};
        for (int part = 0; held.cdl && hasSop && part < 3; ++part) {
            const JsonNode* array = Member(fileSop, kParts[part]);
            held.cdl = array != nullptr && array->kind == JsonKind::Array && array->length == 3 &&
                       fileSop->length == 3;
            int i = 0;
            for (const JsonNode* n = array != nullptr ? array->First() : nullptr;
                 held.cdl && n != nullptr; n = n->Next(), ++i) {
                // The offset's second number is part 1, i 1, so sop[4]. The array's length of 3,
                // checked above, keeps the index below 9.
                held.cdl = n->IsNumber() && n->Number() == sop[part * 3 + i];
            }
        }
    } else {
        held.cdl = cdl == nullptr;
    }
    // The other notes, one entry each, in order.
    const JsonNode* entries = Member(Member(metadata, "cmx_3600"), "comments");
    if (HasNote(comment, NoteKind::Comment)) {
        held.comments = entries != nullptr && entries->kind == JsonKind::Array;
        const JsonNode* entry = held.comments ? entries->First() : nullptr;
        NoteLines notes(comment);
        while (held.comments && notes.Next(&line, &kind)) {
            if (kind != NoteKind::Comment) continue;
            held.comments = entry != nullptr && SameText(CommentText(line), entry);
            entry = entry != nullptr ? entry->Next() : nullptr;
        }
        // Matching is one to one and in order, so an entry beyond the last comment note undoes it.
        held.comments = held.comments && entry == nullptr;
    } else {
        held.comments = entries == nullptr;
    }
    // The media: the note's url as the one reference.
    if (FindNote(comment, NoteKind::Media, &line)) {
        NoteBuffer url(arena);
        const NoteText given = MediaUrl(line);
        // The url is rebuilt from the reference and must equal the note's byte for byte. Without a
        // media note this flag stays false, and the reference is then kept unless it is one of the
        // writer's plain forms.
        held.media = ReferenceUrl(OnlyReference(item), fps, clip.dwClipIn, &url) &&
                     url.Text() != nullptr && std::strlen(url.Text()) == given.length &&
                     std::memcmp(url.Text(), given.text, given.length) == 0;
        if (arena->Failed()) return false;
    }
    *result = held;
    return true;
}

bool NotesOfStructures(const JsonNode* item, EdlRate rate, const char* reel, std::uint32_t sourceIn,
                       Arena* arena, HeldNotes* held, const char** text) {
    *held = HeldNotes{};
    *text = nullptr;
    // The way back from HeldByComment: notes are made from the file's structures, in the order
    // speed, media, cdl, markers, comments. A flag is set only where the whole structure became
    // lines; the others are left for the kept JSON.
    const double fps = RateFps(rate);
    NoteBuffer out(arena);
    double scalar = 0.0;
    std::int32_t milliFps = 0;
    const JsonNode* effects = Member(item, "effects");
    if (IsSpeedEffect(effects, &scalar) && ScalarSpeed(scalar, fps, &milliFps)) {
        // A freeze frame as the CMX adapter writes it (the clip's name then
        // takes " FF"); any other speed as an M2 line.
        held->effects = Member(effects->First(), "OTIO_SCHEMA")->TextIs("FreezeFrame.1")
                            ? out.Line() && out.Append("* * FREEZE FRAME")
                            : MotionLine(milliFps, rate, reel, sourceIn, &out);
        // MotionLine also fails where the source timecode cannot be formatted. That is no error
        // here: the effect is merely not held.
        if (!held->effects && arena->Failed()) return false;
    }
    // Apart from `out`, because ReferenceUrl reads back all that its buffer holds.
    NoteBuffer url(arena);
    if (ReferenceUrl(OnlyReference(item), fps, sourceIn, &url)) {
        held->media = out.Line() && out.Append("* FROM CLIP: ") && out.Append(url.Text());
    }
    if (arena->Failed()) return false;
    const JsonNode* metadata = Member(item, "metadata");
    const JsonNode* cdl = Member(metadata, "cdl");
    if (cdl != nullptr) {
        // Built aside, so that a cdl of another form leaves no line.
        NoteBuffer lines(arena);
        held->cdl = CdlLines(cdl, &lines);
        if (arena->Failed()) return false;
        if (held->cdl && (!out.Line() || !out.Append(lines.Text()))) return false;
    }
    const JsonNode* markers = Member(item, "markers");
    if (markers != nullptr && markers->kind == JsonKind::Array && markers->length > 0) {
        NoteBuffer lines(arena);
        held->markers = true;
        for (const JsonNode* m = markers->First(); held->markers && m != nullptr; m = m->Next()) {
            // One marker of another form drops the lines of all, since the flag stands for the
            // whole array: lines for some would repeat markers that the kept JSON holds as well.
            held->markers = LocatorLine(m, rate, fps, &lines);
        }
        if (arena->Failed()) return false;
        if (held->markers && (!out.Line() || !out.Append(lines.Text()))) return false;
    }
    const JsonNode* entries = Member(Member(metadata, "cmx_3600"), "comments");
    if (entries != nullptr && entries->kind == JsonKind::Array && entries->length > 0) {
        NoteBuffer lines(arena);
        held->comments = true;
        for (const JsonNode* e = entries->First(); held->comments && e != nullptr; e = e->Next()) {
            // All or none, as with the markers; the buffer apart is discarded when an entry does
            // not fit.
            held->comments = CommentLine(e, &lines);
        }
        if (arena->Failed()) return false;
        if (held->comments && (!out.Line() || !out.Append(lines.Text()))) return false;
    }
    *text = out.Text();
    return true;
}

}  // namespace vantorel::otio

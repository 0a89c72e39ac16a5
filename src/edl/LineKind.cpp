// SPDX-License-Identifier: Apache-2.0
#include "LineKind.h"

#include <cstring>

#include "Channels.h"

namespace vantorel::edl {
namespace {

// The words after "FCM:", which may follow it without a blank.
LineKind FrameCodeMode(const char* after, const char* end) {
    // Room for four words though the longest form has three: a fourth word raises the count past
    // 3, so "NON DROP FRAME X" becomes kFcmOther.
    FieldCursor words(after, end);
    Field word[4] = {};
    std::size_t count = 0;
    while (count < 4 && words.Next(&word[count])) ++count;
    if (count == 2 && word[1].IsInAnyCase("FRAME")) {
        if (word[0].IsInAnyCase("DROP")) return LineKind::kFcmDrop;
        if (word[0].IsInAnyCase("NON-DROP")) return LineKind::kFcmNonDrop;
    }
    if (count == 3 && word[0].IsInAnyCase("NON") && word[1].IsInAnyCase("DROP") &&
        word[2].IsInAnyCase("FRAME")) {
        return LineKind::kFcmNonDrop;
    }
    return LineKind::kFcmOther;
}

// The cursor is a copy, so the caller's place in the line does not move. One foreign word drops
// the tracks already found: "3 4" gives both bits, "3 5" gives 0, and so does a line with no
// words.
std::uint32_t AudioTracks(FieldCursor words) {
    std::uint32_t tracks = 0;
    Field word{};
    while (words.Next(&word)) {
        if (word.Is("3")) {
            tracks |= kTrack3;
        } else if (word.Is("4")) {
            tracks |= kTrack4;
        } else {
            return 0;
        }
    }
    return tracks;
}

// A note's opening words, their length known where they are written: a list
// has a note or two an event, so no strlen per line.
struct NoteForm {
    const char* words;
    std::size_t length;
    LineKind kind;
};

template <std::size_t N>
constexpr NoteForm Note(const char (&words)[N], LineKind kind) {
    // N counts the closing NUL of the literal, which is not part of the words.
    return NoteForm{words, N - 1, kind};
}

// The name notes and the full reel note, after the star and blanks if any.
bool ReadNote(const char* note, const char* end, LineInfo* info) {
    // The words match in capitals only, unlike TITLE: and FCM:. When none match, `info` is left as
    // it was, and ClassifyLine relies on that to keep kOther.
    static constexpr NoteForm kNotes[] = {Note("FROM CLIP NAME:", LineKind::kFromName),
                                          Note("TO CLIP NAME:", LineKind::kToName),
                                          Note("FULL REEL NAME:", LineKind::kFullReel)};
    const auto room = static_cast<std::size_t>(end - note);
    for (const NoteForm& form : kNotes) {
        // The room is tested first so that memcmp cannot read past the end of a short line.
        if (room >= form.length && std::memcmp(note, form.words, form.length) == 0) {
            info->kind = form.kind;
            info->value = FieldCursor(note + form.length, end).Rest();
            return true;
        }
    }
    return false;
}

}  // namespace

LineInfo ClassifyLine(const char* line, std::size_t length) {
    const char* end = line + length;
    // The empty fields point at the line's end rather than at null, so a kind without a value
    // still has a usable pointer.
    LineInfo info{LineKind::kOther, Field{end, 0}, Field{end, 0}, 0};
    const char* start = line;
    while (start != end && IsBlank(*start)) ++start;
    if (start == end) {
        info.kind = LineKind::kBlank;
        return info;
    }
    // An event line's number is found and judged in one walk over its
    // digits; a first field of digits and more is no event.
    const char* digits = start;
    while (digits != end && IsDigit(*digits)) ++digits;
    // "001" and "001 AX" are events; "12A" goes on to the tests below.
    if (digits != start && (digits == end || IsBlank(*digits))) {
        info.kind = LineKind::kEvent;
        info.first = Field{start, static_cast<std::size_t>(digits - start)};
        return info;
    }
    FieldCursor fields(start, end);
    // This cannot fail, as `start` is not blank, so the first byte read below exists.
    fields.Next(&info.first);
    const Field& first = info.first;
    const char lead = UpperCase(first.text[0]);
    if (lead == '*') {
        const char* note = first.text + 1;
        while (note != end && IsBlank(*note)) ++note;
        ReadNote(note, end, &info);
        // A full reel note without a reel has nothing to give and is kept as a plain line; the
        // name notes may be empty.
        if (info.kind == LineKind::kFullReel && info.value.length == 0)
            info.kind = LineKind::kOther;
    } else if (lead == 'T' && StartsInAnyCase(first.text, end, "TITLE:")) {
        // Matched against the whole line from the first field on, because the title may follow the
        // colon directly, as in "TITLE:Reel".
        info.kind = LineKind::kTitle;
        info.value = FieldCursor(first.text + 6, end).Rest();
    } else if (lead == 'F' && StartsInAnyCase(first.text, end, "FCM:")) {
        info.kind = FrameCodeMode(first.text + 4, end);
    } else if (first.Is("AUD")) {
        // `fields` already stands behind AUD, so only the track words are left to read.
        info.tracks = AudioTracks(fields);
        info.kind = info.tracks != 0 ? LineKind::kAudTracks : LineKind::kAudOther;
    } else if (lead == 'F' || lead == 'T') {
        // Name notes without the star, as some systems write them.
        if (ReadNote(first.text, end, &info) && info.kind == LineKind::kFullReel) {
            // A full reel note counts only with its star; without it just the kind is reset, and
            // `value` still holds the reel.
            info.kind = LineKind::kOther;
        }
    }
    return info;
}

// The test for kOther must come first: it rules out blank lines, whose first field is empty,
// before first.text[0] is read.
bool IsBareLine(const LineInfo& info, const char* end) {
    const Field& first = info.first;
    if (info.kind != LineKind::kOther) return false;
    // The name and full reel notes without their star, as some systems write
    // them, are the format's lines too.
    LineInfo note{};
    static constexpr char kEffects[] = "EFFECTS NAME IS";
    const auto room = static_cast<std::size_t>(end - first.text);
    // M2 alone on its line is not taken as a motion line; at least one byte must follow it.
    const bool motion = first.Is("M2") && room > first.length;
    const bool effects =
        room >= sizeof kEffects - 1 && std::memcmp(first.text, kEffects, sizeof kEffects - 1) == 0;
    return first.text[0] != '*' && !motion && !effects &&
           !StartsInAnyCase(first.text, first.text + first.length, "SPLIT:") &&
           !ReadNote(first.text, end, &note);
}

LineInfo ClassifyWritten(const char* line, std::size_t length, bool* noted) {
    const LineInfo info = ClassifyLine(line, length);
    *noted = IsBareLine(info, line + length);
    if (!*noted) return info;
    const char* end = line + length;
    const char* note = line;
    while (note != end && IsBlank(*note)) ++note;
    // The first field is the star the writer will add. It points to a literal and not into `line`,
    // so its address must not be measured against the line.
    LineInfo asNote{LineKind::kOther, Field{"*", 1}, Field{end, 0}, 0};
    ReadNote(note, end, &asNote);
    if (asNote.kind == LineKind::kFullReel && asNote.value.length == 0) {
        asNote.kind = LineKind::kOther;
    }
    return asNote;
}

// The prefix ends in one blank, and any blank after it refuses the line: "* CHANNELS: A40" gives
// A40, while "* CHANNELS: A40 V" or a trailing space gives an empty field.
Field ChannelsNoteField(const char* line, std::size_t length) {
    const std::size_t prefix = sizeof kChannelsNote - 1;
    if (length <= prefix || std::memcmp(line, kChannelsNote, prefix) != 0) return Field{line, 0};
    const Field field{line + prefix, length - prefix};
    for (std::size_t i = 0; i < field.length; ++i) {
        if (IsBlank(field.text[i])) return Field{line, 0};
    }
    return field;
}

bool FullReelExtends(const Field& column, const Field& reel) {
    constexpr std::size_t kNarrowestCut = 8;
    // An equal length fails too, as nothing was cut: ABCDEFGH is extended by ABCDEFGH01 but not by
    // itself.
    if (column.length < kNarrowestCut || reel.length <= column.length ||
        std::memcmp(reel.text, column.text, column.length) != 0) {
        return false;
    }
    for (std::size_t i = 0; i < reel.length; ++i) {
        if (IsBlank(reel.text[i])) return false;
    }
    return true;
}

}  // namespace vantorel::edl

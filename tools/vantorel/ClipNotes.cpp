// SPDX-License-Identifier: Apache-2.0
#include "ClipNotes.h"

#include "ListEvents.h"
#include "VantorelOtio.h"

namespace {

// Finds what a clip's note lines say of its media and its locators. Media is looked for in the
// notes first and then asked of the library, as marker notes are from the start; library texts go
// into a string of the caller's, which the returned views point into and which has to outlive
// them. ReadLocator takes one line apart into views of that same line.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// ASCII ranges only, so the locale has no say in it.
bool IsWordByte(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A note's words, past its star and the blanks after it; empty for a line
// that is no note.
std::string_view NoteWords(std::string_view line) {
    // The star has to be the very first byte; a blank before it makes the line no note.
    if (line.empty() || line.front() != '*') return std::string_view();
    line.remove_prefix(1);
    while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
    return line;
}

bool StartsWith(std::string_view text, std::string_view start) {
    // substr stops at the end of the text, so a text shorter than `start` compares unequal.
    return text.substr(0, start.size()) == start;
}

// A text of the library's, measured and then given into *text by
// call(buffer, size, &length); false where it gives none.
template <class Call>
bool LibraryText(Call call, std::string* text) {
    std::uint64_t length = 0;
    if (call(nullptr, 0, &length) != EDL_OK) return false;
    // One byte more than the measured length is offered to the second call and taken off again
    // after it: 12 becomes 13, then 12.
    text->resize(static_cast<std::size_t>(length) + 1);
    if (call(text->data(), text->size(), &length) != EDL_OK) return false;
    text->resize(static_cast<std::size_t>(length));
    return true;
}

}  // namespace

bool MediaOf(const CClip& clip, std::string_view* media, std::string* kept) {
    bool found = false;
    ForEachKeptLine(clip, [&](std::string_view line) {
        // Lines after the first media note are passed over, so the earliest one wins whichever of
        // the three kinds it is.
        if (found) return;
        const std::string_view words = NoteWords(line);
        for (const std::string_view note : {"FROM CLIP:", "FROM FILE:", "SOURCE FILE:"}) {
            if (StartsWith(words, note)) {
                *media = Trimmed(words.substr(note.size()));
                // A note with nothing after its colon counts as found too, and gives an empty
                // view.
                found = true;
                return;
            }
        }
    });
    if (found) return true;
    if (!LibraryText(
            [&](char* buffer, std::uint64_t size, std::uint64_t* length) {
                return OtioMediaUrl(&clip, buffer, size, length);
            },
            kept)) {
        return false;
    }
    *media = *kept;
    return true;
}

std::string_view KeptMarkerNotes(const CClip& clip, EdlRate rate, std::string* kept) {
    const bool given = LibraryText(
        [&](char* buffer, std::uint64_t size, std::uint64_t* length) {
            return OtioMarkerNotes(&clip, rate, buffer, size, length);
        },
        kept);
    // After a failed call *kept may still hold bytes, so the result goes by the flag and not by
    // the string.
    return given ? std::string_view(*kept) : std::string_view();
}

bool ReadLocator(std::string_view line, EdlRate rate, Locator* locator) {
    std::string_view rest = NoteWords(line);
    // Leaves *locator as it was for a line of another kind.
    if (!StartsWith(rest, "LOC:")) return false;
    *locator = Locator{};
    locator->line = line;
    rest = Trimmed(rest.substr(4));
    // Stands as the text unless a timecode and a colour are both read below.
    locator->text = rest;
    constexpr std::size_t kLabel = EDL_TIMECODE_SIZE - 1;
    // The length is tested first, so that there is a byte after the label to look at; a timecode
    // with nothing behind it is therefore not read.
    if (rest.size() <= kLabel || !IsBlank(rest[kLabel]) ||
        EdlParseTimecode(rest.data(), kLabel, rate, &locator->frame) != EDL_OK) {
        return true;
    }
    const std::string_view afterTime = Trimmed(rest.substr(kLabel));
    std::size_t word = 0;
    while (word < afterTime.size() && IsWordByte(afterTime[word])) ++word;
    // The colour has to end at a blank or at the end of the line: "RED, text" leaves `read` false.
    // The frame may be set by then, so callers have to go by `read`.
    if (word == 0 || (word < afterTime.size() && !IsBlank(afterTime[word]))) return true;
    locator->read = true;
    locator->timecode = rest.substr(0, kLabel);
    locator->color = afterTime.substr(0, word);
    // "01:00:05:00 RED     the text" ends up with the colour "RED" and the text "the text".
    locator->text = Trimmed(afterTime.substr(word));
    return true;
}

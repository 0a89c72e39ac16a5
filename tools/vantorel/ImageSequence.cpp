// SPDX-License-Identifier: Apache-2.0
#include "ImageSequence.h"

namespace {

// Frame numbers of at most 12 digits, as the .otio library reads them.
constexpr std::size_t kMostDigits = 12;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsWordByte(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// The suffix at the end of `name`: '.' and word characters; npos for none.
std::size_t SuffixStart(std::string_view name) {
    std::size_t at = name.size();
    while (at > 0 && IsWordByte(name[at - 1])) --at;
    // No word characters after the dot ("a."), or no dot before them ("a b"), means no suffix. For
    // "shot.0001.exr" the result is 9, the last dot.
    if (at == name.size() || at == 0 || name[at - 1] != '.') return std::string_view::npos;
    return at - 1;
}

// The digits that end `text` (at most kMostDigits), as a number; false
// for none.
bool EndDigits(std::string_view text, std::size_t* start, std::uint64_t* value) {
    std::size_t at = text.size();
    while (at > 0 && IsDigit(text[at - 1])) --at;
    // Thirteen digits or more are refused, not cut short. Twelve keep the value below 10^12, so
    // the sum in the loop cannot overflow.
    if (at == text.size() || text.size() - at > kMostDigits) return false;
    *value = 0;
    for (std::size_t i = at; i < text.size(); ++i) {
        *value = *value * 10 + static_cast<std::uint64_t>(text[i] - '0');
    }
    *start = at;
    return true;
}

}  // namespace

std::string ImageSequence::FrameName(std::uint64_t frame) const {
    std::string number = std::to_string(frame);
    // Pads but never cuts: with digits at 4, frame 7 gives "0007" and frame 12345 stays "12345".
    if (number.size() < digits) number.insert(0, digits - number.size(), '0');
    std::string name(prefix);
    name += number;
    name += suffix;
    return name;
}

// Reads the path from its end. In "/shots/a.[0001-0120].exr" the suffix ".exr" starts at 20, the
// last frame 120 at 15 and the first frame 1 at 10, which leaves the folder "/shots" and the
// prefix "a.". *sequence is written only once all of it has been read.
bool ReadImageSequence(std::string_view path, ImageSequence* sequence) {
    const std::size_t suffix = SuffixStart(path);
    if (suffix == std::string_view::npos || suffix == 0 || path[suffix - 1] != ']') return false;
    std::string_view frames = path.substr(0, suffix - 1);  // up to the last frame's digits
    std::size_t lastStart = 0;
    std::uint64_t last = 0;
    if (!EndDigits(frames, &lastStart, &last) || lastStart == 0 || frames[lastStart - 1] != '-') {
        return false;
    }
    frames = frames.substr(0, lastStart - 1);
    std::size_t firstStart = 0;
    std::uint64_t first = 0;
    // At least two bytes must stand before the digits, for the '.' and the '[' looked at next;
    // this test has to come before those reads.
    if (!EndDigits(frames, &firstStart, &first) || firstStart < 2 ||
        frames[firstStart - 1] != '[' || frames[firstStart - 2] != '.' || last < first) {
        return false;
    }
    // Ends before the '[' and so keeps the dot, which FrameName relies on, as it adds none of its
    // own.
    const std::string_view name = path.substr(0, firstStart - 1);  // the folder and prefix
    const std::size_t slash = name.rfind('/');
    sequence->folder = slash == std::string_view::npos ? std::string_view() : name.substr(0, slash);
    sequence->prefix = slash == std::string_view::npos ? name : name.substr(slash + 1);
    sequence->suffix = path.substr(suffix);
    sequence->first = first;
    sequence->last = last;
    // The width comes from the first frame as written: "0001" gives 4, whatever the last frame's
    // width.
    sequence->digits = frames.size() - firstStart;
    return true;
}

// Splits the name of a single frame: "shot.0001.exr" into "shot.", "0001" and ".exr".
// "shot0001.exr" is refused, as no dot stands before its digits. The outputs are left alone on
// false.
bool SplitFrameName(std::string_view name, std::string_view* prefix, std::string_view* digits,
                    std::string_view* suffix) {
    const std::size_t suffixStart = SuffixStart(name);
    if (suffixStart == std::string_view::npos) return false;
    const std::string_view numbered = name.substr(0, suffixStart);
    std::size_t start = 0;
    // Only needed for the call; the digits are handed on as text, which keeps their leading zeros.
    std::uint64_t value = 0;
    if (!EndDigits(numbered, &start, &value) || start == 0 || numbered[start - 1] != '.') {
        return false;
    }
    *prefix = numbered.substr(0, start);
    *digits = numbered.substr(start);
    *suffix = name.substr(suffixStart);
    return true;
}

// SPDX-License-Identifier: Apache-2.0
// Special clip names and writable clip files: each a table of prefixes
// matched by one comparison routine.
#include <cstdint>

#include "OrvUtil.h"
#include "Vantorel.h"

namespace {

struct Pattern {
    const char* entry;
    // Characters to compare; the entry's length + 1 makes its NUL count,
    // so the row matches the entry alone.
    std::uint32_t count;
};

constexpr Pattern kSpecialNames[] = {
    {"::Test", 6}, {"::VTR_TC", 8}, {"::Black", 7},  {"::Bars", 6},
    {"::Film", 6}, {"::Edit", 6},   {"::Specia", 8},
};

constexpr Pattern kWritableExtensions[] = {
    {".hdr", 4},
    {".dhdr", 6},
    {".rtin", 5},
    {".rtindex", 8},
};

// Room the host may fill with an extension, NUL included.
constexpr std::uint32_t kExtensionSize = 256;

// ASCII only: a locale must not decide what a clip file is.
unsigned char FoldCase(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

bool MatchesPattern(const char* text, const Pattern& pattern) {
    for (std::uint32_t i = 0; i < pattern.count; ++i) {
        const auto a = static_cast<unsigned char>(text[i]);
        const auto b = static_cast<unsigned char>(pattern.entry[i]);
        if (FoldCase(a) != FoldCase(b)) return false;
        if (a == 0) return true;
    }
    return true;
}

template <std::size_t N>
std::int32_t MatchesAny(const char* text, const Pattern (&table)[N]) {
    for (const Pattern& pattern : table) {
        if (MatchesPattern(text, pattern)) return 1;
    }
    return 0;
}

}  // namespace

std::int32_t IsSpecialClip(const char* clipName) {
    return clipName == nullptr ? 0 : MatchesAny(clipName, kSpecialNames);
}

std::int32_t IsSpecialClip(const unsigned char* clipName) {
    return IsSpecialClip(reinterpret_cast<const char*>(clipName));
}

std::int32_t IsWritableClip(const char* path) {
    if (path == nullptr || path[0] == '\0') return 0;
    char extension[kExtensionSize];
    orvOSSplitPath(path, nullptr, nullptr, nullptr, extension);
    return MatchesAny(extension, kWritableExtensions);
}

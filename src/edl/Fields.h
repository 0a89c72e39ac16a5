// SPDX-License-Identifier: Apache-2.0
// The fields of a list line: runs of bytes parted by spaces and tabs.
#ifndef VANTOREL_EDL_FIELDS_H
#define VANTOREL_EDL_FIELDS_H

#include <cstddef>
#include <cstring>

namespace vantorel::edl {

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline char UpperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

struct Field {
    const char* text;
    std::size_t length;

    // The word's length is known where it is written: no strlen per call.
    template <std::size_t N>
    bool Is(const char (&word)[N]) const {
        return N - 1 == length && std::memcmp(text, word, length) == 0;
    }
    // Byte by byte: the words are a few bytes long, shorter than a call.
    bool Is(const char* word, std::size_t wordLength) const {
        if (wordLength != length) return false;
        for (std::size_t i = 0; i < length; ++i) {
            if (text[i] != word[i]) return false;
        }
        return true;
    }
    // `word` in capitals, matched in any letter case.
    bool IsInAnyCase(const char* word) const {
        if (std::strlen(word) != length) return false;
        for (std::size_t i = 0; i < length; ++i) {
            if (UpperCase(text[i]) != word[i]) return false;
        }
        return true;
    }
};

// True when [text, end) starts with `word` (in capitals) in any letter case.
inline bool StartsInAnyCase(const char* text, const char* end, const char* word) {
    const std::size_t length = std::strlen(word);
    if (static_cast<std::size_t>(end - text) < length) return false;
    for (std::size_t i = 0; i < length; ++i) {
        if (UpperCase(text[i]) != word[i]) return false;
    }
    return true;
}

// Walks the fields of [at, end) one by one.
class FieldCursor {
public:
    FieldCursor(const char* at, const char* end) : at_(at), end_(end) {}

    // The next field, or false at the end of the line.
    bool Next(Field* field) {
        at_ = Skip(at_, true);
        if (at_ == end_) return false;
        const char* start = at_;
        at_ = Skip(at_, false);
        *field = Field{start, static_cast<std::size_t>(at_ - start)};
        return true;
    }
    // What follows the last field read, blanks around it dropped.
    Field Rest() const {
        const char* start = at_;
        const char* stop = end_;
        while (start != stop && IsBlank(*start)) ++start;
        while (stop != start && IsBlank(stop[-1])) --stop;
        return Field{start, static_cast<std::size_t>(stop - start)};
    }
    const char* At() const { return at_; }

private:
    // The first byte from `at` that is not blank (`blanks`) or is blank.
    const char* Skip(const char* at, bool blanks) const {
        while (at != end_ && IsBlank(*at) == blanks) ++at;
        return at;
    }

    const char* at_;
    const char* end_;
};

}  // namespace vantorel::edl

#endif

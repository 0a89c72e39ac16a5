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

    bool Is(const char* word) const {
        return std::strlen(word) == length && std::memcmp(text, word, length) == 0;
    }
    // `word` in capitals, matched in any letter case.
    bool IsInAnyCase(const char* word) const {
        if (std::strlen(word) != length) return false;
        for (std::size_t i = 0; i < length; ++i) {
            if (UpperCase(text[i]) != word[i]) return false;
        }
        return true;
    }
    bool AllDigits() const {
        for (std::size_t i = 0; i < length; ++i) {
            if (!IsDigit(text[i])) return false;
        }
        return length != 0;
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
        while (at_ != end_ && IsBlank(*at_)) ++at_;
        if (at_ == end_) return false;
        const char* start = at_;
        while (at_ != end_ && !IsBlank(*at_)) ++at_;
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
    const char* at_;
    const char* end_;
};

}  // namespace vantorel::edl

#endif

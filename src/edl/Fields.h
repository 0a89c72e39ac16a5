// SPDX-License-Identifier: Apache-2.0
// The fields of a list line: runs of bytes parted by spaces and tabs.
#ifndef VANTOREL_EDL_FIELDS_H
#define VANTOREL_EDL_FIELDS_H

#include <cstddef>
#include <cstring>

namespace vantorel::edl {

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
inline bool IsBlankOrCr(char c) { return IsBlank(c) || c == '\r'; }

struct Field {
    const char* text;
    std::size_t length;

    bool Is(const char* word) const {
        return std::strlen(word) == length && std::memcmp(text, word, length) == 0;
    }
};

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
    // What follows the last field read, blanks and CRs around it dropped:
    // a CR there would be lost as a line end once the text is written.
    Field Rest() const {
        const char* start = at_;
        const char* stop = end_;
        while (start != stop && IsBlankOrCr(*start)) ++start;
        while (stop != start && IsBlankOrCr(stop[-1])) --stop;
        return Field{start, static_cast<std::size_t>(stop - start)};
    }

private:
    const char* at_;
    const char* end_;
};

}  // namespace vantorel::edl

#endif

// SPDX-License-Identifier: Apache-2.0
// The lines of a text: each ends at an LF or at the end of the text; the
// LF is not part of the line.
#ifndef VANTOREL_EDL_LINES_H
#define VANTOREL_EDL_LINES_H

#include <cstddef>
#include <cstring>

namespace vantorel::edl {

class LineCursor {
public:
    LineCursor(const char* at, const char* end) : at_(at), end_(end) {}

    // The next line, or false at the end of the text. A text ending in LF
    // has no empty line after it.
    bool Next(const char** line, std::size_t* length) {
        if (at_ == end_) return false;
        const auto rest = static_cast<std::size_t>(end_ - at_);
        const auto* lf = static_cast<const char*>(std::memchr(at_, '\n', rest));
        const char* stop = lf != nullptr ? lf : end_;
        *line = at_;
        *length = static_cast<std::size_t>(stop - at_);
        at_ = lf != nullptr ? lf + 1 : end_;
        return true;
    }

private:
    const char* at_;
    const char* end_;
};

// The length of a line once every CR before its end is dropped.
inline std::size_t WithoutCarriageReturns(const char* line, std::size_t length) {
    while (length > 0 && line[length - 1] == '\r') --length;
    return length;
}

}  // namespace vantorel::edl

#endif

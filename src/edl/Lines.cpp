// SPDX-License-Identifier: Apache-2.0
#include "Lines.h"

#include <cstring>

namespace vantorel::edl {

LineCursor::LineCursor(const char* at, const char* end)
    : at_(at), end_(end), nextLf_(at), nextCr_(at), nextNul_(at) {
    // An empty text is not searched, so null pointers never reach memchr.
    if (at != end) {
        nextLf_ = FindByte(at, end, '\n');
        nextCr_ = FindByte(at, end, '\r');
        nextNul_ = FindByte(at, end, '\0');
    }
}

ListBytes FrameList(const char* text, std::size_t length) {
    const char* begin = text;
    const char* end = text + length;
    if (length >= 3 && std::memcmp(text, "\xEF\xBB\xBF", 3) == 0) begin += 3;
    // The run is trimmed back to `begin` at most, so a text of nothing but padding gives an empty
    // range that is still marked padded.
    const char* stop = end;
    while (stop != begin && (stop[-1] == '\0' || stop[-1] == '\x1A')) --stop;
    return ListBytes{begin, stop, stop != end};
}

// For null both pointers are null, and Next ends at once.
CommentLines::CommentLines(const char* comment)
    : at_(comment), end_(comment != nullptr ? comment + std::strlen(comment) : nullptr) {}

bool CommentLines::Next(const char** line, std::size_t* length) {
    if (at_ == end_) return false;
    const char* lf = FindByte(at_, end_, '\n');
    *line = at_;
    *length = static_cast<std::size_t>(lf - at_);
    // "A\n\nB" gives A, an empty line and B.
    at_ = lf == end_ ? end_ : lf + 1;
    return true;
}

}  // namespace vantorel::edl

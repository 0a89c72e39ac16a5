// SPDX-License-Identifier: Apache-2.0
#include "Lines.h"

#include <cstring>

namespace vantorel::edl {
namespace {

const char* Find(const char* at, const char* end, char c) {
    const auto* found =
        static_cast<const char*>(std::memchr(at, c, static_cast<std::size_t>(end - at)));
    return found != nullptr ? found : end;
}

}  // namespace

LineCursor::LineCursor(const char* at, const char* end)
    : at_(at), end_(end), nextLf_(at), nextCr_(at), nextNul_(at) {
    if (at != end) {
        nextLf_ = Find(at, end, '\n');
        nextCr_ = Find(at, end, '\r');
        nextNul_ = Find(at, end, '\0');
    }
}

bool LineCursor::Next(Line* line) {
    if (at_ == end_) return false;
    if (nextLf_ < at_) nextLf_ = Find(at_, end_, '\n');
    if (nextCr_ < at_) nextCr_ = Find(at_, end_, '\r');
    if (nextNul_ < at_) nextNul_ = Find(at_, end_, '\0');
    const char* stop = nextCr_ < nextLf_ ? nextCr_ : nextLf_;
    line->text = at_;
    line->length = static_cast<std::size_t>(stop - at_);
    line->number = ++number_;
    line->holdsNul = nextNul_ < stop;
    line->loneCr = false;
    if (stop == end_) {
        at_ = end_;
    } else if (*stop == '\n' || (stop + 1 != end_ && stop[1] == '\n')) {
        at_ = stop + (*stop == '\n' ? 1 : 2);
    } else {
        line->loneCr = true;
        at_ = stop + 1;
    }
    return true;
}

ListBytes FrameList(const char* text, std::size_t length) {
    const char* begin = text;
    const char* end = text + length;
    if (length >= 3 && std::memcmp(text, "\xEF\xBB\xBF", 3) == 0) begin += 3;
    const char* stop = end;
    while (stop != begin && (stop[-1] == '\0' || stop[-1] == '\x1A')) --stop;
    return ListBytes{begin, stop, stop != end};
}

CommentLines::CommentLines(const char* comment)
    : at_(comment), end_(comment != nullptr ? comment + std::strlen(comment) : nullptr) {}

bool CommentLines::Next(const char** line, std::size_t* length) {
    if (at_ == end_) return false;
    const char* lf = Find(at_, end_, '\n');
    *line = at_;
    *length = static_cast<std::size_t>(lf - at_);
    at_ = lf == end_ ? end_ : lf + 1;
    return true;
}

}  // namespace vantorel::edl

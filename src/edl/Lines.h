// SPDX-License-Identifier: Apache-2.0
// The lines of a text: each ends at an LF, a CR LF, a lone CR or the end of
// the text; the line end is not part of the line.
#ifndef VANTOREL_EDL_LINES_H
#define VANTOREL_EDL_LINES_H

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vantorel::edl {

struct Line {
    const char* text;
    std::size_t length;
    std::uint64_t number;  // 1-based
    bool loneCr;           // it ended at a CR that no LF follows
    bool holdsNul;         // a NUL byte lies in it
};

// The first `c` in [at, end), or end.
inline const char* FindByte(const char* at, const char* end, char c) {
    const auto* found =
        static_cast<const char*>(std::memchr(at, c, static_cast<std::size_t>(end - at)));
    return found != nullptr ? found : end;
}

// Each kind of byte that ends or spoils a line is searched for with memchr
// once over the rest of the text and its place kept until passed, so a text
// is scanned once per kind whatever its line ends.
class LineCursor {
public:
    LineCursor(const char* at, const char* end);

    // The next line, or false at the end of the text. A text ending in a
    // line end has no empty line after it. Inline, as it runs once a line
    // (docs/benchmarks.md has what that saves).
    bool Next(Line* line) {
        if (at_ == end_) return false;
        if (nextLf_ < at_) nextLf_ = FindByte(at_, end_, '\n');
        if (nextCr_ < at_) nextCr_ = FindByte(at_, end_, '\r');
        if (nextNul_ < at_) nextNul_ = FindByte(at_, end_, '\0');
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
    // Where the next line starts.
    const char* At() const { return at_; }

private:
    const char* at_;
    const char* end_;
    const char* nextLf_;
    const char* nextCr_;
    const char* nextNul_;
    std::uint64_t number_ = 0;
};

// The part of a list's bytes that holds its lines: a UTF-8 byte-order mark
// at the start and a run of ^Z (0x1A) and NUL bytes at the end left out.
struct ListBytes {
    const char* begin;
    const char* end;
    bool padded;  // a trailing run was left out
};
ListBytes FrameList(const char* text, std::size_t length);

// The lines of a comment, parted by LFs alone; a last LF ends the last line.
class CommentLines {
public:
    explicit CommentLines(const char* comment);  // NUL-terminated, or null
    CommentLines(const char* at, const char* end) : at_(at), end_(end) {}
    bool Next(const char** line, std::size_t* length);
    const char* At() const { return at_; }

private:
    const char* at_;
    const char* end_;
};

}  // namespace vantorel::edl

#endif

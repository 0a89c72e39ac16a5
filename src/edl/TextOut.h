// SPDX-License-Identifier: Apache-2.0
// Text laid out into a caller's buffer: it writes what fits and counts
// all, so one pass both fills a buffer and tells the size a text needs.
#ifndef VANTOREL_EDL_TEXTOUT_H
#define VANTOREL_EDL_TEXTOUT_H

#include <cstddef>
#include <cstdint>

namespace vantorel::edl {

class TextOut {
public:
    // `buffer` may be null when size is 0.
    TextOut(char* buffer, std::uint64_t size) : buffer_(buffer), size_(size), length_(0) {}

    void Put(char c);
    void Put(const char* text, std::uint64_t length);
    void PutText(const char* text);  // NUL-terminated
    // A string literal, its length known where it is written: no strlen.
    template <std::size_t N>
    void PutLiteral(const char (&text)[N]) {
        Put(text, N - 1);
    }
    void PutSpaces(std::uint64_t count);
    // The decimal digits of value, zeros in front up to `width`.
    void PutNumber(std::uint64_t value, std::uint32_t width);
    // `text` between quotes, cut to `most` bytes with "..." after.
    void PutQuoted(const char* text, std::uint64_t length, std::uint64_t most);

    std::uint64_t Length() const { return length_; }
    bool Fits() const { return length_ <= size_; }
    // Ends the text with a NUL inside the buffer (size above 0), cutting it
    // when it does not fit.
    void Terminate();

private:
    char* buffer_;
    std::uint64_t size_;
    std::uint64_t length_;
};

}  // namespace vantorel::edl

#endif

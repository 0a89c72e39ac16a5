// SPDX-License-Identifier: Apache-2.0
#include "TextOut.h"

#include <cstring>

namespace vantorel::edl {

// Lays text into a fixed buffer while length_ goes on counting past its end, so the final count is
// the size the whole text needs. The two Put overloads write what fits, and the other Put methods
// go through them.
void TextOut::Put(char c) {
    if (length_ < size_) buffer_[length_] = c;
    ++length_;
}

void TextOut::Put(const char* text, std::uint64_t length) {
    if (length_ < size_) {
        const std::uint64_t room = size_ - length_;
        std::memcpy(buffer_ + length_, text, length < room ? length : room);
    }
    length_ += length;
}

void TextOut::PutText(const char* text) { Put(text, std::strlen(text)); }

void TextOut::PutSpaces(std::uint64_t count) {
    for (std::uint64_t i = 0; i < count; ++i) Put(' ');
}

void TextOut::PutNumber(std::uint64_t value, std::uint32_t width) {
    // The largest 64-bit value has 20 digits.
    char digits[20];
    std::uint32_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (std::uint32_t i = count; i < width; ++i) Put('0');
    while (count > 0) Put(digits[--count]);
}

void TextOut::PutQuoted(const char* text, std::uint64_t length, std::uint64_t most) {
    Put('\'');
    Put(text, length < most ? length : most);
    if (length > most) PutText("...");
    Put('\'');
}

void TextOut::Terminate() {
    if (size_ == 0) return;
    // The NUL takes a byte that length_ does not count: 8 bytes of text in a size of 8 keep 7.
    buffer_[length_ < size_ ? length_ : size_ - 1] = '\0';
}

}  // namespace vantorel::edl

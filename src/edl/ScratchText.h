// SPDX-License-Identifier: Apache-2.0
// A text put together piece by piece: a comment from its kept lines, or a
// field given a NUL before it goes to a clip's setter. Short texts stay in
// the object; a longer one moves to a block of the host's OrvAlloc, so the
// library takes memory from the host alone.
#ifndef VANTOREL_EDL_SCRATCHTEXT_H
#define VANTOREL_EDL_SCRATCHTEXT_H

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vantorel::edl {

class ScratchText {
public:
    ScratchText() : data_(inline_), capacity_(sizeof inline_), length_(0) { inline_[0] = '\0'; }
    ~ScratchText();
    ScratchText(const ScratchText&) = delete;
    ScratchText& operator=(const ScratchText&) = delete;

    // False, with the text unchanged, when no block can be had. Inline, the
    // block taken out of line, as an event has three or four
    // (docs/benchmarks.md has what that saves).
    bool Append(const char* text, std::size_t length) {
        if (length >= capacity_ - length_ && !Grow(length)) return false;
        std::memcpy(data_ + length_, text, length);
        length_ += length;
        data_[length_] = '\0';
        return true;
    }
    // Replaces the text.
    bool Assign(const char* text, std::size_t length) {
        Clear();
        return Append(text, length);
    }
    void Clear() {
        length_ = 0;
        data_[0] = '\0';
    }

    const char* Text() const { return data_; }  // NUL-terminated
    std::size_t Length() const { return length_; }

private:
    // Moves the text to a block with room for `length` more bytes and a NUL.
    bool Grow(std::size_t length);

    // Most comments and every reel of a usual list fit here.
    char inline_[1024];
    char* data_;
    std::size_t capacity_;  // bytes at data_, NUL included
    std::size_t length_;
};

}  // namespace vantorel::edl

#endif

// SPDX-License-Identifier: Apache-2.0
// The whole of the tool's input, a file or standard input, as bytes.
#ifndef VANTOREL_TOOL_INPUTTEXT_H
#define VANTOREL_TOOL_INPUTTEXT_H

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

class InputText {
public:
    /// The most a list may be: 1 TiB, so that what the writers write reads
    /// (a million events are some 5 GB of .otio), and well within what the
    /// readers take (2^48 bytes of .otio); memory is the real limit.
    static constexpr std::uint64_t kMaxBytes = std::uint64_t{1} << 40;

    /// Reads all of `file` ("-": standard input), byte for byte: a regular
    /// file in one read sized by its length, anything else as it comes.
    /// false with *error set to one line for a person, naming the file,
    /// when it cannot be read, is longer than kMaxBytes or does not fit in
    /// memory.
    bool Read(const std::string& file, std::string* error);

    const char* data() const { return bytes_.get(); }
    std::uint64_t size() const { return size_; }
    /// Gives the bytes back once they have been read into a chain.
    void Release() {
        bytes_.reset();
        size_ = 0;
    }

private:
    struct FreeBlock {
        void operator()(char* block) const { std::free(block); }
    };

    std::unique_ptr<char, FreeBlock> bytes_;
    std::uint64_t size_ = 0;
};

#endif

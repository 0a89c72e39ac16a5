// SPDX-License-Identifier: Apache-2.0
// What the fuzz harnesses share: a check that stops the run on the first
// broken rule, exactly sized heap buffers, and the instrumented host's
// verdict at the end of each input.
#ifndef VANTOREL_FUZZ_FUZZSUPPORT_H
#define VANTOREL_FUZZ_FUZZSUPPORT_H

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "InstrumentedHost.h"

namespace fuzzsupport {

[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: broken: %s\n", file, line, what);
    std::abort();  // libFuzzer keeps the input as a crash
}

// A heap block of exactly `size` bytes: AddressSanitizer reports the first
// byte past it, which a larger or stack buffer would hide.
class ExactBuffer {
public:
    explicit ExactBuffer(std::size_t size) : bytes_(new unsigned char[size]), size_(size) {}
    ExactBuffer(const void* data, std::size_t size) : ExactBuffer(size) {
        if (size != 0) std::memcpy(bytes_.get(), data, size);
    }
    // A NUL-terminated copy of `text` up to its first NUL, NUL included.
    static ExactBuffer Text(const std::string& text) {
        return ExactBuffer(text.c_str(), std::strlen(text.c_str()) + 1);
    }
    ExactBuffer Copy() const { return ExactBuffer(bytes_.get(), size_); }

    unsigned char* bytes() { return bytes_.get(); }
    const unsigned char* bytes() const { return bytes_.get(); }
    char* chars() { return reinterpret_cast<char*>(bytes_.get()); }
    std::size_t size() const { return size_; }
    bool operator==(const ExactBuffer& other) const {
        return size_ == other.size_ && std::memcmp(bytes_.get(), other.bytes_.get(), size_) == 0;
    }
    bool operator!=(const ExactBuffer& other) const { return !(*this == other); }

private:
    std::unique_ptr<unsigned char[]> bytes_;
    std::size_t size_;
};

// Every line of a written list is one any CMX 3600 reader takes: an event
// line, a line the format names (the name and full reel notes without their
// star among them), a "*" note, or the header's blank line.
inline bool IsListLine(const char* line, std::size_t length) {
    // Readers take a line's kind after its leading blanks.
    while (length > 0 && (*line == ' ' || *line == '\t')) {
        ++line;
        --length;
    }
    auto starts = [line, length](const char* words) {
        const std::size_t n = std::strlen(words);
        return length >= n && std::memcmp(line, words, n) == 0;
    };
    // TITLE:, FCM: and SPLIT: in any letter case, as readers take them.
    auto startsInAnyCase = [line, length](const char* words) {
        const std::size_t n = std::strlen(words);
        if (length < n) return false;
        for (std::size_t i = 0; i < n; ++i) {
            const char c =
                line[i] >= 'a' && line[i] <= 'z' ? static_cast<char>(line[i] - 32) : line[i];
            if (c != words[i]) return false;
        }
        return true;
    };
    std::size_t digits = 0;
    while (digits < length && line[digits] >= '0' && line[digits] <= '9') ++digits;
    return length == 0 || (digits > 0 && digits < length && line[digits] == ' ') ||
           line[0] == '*' || startsInAnyCase("TITLE:") || startsInAnyCase("FCM:") ||
           (starts("M2") && length > 2 && (line[2] == ' ' || line[2] == '\t')) ||
           startsInAnyCase("SPLIT:") ||
           (starts("AUD") && (length == 3 || line[3] == ' ' || line[3] == '\t')) ||
           starts("EFFECTS NAME IS") || starts("FROM CLIP NAME:") || starts("TO CLIP NAME:") ||
           starts("FULL REEL NAME:");
}

inline void CheckListLines(const ExactBuffer& list, const char* file, int line) {
    const char* at = reinterpret_cast<const char*>(list.bytes());
    const char* end = at + list.size();
    while (at < end) {
        const char* next =
            static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
        const char* lineEnd = next != nullptr ? next : end;
        std::size_t length = static_cast<std::size_t>(lineEnd - at);
        if (length > 0 && at[length - 1] == '\r') --length;
        if (!IsListLine(at, length)) {
            std::fprintf(stderr, "a line of no CMX 3600 kind: %.*s\n", static_cast<int>(length),
                         at);
            Fail("every line written is one a CMX 3600 reader takes", file, line);
        }
        at = lineEnd + 1;
    }
}

// Every input ends with the host having seen no bad release and holding no
// block: anything still live is a leak of the library's.
inline void CheckHostClean(const char* file, int line) {
    for (std::size_t i = 0; i < TestHostFaultCount(); ++i) {
        std::fprintf(stderr, "host fault: %s\n", TestHostFaultAt(i));
    }
    if (TestHostFaultCount() != 0) Fail("the host saw a bad release", file, line);
    if (TestHostLiveBlockCount() != 0) Fail("blocks still live at the end", file, line);
}

// One input of a stateful harness: a clean host, World::Step until the
// input is used up, the objects destroyed, then the host's verdict.
template <typename World>
int RunWorld(const std::uint8_t* data, std::size_t size) {
    TestHostReset();
    {
        FuzzedDataProvider input(data, size);
        World world(input);
        while (input.remaining_bytes() > 0) world.Step();
    }
    CheckHostClean(__FILE__, __LINE__);
    return 0;
}

}  // namespace fuzzsupport

#define FUZZ_CHECK(condition) \
    ((condition) ? void(0) : ::fuzzsupport::Fail(#condition, __FILE__, __LINE__))

#endif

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

// SPDX-License-Identifier: Apache-2.0
// A text longer than a 32-bit block size can hold, for the tests of the
// refusal that guards the host's size argument.
#ifndef VANTOREL_TESTS_HUGETEXT_H
#define VANTOREL_TESTS_HUGETEXT_H

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#endif
#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#endif

#if defined(__linux__)
// A read-only text of `length` bytes 'a' and a NUL that costs two 2 MiB
// chunks of memory however long it is: the chunks are mapped again and again
// over one reserved range.
class HugeText {
public:
    explicit HugeText(std::uint64_t length) : size_(RoundUp(length + 1)) {
        void* base =
            mmap(nullptr, size_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (base == MAP_FAILED) return;
        base_ = static_cast<char*>(base);
        const std::size_t last = size_ - kChunk;
        const int fill = Chunk(kChunk);
        const int tail = Chunk(static_cast<std::size_t>(length - last));
        bool mapped = fill >= 0 && tail >= 0;
        for (std::size_t at = 0; mapped && at < size_; at += kChunk) {
            mapped = mmap(base_ + at, kChunk, PROT_READ, MAP_SHARED | MAP_FIXED,
                          at == last ? tail : fill, 0) != MAP_FAILED;
        }
        if (fill >= 0) close(fill);
        if (tail >= 0) close(tail);
        ok_ = mapped;
    }
    ~HugeText() {
        if (base_ != nullptr) munmap(base_, size_);
    }
    HugeText(const HugeText&) = delete;
    HugeText& operator=(const HugeText&) = delete;

    bool ok() const { return ok_; }
    const char* text() const { return base_; }

private:
    static constexpr std::size_t kChunk = std::size_t{2} << 20;
    static std::size_t RoundUp(std::uint64_t n) {
        return static_cast<std::size_t>((n + kChunk - 1) / kChunk * kChunk);
    }
    // A chunk of 'a' with a NUL at `nulAt` (none when it lies past the end).
    static int Chunk(std::size_t nulAt) {
        const int fd = memfd_create("vantorel-huge-text", MFD_CLOEXEC);
        if (fd < 0) return -1;
        void* bytes = MAP_FAILED;
        if (ftruncate(fd, static_cast<off_t>(kChunk)) == 0) {
            bytes = mmap(nullptr, kChunk, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        }
        if (bytes == MAP_FAILED) {
            close(fd);
            return -1;
        }
        std::memset(bytes, 'a', kChunk);
        if (nulAt < kChunk) static_cast<char*>(bytes)[nulAt] = '\0';
        munmap(bytes, kChunk);
        return fd;
    }

    std::size_t size_;
    char* base_ = nullptr;
    bool ok_ = false;
};

inline bool UnderValgrind() {
#if defined(RUNNING_ON_VALGRIND)
    return RUNNING_ON_VALGRIND != 0;
#else
    return false;
#endif
}
#endif  // __linux__

#endif

// SPDX-License-Identifier: Apache-2.0
// Memory for one read or write, in blocks from the host's OrvAlloc, all
// given back at once when the arena goes: the JSON tree and its strings,
// a copy of the text when a lone surrogate escape is read as U+FFFD,
// RapidJSON's own stacks.
#ifndef VANTOREL_OTIO_ARENA_H
#define VANTOREL_OTIO_ARENA_H

#include <cstddef>
#include <cstdint>

namespace vantorel::otio {

class Arena {
public:
    Arena() = default;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena();

    // `bytes` aligned for any value, or to `align` (a power of two; every
    // take is rounded up to 8 bytes, so below 8 it is 8: a tree's nodes and
    // strings need no more, and pack closer); null when OrvAlloc refuses or
    // the size passes a 32-bit block. Every later call fails once one has.
    void* Take(std::uint64_t bytes, std::uint64_t align = kAnyAlign);
    static constexpr std::uint64_t kAnyAlign = 16;
    // Gives every block back: the arena is as new.
    void Clear();
    bool Failed() const { return failed_; }

    struct Block;
    // Where the arena stands; Rewind gives back what was taken since.
    struct Mark {
        Block* blocks;
        char* free;
        std::uint64_t left;
    };
    Mark Marked() const { return Mark{blocks_, free_, left_}; }
    void Rewind(const Mark& mark);

private:
    Block* blocks_ = nullptr;
    char* free_ = nullptr;
    std::uint64_t left_ = 0;
    bool failed_ = false;
};

// RapidJSON's allocator concept over one block taken beforehand, for its
// reader's and writer's stacks, whose most is known: RapidJSON does not
// test what its allocator gives, so nothing may be refused once it runs.
// Freeing is the arena's, so Free does nothing.
class ReservedAllocator {
public:
    static const bool kNeedFree = false;
    // RapidJSON's stacks can make one of their own; this library gives
    // each the one it made, so this one is never asked for memory.
    ReservedAllocator() : block_(nullptr), capacity_(0) {}
    ReservedAllocator(void* block, std::size_t capacity) : block_(block), capacity_(capacity) {}
    void* Malloc(std::size_t size);
    void* Realloc(void* original, std::size_t originalSize, std::size_t newSize);
    static void Free(void*) {}

private:
    void* block_;
    std::size_t capacity_;
};

}  // namespace vantorel::otio

#endif

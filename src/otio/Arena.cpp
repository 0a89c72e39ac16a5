// SPDX-License-Identifier: Apache-2.0
#include "Arena.h"

#include <cstdlib>

#include "OrvUtil.h"

namespace vantorel::otio {

namespace {
// Small takes share blocks of this size; a larger one gets its own.
constexpr std::uint64_t kBlockBytes = 64 * 1024;
constexpr std::uint64_t kGrain = 8;  // what every take is rounded up to
}  // namespace

struct Arena::Block {
    Block* next;
    std::uint64_t pad;  // keeps what follows on kAnyAlign
};

Arena::~Arena() { Clear(); }

void Arena::Clear() { Rewind(Mark{nullptr, nullptr, 0}); }

void Arena::Rewind(const Mark& mark) {
    while (blocks_ != mark.blocks) {
        Block* next = blocks_->next;
        OrvFree(blocks_);
        blocks_ = next;
    }
    free_ = mark.free;
    left_ = mark.left;
    failed_ = false;
}

void* Arena::Take(std::uint64_t bytes, std::uint64_t align) {
    if (failed_) return nullptr;
    const std::uint64_t rounded = (bytes + kGrain - 1) & ~(kGrain - 1);
    if (rounded < bytes) {
        failed_ = true;
        return nullptr;
    }
    // A block's start is aligned for any value; within one, a take starts
    // past the padding its alignment asks.
    const std::uint64_t padding = (0 - reinterpret_cast<std::uintptr_t>(free_)) & (align - 1);
    if (left_ < padding || rounded > left_ - padding) {
        const std::uint64_t payload = rounded > kBlockBytes / 2 ? rounded : kBlockBytes;
        const std::uint64_t total = payload + sizeof(Block);
        void* memory = total <= UINT32_MAX ? OrvAlloc(static_cast<std::uint32_t>(total)) : nullptr;
        if (memory == nullptr) {
            failed_ = true;
            return nullptr;
        }
        auto* block = static_cast<Block*>(memory);
        block->next = blocks_;
        blocks_ = block;
        char* start = static_cast<char*>(memory) + sizeof(Block);
        if (payload != kBlockBytes) return start;  // a large take keeps the shared block's rest
        free_ = start;
        left_ = payload;
    } else {
        free_ += padding;
        left_ -= padding;
    }
    void* taken = free_;
    free_ += rounded;
    left_ -= rounded;
    return taken;
}

// The reservations are sized so that these never run past the block; if
// one did, going on would write outside it.
void* ReservedAllocator::Malloc(std::size_t size) {
    if (size > capacity_) std::abort();
    return block_;
}

void* ReservedAllocator::Realloc(void*, std::size_t, std::size_t newSize) {
    return Malloc(newSize);
}

}  // namespace vantorel::otio

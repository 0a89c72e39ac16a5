// SPDX-License-Identifier: Apache-2.0
// An OrvUtil that records every call, checks every release and can refuse an
// allocation on demand, on the C run-time alone. Its own records live on the
// C heap and grow as needed.
#include "InstrumentedHost.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "PathParts.h"

namespace {

constexpr unsigned char kFreshFill = 0xCD;  // callers must not rely on zeros
constexpr unsigned char kDeadFill = 0xDD;   // reads after release show up

[[noreturn]] void OutOfMemory() {
    std::fprintf(stderr, "instrumented host: out of memory\n");
    std::abort();
}

void* HeapBlock(std::size_t bytes) {
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    if (block == nullptr) OutOfMemory();
    return block;
}

// Items in order on the C heap; appending moves them when it must grow.
template <typename Item>
struct Log {
    Item* items = nullptr;
    std::size_t count = 0;
    std::size_t capacity = 0;

    // A new last item, zeroed.
    Item& Append() {
        if (count == capacity) {
            const std::size_t grown = capacity == 0 ? 64 : capacity * 2;
            void* moved = std::realloc(items, grown * sizeof(Item));
            if (moved == nullptr) OutOfMemory();
            items = static_cast<Item*>(moved);
            capacity = grown;
        }
        Item& item = items[count++];
        std::memset(&item, 0, sizeof item);
        return item;
    }
};

// An address given out since the last reset.
struct Block {
    void* address;  // null: a free slot of the table
    std::uint32_t bytes;
    bool live;
    // Released, and since handed out by the C heap again: the host holds
    // that block unused, so the address stays the released block's.
    bool held;
};

// Every address given out since the last reset, hashed by address. Entries
// are never removed: a released block keeps its entry until the reset.
struct BlockTable {
    Block* slots = nullptr;
    std::size_t capacity = 0;  // a power of two, or 0
    std::size_t used = 0;

    Block* Find(const void* address) const {
        if (address == nullptr || capacity == 0) return nullptr;
        Block* slot = SlotFor(address);
        return slot->address == nullptr ? nullptr : slot;
    }

    void Add(void* address, std::uint32_t bytes) {
        if ((used + 1) * 2 > capacity) Grow();
        *SlotFor(address) = Block{address, bytes, true, false};
        ++used;
    }

private:
    // The slot holding `address`, else the free slot it would take.
    Block* SlotFor(const void* address) const {
        // Heap blocks are 16-byte aligned: the bits below say nothing.
        std::size_t i = (reinterpret_cast<std::uintptr_t>(address) >> 4) & (capacity - 1);
        while (slots[i].address != nullptr && slots[i].address != address) {
            i = (i + 1) & (capacity - 1);
        }
        return &slots[i];
    }

    void Grow() {
        Block* const old = slots;
        const std::size_t oldCapacity = capacity;
        capacity = capacity == 0 ? 256 : capacity * 2;
        slots = static_cast<Block*>(std::calloc(capacity, sizeof(Block)));
        if (slots == nullptr) OutOfMemory();
        for (std::size_t i = 0; i < oldCapacity; ++i) {
            if (old[i].address != nullptr) *SlotFor(old[i].address) = old[i];
        }
        std::free(old);
    }
};

struct FaultText {
    char text[64];
};

struct HostState {
    Log<TestHostCall> calls;
    Log<FaultText> faults;
    BlockTable blocks;
    std::size_t allocations = 0;
    std::size_t liveBlocks = 0;
    std::size_t refuseAt = 0;  // allocation number to refuse, 0: none
};

// A program's one host, as a host application's OrvUtil is. Constant
// initialised: it is ready before any static initializer calls in.
HostState state;

void Fault(const char* text) {
    std::fprintf(stderr, "instrumented host: %s\n", text);
    std::snprintf(state.faults.Append().text, sizeof(FaultText::text), "%s", text);
}

TestHostCall& NewCall(TestHostCallKind kind) {
    TestHostCall& call = state.calls.Append();
    call.kind = kind;
    return call;
}

// A block of the C heap at an address not given out since the last reset.
// A released block went back to the heap, so that the tools see any later
// use of it; when the heap hands its address out again, the host keeps that
// block, filled as a dead one, and asks for another.
void* UnusedAddress(std::uint32_t bytes) {
    for (;;) {
        void* block = HeapBlock(bytes);
        Block* const released = state.blocks.Find(block);
        if (released == nullptr) return block;
        std::memset(block, kDeadFill, bytes);
        released->held = true;
    }
}

}  // namespace

extern "C" void* OrvAlloc(std::uint32_t bytes) {
    ++state.allocations;
    TestHostCall& call = NewCall(kHostAlloc);
    call.bytes = bytes;
    if (state.allocations == state.refuseAt) return nullptr;
    void* block = UnusedAddress(bytes);
    std::memset(block, kFreshFill, bytes);
    state.blocks.Add(block, bytes);
    ++state.liveBlocks;
    call.block = block;
    return block;
}

extern "C" void OrvFree(void* block) {
    NewCall(kHostFree).block = block;
    Block* const known = state.blocks.Find(block);
    if (known == nullptr || !known->live) {
        char text[sizeof(FaultText::text)];
        std::snprintf(text, sizeof text, "%s %p",
                      known == nullptr ? "foreign pointer:" : "released twice:", block);
        Fault(text);
        return;
    }
    std::memset(block, kDeadFill, known->bytes);
    known->live = false;
    --state.liveBlocks;
    std::free(block);
}

extern "C" void orvOSSplitPath(const char* path, char* drive, char* dir, char* fname, char* ext) {
    TestHostCall& call = NewCall(kHostSplitPath);
    if (path != nullptr) std::snprintf(call.path, sizeof call.path, "%s", path);
    call.partsNull = drive == nullptr && dir == nullptr && fname == nullptr;
    call.extGiven = ext != nullptr;
    if (path == nullptr || path[0] == '\0') {
        Fault("orvOSSplitPath given no path");
        return;
    }
    orvutil::SplitPathInto(path, drive, dir, fname, ext);
}

extern "C" void TestHostReset() {
    const BlockTable& blocks = state.blocks;
    for (std::size_t i = 0; i < blocks.capacity; ++i) {
        if (blocks.slots[i].live || blocks.slots[i].held) std::free(blocks.slots[i].address);
    }
    std::free(blocks.slots);
    std::free(state.calls.items);
    std::free(state.faults.items);
    state = HostState{};
}

extern "C" std::size_t TestHostCallCount() { return state.calls.count; }

extern "C" const TestHostCall* TestHostCallAt(std::size_t i) {
    return i < state.calls.count ? &state.calls.items[i] : nullptr;
}

extern "C" std::size_t TestHostAllocationCount() { return state.allocations; }

extern "C" std::size_t TestHostLiveBlockCount() { return state.liveBlocks; }

extern "C" std::uint32_t TestHostLiveBlockSize(const void* block) {
    const Block* const known = state.blocks.Find(block);
    return known != nullptr && known->live ? known->bytes : 0;
}

extern "C" void TestHostRefuseAllocation(std::size_t n) {
    state.refuseAt = n == 0 ? 0 : state.allocations + n;
}

extern "C" std::size_t TestHostFaultCount() { return state.faults.count; }

extern "C" const char* TestHostFaultAt(std::size_t i) {
    return i < state.faults.count ? state.faults.items[i].text : nullptr;
}

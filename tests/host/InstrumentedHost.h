// SPDX-License-Identifier: Apache-2.0
// Control of the tests' instrumented OrvUtil. The library under test links
// to a library named OrvUtil; the test programs load this one under that
// name, so every OrvAlloc, OrvFree and orvOSSplitPath the library makes is
// recorded here. It is written against the C run-time alone, so that every
// build has it, the MSVC-ABI one included, and so is this header: the
// GoogleTest suites and the C-runtime-only programs of crt/ both read it.
//
// New blocks are filled with 0xCD, released ones with 0xDD before they go
// back to the C heap. No address is given out twice between two resets, so
// a block released twice is always told from a new one at the same address.
#ifndef VANTOREL_TESTS_INSTRUMENTEDHOST_H
#define VANTOREL_TESTS_INSTRUMENTEDHOST_H

#include <cstddef>
#include <cstdint>

#include "OrvUtil.h"

enum TestHostCallKind : std::uint32_t {
    kHostAlloc,
    kHostFree,
    kHostSplitPath,
};

struct TestHostCall {
    TestHostCallKind kind;
    std::uint32_t bytes;  // kHostAlloc: the size asked
    void* block;          // kHostAlloc: the block given (null if refused);
                          // kHostFree: the pointer passed
    char path[512];       // kHostSplitPath: the path, cut to fit
    bool partsNull;       // kHostSplitPath: drive, dir and fname were null
    bool extGiven;        // kHostSplitPath: an extension buffer was passed
};

extern "C" {
// Forgets every call, block, fault and pending refusal, and gives the blocks
// still live back to the C heap.
ORVUTIL_API void TestHostReset();
ORVUTIL_API std::size_t TestHostCallCount();
// The i-th call since the last reset; valid until the next host call.
ORVUTIL_API const TestHostCall* TestHostCallAt(std::size_t i);
// OrvAlloc calls since the last reset, refused ones included.
ORVUTIL_API std::size_t TestHostAllocationCount();
ORVUTIL_API std::size_t TestHostLiveBlockCount();
// Size asked for a live block, or 0 when `block` is not a live block.
ORVUTIL_API std::uint32_t TestHostLiveBlockSize(const void* block);
// Refuses the n-th OrvAlloc from now on (1 is the next); 0 cancels.
ORVUTIL_API void TestHostRefuseAllocation(std::size_t n);
// Faults seen, each also told on stderr as it happens: a block released
// twice, a pointer never given out, a split asked with no path.
ORVUTIL_API std::size_t TestHostFaultCount();
ORVUTIL_API const char* TestHostFaultAt(std::size_t i);
}

#endif

// SPDX-License-Identifier: Apache-2.0
// The host's record as the C-runtime-only programs read it: counts and
// sizes since the program began, taken off the calls the instrumented host
// (tests/host) records.
#ifndef VANTOREL_TESTS_HOSTLEDGER_H
#define VANTOREL_TESTS_HOSTLEDGER_H

#include <cstddef>
#include <cstdint>

#include "InstrumentedHost.h"

namespace hostledger {

// The host's calls of `kind` so far.
inline std::uint32_t CountOf(TestHostCallKind kind) {
    std::uint32_t count = 0;
    for (std::size_t i = 0; i < TestHostCallCount(); ++i) {
        if (TestHostCallAt(i)->kind == kind) ++count;
    }
    return count;
}

// The host's call of `kind` number `n` (0 is the first), or null.
inline const TestHostCall* NthOf(TestHostCallKind kind, std::uint32_t n) {
    for (std::size_t i = 0; i < TestHostCallCount(); ++i) {
        const TestHostCall* call = TestHostCallAt(i);
        if (call->kind == kind && n-- == 0) return call;
    }
    return nullptr;
}

}  // namespace hostledger

// OrvAlloc calls so far, refused ones included.
inline std::uint32_t LedgerAllocationCount() {
    return static_cast<std::uint32_t>(TestHostAllocationCount());
}

// The size asked by OrvAlloc call `i` (0 is the first), or 0.
inline std::uint32_t LedgerAllocationSize(std::uint32_t i) {
    const TestHostCall* call = hostledger::NthOf(kHostAlloc, i);
    return call != nullptr ? call->bytes : 0;
}

// OrvFree calls so far, faulty ones included.
inline std::uint32_t LedgerReleaseCount() { return hostledger::CountOf(kHostFree); }

// Blocks given out and not yet released.
inline std::uint32_t LedgerLiveBlockCount() {
    return static_cast<std::uint32_t>(TestHostLiveBlockCount());
}

// The size asked for `block` while it is live, else 0.
inline std::uint32_t LedgerLiveBlockSize(const void* block) { return TestHostLiveBlockSize(block); }

// Faults the host has seen (a block released twice, a pointer never given
// out, a split with no path); each was told on stderr.
inline std::uint32_t LedgerFaultCount() { return static_cast<std::uint32_t>(TestHostFaultCount()); }

// orvOSSplitPath calls so far.
inline std::uint32_t LedgerSplitPathCount() { return hostledger::CountOf(kHostSplitPath); }

// Refuses the n-th OrvAlloc from now on (1 is the next); 0 cancels.
inline void LedgerRefuseAllocation(std::uint32_t n) { TestHostRefuseAllocation(n); }

#endif

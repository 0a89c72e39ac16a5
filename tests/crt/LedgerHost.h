// Control of the ledger host: the OrvUtil of the C-runtime-only test
// programs. It writes every OrvAlloc into a ledger (size asked, block given)
// and keeps every block it gave out until the program ends, so that a block
// released twice is always told from a new one at the same address.
// Released blocks are filled with 0xDD, new ones with 0xCD.
#ifndef VANTOREL_TESTS_LEDGERHOST_H
#define VANTOREL_TESTS_LEDGERHOST_H

#include <cstdint>

#include "OrvUtil.h"

extern "C" {
// OrvAlloc calls so far, refused ones included.
ORVUTIL_API std::uint32_t LedgerAllocationCount();
// The size asked by OrvAlloc call `i` (0 is the first).
ORVUTIL_API std::uint32_t LedgerAllocationSize(std::uint32_t i);
// OrvFree calls so far, faulty ones included.
ORVUTIL_API std::uint32_t LedgerReleaseCount();
// Blocks given out and not yet released.
ORVUTIL_API std::uint32_t LedgerLiveBlockCount();
// The size asked for `block` while it is live, else 0.
ORVUTIL_API std::uint32_t LedgerLiveBlockSize(const void* block);
// Releases of a block already released, or of a pointer never given out.
ORVUTIL_API std::uint32_t LedgerFaultCount();
// orvOSSplitPath calls so far.
ORVUTIL_API std::uint32_t LedgerSplitPathCount();
// Refuses the n-th OrvAlloc from now on (1 is the next); 0 cancels.
ORVUTIL_API void LedgerRefuseAllocation(std::uint32_t n);
}

#endif

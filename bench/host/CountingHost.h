// SPDX-License-Identifier: Apache-2.0
// The benchmarks' OrvUtil: blocks from the C heap, exactly as the stand-in
// gives them, and a count of every OrvAlloc and OrvFree. The benchmark
// programs load it under the name OrvUtil, so the library's calls land here
// and timings still measure the C heap.
#ifndef VANTOREL_BENCH_COUNTINGHOST_H
#define VANTOREL_BENCH_COUNTINGHOST_H

#include <cstdint>

#include "OrvUtil.h"

// Totals since the program started; the benchmarks take differences.
struct BenchHostCounts {
    std::uint64_t allocs;      // OrvAlloc calls
    std::uint64_t frees;       // OrvFree calls
    std::uint64_t bytesAsked;  // sum of the sizes given to OrvAlloc
};

extern "C" ORVUTIL_API BenchHostCounts BenchHostCountsNow();

// One OrvAlloc call: the block it gave and the size it was asked.
struct BenchHostBlock {
    void* block;
    std::uint32_t bytes;
};

// From now on, each OrvAlloc call is written to the next of `capacity`
// entries at `blocks` (null: no longer); calls beyond the last are only
// counted. Returns how many calls the trace before this one saw, which is
// more than its capacity when some were not written. For a benchmark's
// setup: a floor learns in which order an operation takes its blocks.
extern "C" ORVUTIL_API std::uint64_t BenchHostTrace(BenchHostBlock* blocks, std::uint64_t capacity);

// Does nothing, from the far side of a shared-library boundary: what calling
// any exported function costs before it does any work.
extern "C" ORVUTIL_API void BenchHostNothing(void* any);

#endif

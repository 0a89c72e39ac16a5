// SPDX-License-Identifier: Apache-2.0
// Counting costs two additions a call, and the trace a test, the same for an
// operation and for its floor; the benchmarks are single-threaded, so plain
// counters do.
#include "CountingHost.h"

#include <cstdlib>

#include "PathParts.h"

namespace {
BenchHostCounts counts{};

// The trace of OrvAlloc calls, when one is asked for; else null.
BenchHostBlock* trace = nullptr;
std::uint64_t traceCapacity = 0;
std::uint64_t traced = 0;
}  // namespace

extern "C" void* OrvAlloc(std::uint32_t bytes) {
    ++counts.allocs;
    counts.bytesAsked += bytes;
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    if (trace != nullptr) {
        if (traced < traceCapacity) trace[traced] = {block, bytes};
        ++traced;
    }
    return block;
}

extern "C" void OrvFree(void* block) {
    ++counts.frees;
    std::free(block);
}

extern "C" void orvOSSplitPath(const char* path, char* drive, char* dir, char* fname, char* ext) {
    orvutil::SplitPathInto(path, drive, dir, fname, ext);
}

extern "C" BenchHostCounts BenchHostCountsNow() { return counts; }

extern "C" std::uint64_t BenchHostTrace(BenchHostBlock* blocks, std::uint64_t capacity) {
    const std::uint64_t seen = traced;
    trace = blocks;
    traceCapacity = blocks != nullptr ? capacity : 0;
    traced = 0;
    return seen;
}

extern "C" void BenchHostNothing(void*) {}

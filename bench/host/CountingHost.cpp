// SPDX-License-Identifier: Apache-2.0
// Counting costs two additions a call, the same for an operation and for its
// floor; the benchmarks are single-threaded, so plain counters do.
#include "CountingHost.h"

#include <cstdlib>

#include "PathParts.h"

namespace {
BenchHostCounts counts{};
}  // namespace

extern "C" void* OrvAlloc(std::uint32_t bytes) {
    ++counts.allocs;
    counts.bytesAsked += bytes;
    return std::malloc(bytes == 0 ? 1 : bytes);
}

extern "C" void OrvFree(void* block) {
    ++counts.frees;
    std::free(block);
}

extern "C" void orvOSSplitPath(const char* path, char* drive, char* dir, char* fname, char* ext) {
    orvutil::SplitPathInto(path, drive, dir, fname, ext);
}

extern "C" BenchHostCounts BenchHostCountsNow() { return counts; }

extern "C" void BenchHostNothing(void*) {}

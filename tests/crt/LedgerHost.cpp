// The ledger host, on the C run-time alone: it serves the MSVC-ABI build,
// which has no C++ standard library, as well as the others.
#include "LedgerHost.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "PathParts.h"

namespace {

constexpr unsigned char kFreshFill = 0xCD;  // callers must not rely on zeros
constexpr unsigned char kDeadFill = 0xDD;   // reads after release show up
// Far more than a test program makes; running out ends the program.
constexpr std::uint32_t kLedgerSize = 8192;

struct Entry {
    std::uint32_t bytes;  // size asked
    void* block;          // block given; null when refused
    bool released;
};

// A program's one host, as a host application's OrvUtil is.
Entry ledger[kLedgerSize];
std::uint32_t allocations = 0;
std::uint32_t releases = 0;
std::uint32_t faults = 0;
std::uint32_t splits = 0;
std::uint32_t refuseAt = 0;  // allocation number to refuse, 0: none

Entry* Find(const void* block) {
    for (std::uint32_t i = 0; i < allocations; ++i) {
        if (ledger[i].block == block && block != nullptr) return &ledger[i];
    }
    return nullptr;
}

}  // namespace

extern "C" void* OrvAlloc(std::uint32_t bytes) {
    if (allocations == kLedgerSize) {
        std::fprintf(stderr, "ledger host: more than %u allocations\n", kLedgerSize);
        std::abort();
    }
    Entry& entry = ledger[allocations++];
    entry = Entry{bytes, nullptr, false};
    if (allocations == refuseAt) return nullptr;
    entry.block = std::malloc(bytes == 0 ? 1 : bytes);
    if (entry.block == nullptr) std::abort();
    std::memset(entry.block, kFreshFill, bytes);
    return entry.block;
}

extern "C" void OrvFree(void* block) {
    ++releases;
    Entry* entry = Find(block);
    if (entry == nullptr || entry->released) {
        std::fprintf(
            stderr, "ledger host: %s\n",
            entry == nullptr ? "a pointer never given out released" : "a block released twice");
        ++faults;
        return;
    }
    std::memset(block, kDeadFill, entry->bytes);
    entry->released = true;
}

extern "C" void orvOSSplitPath(const char* path, char* drive, char* dir, char* fname, char* ext) {
    ++splits;
    orvutil::SplitPathInto(path, drive, dir, fname, ext);
}

extern "C" std::uint32_t LedgerAllocationCount() { return allocations; }

extern "C" std::uint32_t LedgerAllocationSize(std::uint32_t i) {
    return i < allocations ? ledger[i].bytes : 0;
}

extern "C" std::uint32_t LedgerReleaseCount() { return releases; }

extern "C" std::uint32_t LedgerLiveBlockCount() {
    std::uint32_t live = 0;
    for (std::uint32_t i = 0; i < allocations; ++i) {
        if (ledger[i].block != nullptr && !ledger[i].released) ++live;
    }
    return live;
}

extern "C" std::uint32_t LedgerLiveBlockSize(const void* block) {
    const Entry* entry = Find(block);
    return entry != nullptr && !entry->released ? entry->bytes : 0;
}

extern "C" std::uint32_t LedgerFaultCount() { return faults; }

extern "C" std::uint32_t LedgerSplitPathCount() { return splits; }

extern "C" void LedgerRefuseAllocation(std::uint32_t n) { refuseAt = n == 0 ? 0 : allocations + n; }

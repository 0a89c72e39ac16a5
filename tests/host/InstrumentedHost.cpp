// An OrvUtil that records every call, checks every release and can refuse an
// allocation on demand.
#include "InstrumentedHost.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "PathParts.h"

namespace {

constexpr unsigned char kFreshFill = 0xCD;  // callers must not rely on zeros
constexpr unsigned char kDeadFill = 0xDD;   // reads after release show up

struct HostState {
    std::vector<TestHostCall> calls;
    std::map<const void*, std::uint32_t> live;
    std::set<const void*> released;
    std::vector<std::string> faults;
    std::size_t allocations = 0;
    std::size_t refuseAt = 0;  // allocation number to refuse, 0: none
};

HostState& State() {
    static HostState state;
    return state;
}

void Fault(const std::string& what) {
    std::fprintf(stderr, "instrumented host: %s\n", what.c_str());
    State().faults.push_back(what);
}

TestHostCall NewCall(TestHostCallKind kind) {
    TestHostCall call{};
    call.kind = kind;
    return call;
}

}  // namespace

extern "C" void* OrvAlloc(std::uint32_t bytes) {
    HostState& state = State();
    ++state.allocations;
    TestHostCall call = NewCall(kHostAlloc);
    call.bytes = bytes;
    if (state.allocations != state.refuseAt) {
        void* block = std::malloc(bytes == 0 ? 1 : bytes);
        if (block == nullptr) std::abort();
        std::memset(block, kFreshFill, bytes);
        state.live[block] = bytes;
        state.released.erase(block);
        call.block = block;
    }
    state.calls.push_back(call);
    return call.block;
}

extern "C" void OrvFree(void* block) {
    HostState& state = State();
    TestHostCall call = NewCall(kHostFree);
    call.block = block;
    state.calls.push_back(call);
    const auto found = state.live.find(block);
    if (found == state.live.end()) {
        char text[64];
        std::snprintf(text, sizeof text, "%s %p",
                      state.released.count(block) != 0 ? "released twice:" : "foreign pointer:",
                      block);
        Fault(text);
        return;
    }
    std::memset(block, kDeadFill, found->second);
    state.live.erase(found);
    state.released.insert(block);
    std::free(block);
}

extern "C" void orvOSSplitPath(const char* path, char* drive, char* dir, char* fname, char* ext) {
    TestHostCall call = NewCall(kHostSplitPath);
    if (path != nullptr) std::snprintf(call.path, sizeof call.path, "%s", path);
    call.partsNull = drive == nullptr && dir == nullptr && fname == nullptr;
    call.extGiven = ext != nullptr;
    State().calls.push_back(call);
    if (path == nullptr || path[0] == '\0') {
        Fault("orvOSSplitPath given no path");
        return;
    }
    orvutil::SplitPathInto(path, drive, dir, fname, ext);
}

extern "C" void TestHostReset() {
    HostState& state = State();
    for (const auto& block : state.live) std::free(const_cast<void*>(block.first));
    state = HostState{};
}

extern "C" std::size_t TestHostCallCount() { return State().calls.size(); }

extern "C" const TestHostCall* TestHostCallAt(std::size_t i) {
    const HostState& state = State();
    return i < state.calls.size() ? &state.calls[i] : nullptr;
}

extern "C" std::size_t TestHostAllocationCount() { return State().allocations; }

extern "C" std::size_t TestHostLiveBlockCount() { return State().live.size(); }

extern "C" std::uint32_t TestHostLiveBlockSize(const void* block) {
    const HostState& state = State();
    const auto found = state.live.find(block);
    return found == state.live.end() ? 0 : found->second;
}

extern "C" void TestHostRefuseAllocation(std::size_t n) {
    HostState& state = State();
    state.refuseAt = n == 0 ? 0 : state.allocations + n;
}

extern "C" std::size_t TestHostFaultCount() { return State().faults.size(); }

extern "C" const char* TestHostFaultAt(std::size_t i) {
    const HostState& state = State();
    return i < state.faults.size() ? state.faults[i].c_str() : nullptr;
}

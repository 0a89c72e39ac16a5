// SPDX-License-Identifier: Apache-2.0
// CTCRange: a few integer steps each, and the 260-byte name in a copy.
#include <cstdint>
#include <new>

#include "BenchCase.h"
#include "Floors.h"
#include "Vantorel.h"

namespace {

// Arguments that take the store rule's longer path: the count is cut. Cases
// hold them as members, which the loop reloads each time.
constexpr std::uint32_t kIn = TC_MAX_FRAME - 50;
constexpr std::uint32_t kDur = 100;

struct Arguments {
    std::uint32_t in = kIn;
    std::uint32_t dur = kDur;
};

struct Construct : bench::StepCase, Arguments {
    static constexpr const char* kName = "CTCRange(in, dur)";
    alignas(CTCRange) unsigned char storage[sizeof(CTCRange)];
    floors::PlainRange plain;
    // The range owns nothing, so building over the last one leaks nothing.
    void Op() { benchmark::DoNotOptimize(new (storage) CTCRange(in, dur)); }
    void Floor() { floors::ConstructRange(plain, in, dur); }
};

struct CopyConstruct : bench::StepCase {
    static constexpr const char* kName = "CTCRange(const CTCRange&)";
    CTCRange source{100, 50};
    alignas(CTCRange) unsigned char storage[sizeof(CTCRange)];
    CopyConstruct() { source.SetEffect(22, nullptr, 0xFFFFFFFF); }
    void Op() { benchmark::DoNotOptimize(new (storage) CTCRange(source)); }
    void Floor() { floors::CopyBytes(storage, &source, sizeof source); }
};

struct Assign : bench::StepCase {
    static constexpr const char* kName = "CTCRange::operator=";
    CTCRange source{100, 50};
    CTCRange target;
    Assign() { source.SetEffect(22, nullptr, 0xFFFFFFFF); }
    void Op() { target = source; }
    void Floor() { floors::AssignRange(target, source); }
};

struct InDur : bench::StepCase, Arguments {
    static constexpr const char* kName = "CTCRange::InDur";
    CTCRange range;
    void Op() { range.InDur(in, dur); }
    void Floor() { floors::StoreRange(range, in, dur); }
};

struct InOut : bench::StepCase, Arguments {
    static constexpr const char* kName = "CTCRange::InOut";
    CTCRange range;
    void Op() { range.InOut(in + dur, in); }
    void Floor() { floors::StoreRange(range, in, dur); }
};

struct OutDur : bench::StepCase, Arguments {
    static constexpr const char* kName = "CTCRange::OutDur";
    CTCRange range;
    void Op() { range.OutDur(in, dur); }
    void Floor() { floors::StoreRange(range, in, dur); }
};

struct SetIn : bench::StepCase, Arguments {
    static constexpr const char* kName = "CTCRange::SetIn";
    CTCRange range;
    void Op() { range.SetIn(in); }
    void Floor() { floors::StoreFrame(range.dwIn, in); }
};

// Ranges that share no frame: every test runs.
struct Intersect : bench::StepCase {
    static constexpr const char* kName = "CTCRange::Intersect(range)";
    CTCRange a{10, 10};
    CTCRange b{30, 5};
    void Op() { benchmark::DoNotOptimize(a.Intersect(b)); }
    void Floor() { benchmark::DoNotOptimize(floors::Overlap(a, b)); }
};

// Both tests run and hold.
struct Encompass : bench::StepCase {
    static constexpr const char* kName = "CTCRange::Encompass";
    CTCRange a{10, 10};
    CTCRange b{12, 5};
    void Op() { benchmark::DoNotOptimize(a.Encompass(b)); }
    void Floor() { benchmark::DoNotOptimize(floors::Contains(a, b)); }
};

}  // namespace

void bench::RegisterRangeCases() {
    Register<Construct>();
    Register<CopyConstruct>();
    Register<Assign>();
    Register<InDur>();
    Register<InOut>();
    Register<OutDur>();
    Register<SetIn>();
    Register<Intersect>();
    Register<Encompass>();
}

// SPDX-License-Identifier: Apache-2.0
// Clip classification: a handful of short case-folded prefix comparisons,
// and for a path the host's split. The comparisons are the operation's own
// rule, so no floor makes them: a special-name test is timed beside a read
// of the bytes it looks at, unjudged, and a path test beside the host's
// split, which is the memory work it needs.
#include "BenchCase.h"
#include "Floors.h"
#include "Vantorel.h"

namespace {

struct Unjudged {
    static constexpr double kAllocs = 0, kFrees = 0, kTarget = 0;
};

// The last prefix matches: every one is compared.
struct SpecialName : Unjudged {
    static constexpr const char* kName = "IsSpecialClip(special)";
    const char* name = "::SPECIAL take";
    void Op() { benchmark::DoNotOptimize(IsSpecialClip(name)); }
    void Floor() { benchmark::DoNotOptimize(floors::ReadField(name)); }
};

// No prefix matches; each fails at its first character.
struct OrdinaryName : Unjudged {
    static constexpr const char* kName = "IsSpecialClip(ordinary)";
    const char* name = "TAKE0001";
    void Op() { benchmark::DoNotOptimize(IsSpecialClip(name)); }
    void Floor() { benchmark::DoNotOptimize(floors::ReadField(name)); }
};

// The last extension matches, after the host has split the path.
struct WritablePath : bench::StepCase {
    static constexpr const char* kName = "IsWritableClip";
    const char* path = "D:\\media\\reel07\\TAKE0001.RTINDEX";
    char extension[256];
    void Op() { benchmark::DoNotOptimize(IsWritableClip(path)); }
    void Floor() { floors::SplitExtension(path, extension); }
};

}  // namespace

void bench::RegisterClassificationCases() {
    Register<SpecialName>();
    Register<OrdinaryName>();
    Register<WritablePath>();
}

// SPDX-License-Identifier: Apache-2.0
// The transition effect: two stores and a bounded string copy each.
#include <cstdint>

#include "BenchCase.h"
#include "Floors.h"
#include "Vantorel.h"

namespace {

constexpr std::uint32_t kKeepLength = 0xFFFFFFFF;
constexpr std::uint32_t kNamedKind = 22;

// A range holding kind 22's default name, for the floors to copy.
struct DefaultNamed {
    CTCRange named;
    DefaultNamed() { named.SetEffect(kNamedKind, nullptr, kKeepLength); }
};

struct SetNamedEffect : bench::StepCase {
    static constexpr const char* kName = "CTCRange::SetEffect(caller's name)";
    CTCRange range;
    char name[EFFECT_NAME_SIZE] = "Push left, soft edge";
    void Op() { range.SetEffect(9, name, 15); }
    void Floor() { floors::StoreEffect(range, 9, name, 15); }
};

// The floor copies the name the library found: the lookup is the
// operation's own.
struct SetDefaultEffect : bench::StepCase, DefaultNamed {
    static constexpr const char* kName = "CTCRange::SetEffect(default name)";
    CTCRange range;
    void Op() { range.SetEffect(kNamedKind, nullptr, kKeepLength); }
    void Floor() { floors::StoreEffect(range, kNamedKind, named.szEffectName, EFFECT_DEFAULT_LEN); }
};

struct GetEffect : bench::StepCase, DefaultNamed {
    static constexpr const char* kName = "CTCRange::GetEffect";
    std::uint32_t kind = 0;
    std::uint32_t len = 0;
    char name[EFFECT_NAME_SIZE] = {};
    void Op() { named.GetEffect(&kind, &len, name, EFFECT_NAME_SIZE - 1); }
    void Floor() { floors::LoadEffect(named, &kind, &len, name); }
};

struct HasEffect : bench::StepCase, DefaultNamed {
    static constexpr const char* kName = "CTCRange::HasEffect";
    void Op() { benchmark::DoNotOptimize(named.HasEffect()); }
    void Floor() { benchmark::DoNotOptimize(floors::HasEffect(named)); }
};

}  // namespace

void bench::RegisterEffectCases() {
    Register<SetNamedEffect>();
    Register<SetDefaultEffect>();
    Register<GetEffect>();
    Register<HasEffect>();
}

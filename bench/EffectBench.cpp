// The transition effect: two stores and a bounded string copy each.
#include <array>
#include <cstdint>
#include <cstring>

#include "BenchCase.h"
#include "Vantorel.h"

namespace {

constexpr std::uint32_t kKeepLength = 0xFFFFFFFF;
constexpr std::uint32_t kNamedKind = 22;

// A name is copied with its NUL, cut to EFFECT_NAME_SIZE - 1 characters.
inline void CopyName(char* to, const char* from) {
    const std::size_t length = strnlen(from, EFFECT_NAME_SIZE - 1);
    std::memcpy(to, from, length);
    to[length] = '\0';
}

VANTOREL_FLOOR void FloorSetNamedEffect(CTCRange& r, std::uint32_t kind, char* name,
                                        std::uint32_t len) {
    r.dwEffectType = kind;
    r.dwEffectLen = len;
    std::size_t length = strnlen(name, EFFECT_NAME_SIZE);
    if (length == EFFECT_NAME_SIZE) name[--length] = '\0';
    std::memcpy(r.szEffectName, name, length + 1);
}

struct FloorName {
    const char* text;
    std::uint32_t length;
};

// The least a default-name lookup can be: one indexed load of a name and its
// length. Only the kind measured needs a row.
constexpr std::size_t kKindLimit = 504;

constexpr std::array<FloorName, kKindLimit> BuildFloorNames() {
    std::array<FloorName, kKindLimit> names{};
    names[kNamedKind] = FloorName{"Barn doors horizontal", 21};
    return names;
}

constexpr std::array<FloorName, kKindLimit> kFloorNames = BuildFloorNames();

VANTOREL_FLOOR void FloorSetDefaultEffect(CTCRange& r, std::uint32_t kind) {
    r.dwEffectType = kind;
    if (r.dwEffectLen == 0 || r.dwEffectLen == kKeepLength) r.dwEffectLen = EFFECT_DEFAULT_LEN;
    const FloorName* name = kind < kKindLimit ? &kFloorNames[kind] : nullptr;
    if (name != nullptr && name->text != nullptr) {
        std::memcpy(r.szEffectName, name->text, name->length + 1);
    } else {
        r.szEffectName[0] = '\0';
    }
}

VANTOREL_FLOOR void FloorGetEffect(const CTCRange& r, std::uint32_t* kind, std::uint32_t* len,
                                   char* name) {
    *kind = r.dwEffectType;
    *len = r.dwEffectLen;
    CopyName(name, r.szEffectName);
}

VANTOREL_FLOOR bool FloorHasEffect(const CTCRange& r) {
    return r.szEffectName[0] != '\0' && r.dwEffectLen != 0;
}

struct SetNamedEffect : bench::StepCase {
    static constexpr const char* kName = "CTCRange::SetEffect(caller's name)";
    CTCRange range;
    char name[EFFECT_NAME_SIZE] = "Push left, soft edge";
    void Op() { range.SetEffect(9, name, 15); }
    void Floor() { FloorSetNamedEffect(range, 9, name, 15); }
};

struct SetDefaultEffect : bench::StepCase {
    static constexpr const char* kName = "CTCRange::SetEffect(default name)";
    CTCRange range;
    void Op() { range.SetEffect(kNamedKind, nullptr, kKeepLength); }
    void Floor() { FloorSetDefaultEffect(range, kNamedKind); }
};

struct GetEffect : bench::StepCase {
    static constexpr const char* kName = "CTCRange::GetEffect";
    CTCRange range;
    std::uint32_t kind = 0;
    std::uint32_t len = 0;
    char name[EFFECT_NAME_SIZE] = {};
    GetEffect() { range.SetEffect(kNamedKind, nullptr, kKeepLength); }
    void Op() { range.GetEffect(&kind, &len, name, EFFECT_NAME_SIZE - 1); }
    void Floor() { FloorGetEffect(range, &kind, &len, name); }
};

struct HasEffect : bench::StepCase {
    static constexpr const char* kName = "CTCRange::HasEffect";
    CTCRange range;
    HasEffect() { range.SetEffect(kNamedKind, nullptr, kKeepLength); }
    void Op() { benchmark::DoNotOptimize(range.HasEffect()); }
    void Floor() { benchmark::DoNotOptimize(FloorHasEffect(range)); }
};

}  // namespace

void bench::RegisterEffectCases() {
    Register<SetNamedEffect>();
    Register<SetDefaultEffect>();
    Register<GetEffect>();
    Register<HasEffect>();
}

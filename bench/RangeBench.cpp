// CTCRange: a few integer steps each, and the 260-byte name in a copy.
#include <cstdint>
#include <cstring>
#include <new>

#include "BenchCase.h"
#include "RangeFloor.h"
#include "Vantorel.h"

namespace {

using floors::LimitFrame;
using floors::RuleCount;

inline void StoreRule(CTCRange& r, std::uint32_t in, std::uint32_t dur) {
    r.dwIn = LimitFrame(in);
    r.dwDur = RuleCount(r.dwIn, dur);
}

// What a constructed range holds: a table pointer, the rule's two numbers,
// no effect and one NUL.
struct PlainRange {
    const void* table;
    std::uint32_t in;
    std::uint32_t dur;
    std::uint32_t kind;
    std::uint32_t len;
    char name[EFFECT_NAME_SIZE];
};

const char kTableStandIn = 0;

VANTOREL_FLOOR void FloorConstruct(PlainRange* r, std::uint32_t in, std::uint32_t dur) {
    r->table = &kTableStandIn;
    r->in = LimitFrame(in);
    r->dur = RuleCount(r->in, dur);
    r->kind = 0;
    r->len = 0;
    r->name[0] = '\0';
}

VANTOREL_FLOOR void FloorCopyBytes(void* to, const void* from, std::size_t bytes) {
    std::memcpy(to, from, bytes);
}

VANTOREL_FLOOR void FloorAssign(CTCRange& to, const CTCRange& from) {
    to.dwIn = from.dwIn;
    to.dwDur = from.dwDur;
    to.dwEffectType = from.dwEffectType;
    to.dwEffectLen = from.dwEffectLen;
    std::memcpy(to.szEffectName, from.szEffectName, EFFECT_NAME_SIZE);
}

VANTOREL_FLOOR void FloorInDur(CTCRange& r, std::uint32_t in, std::uint32_t dur) {
    StoreRule(r, in, dur);
}

VANTOREL_FLOOR void FloorInOut(CTCRange& r, std::uint32_t a, std::uint32_t b) {
    if (a < b) {
        StoreRule(r, a, b - a);
    } else {
        StoreRule(r, b, a - b);
    }
}

VANTOREL_FLOOR void FloorOutDur(CTCRange& r, std::uint32_t out, std::uint32_t dur) {
    r.dwDur = dur;
    r.dwIn = LimitFrame(out) - dur;
}

VANTOREL_FLOOR void FloorSetIn(CTCRange& r, std::uint32_t in) { r.dwIn = LimitFrame(in); }

VANTOREL_FLOOR bool FloorIntersect(const CTCRange& a, const CTCRange& r) {
    return r.dwIn - a.dwIn < a.dwDur || r.dwIn + r.dwDur - 1 - a.dwIn < a.dwDur ||
           a.dwIn - r.dwIn < r.dwDur || a.dwIn + a.dwDur - 1 - r.dwIn < r.dwDur;
}

VANTOREL_FLOOR bool FloorEncompass(const CTCRange& a, const CTCRange& r) {
    return r.dwIn - a.dwIn < a.dwDur && r.dwIn + r.dwDur - 1 - a.dwIn < a.dwDur;
}

// Arguments that take the rule's longer path: the count is cut. Cases hold
// them as members, which the loop reloads each time, so that an operation
// defined in the header is not folded into constants.
constexpr std::uint32_t kIn = TC_MAX_FRAME - 50;
constexpr std::uint32_t kDur = 100;

struct Arguments {
    std::uint32_t in = kIn;
    std::uint32_t dur = kDur;
};

struct Construct : bench::StepCase, Arguments {
    static constexpr const char* kName = "CTCRange(in, dur)";
    alignas(CTCRange) unsigned char storage[sizeof(CTCRange)];
    PlainRange plain;
    // The range owns nothing, so building over the last one leaks nothing.
    void Op() { benchmark::DoNotOptimize(new (storage) CTCRange(in, dur)); }
    void Floor() { FloorConstruct(&plain, in, dur); }
};

struct CopyConstruct : bench::StepCase {
    static constexpr const char* kName = "CTCRange(const CTCRange&)";
    CTCRange source{100, 50};
    alignas(CTCRange) unsigned char storage[sizeof(CTCRange)];
    CopyConstruct() { source.SetEffect(22, nullptr, 0xFFFFFFFF); }
    void Op() { benchmark::DoNotOptimize(new (storage) CTCRange(source)); }
    void Floor() { FloorCopyBytes(storage, &source, sizeof source); }
};

struct Assign : bench::StepCase {
    static constexpr const char* kName = "CTCRange::operator=";
    CTCRange source{100, 50};
    CTCRange target;
    Assign() { source.SetEffect(22, nullptr, 0xFFFFFFFF); }
    void Op() { target = source; }
    void Floor() { FloorAssign(target, source); }
};

struct InDur : bench::StepCase, Arguments {
    static constexpr const char* kName = "CTCRange::InDur";
    CTCRange range;
    void Op() { range.InDur(in, dur); }
    void Floor() { FloorInDur(range, in, dur); }
};

struct InOut : bench::StepCase, Arguments {
    static constexpr const char* kName = "CTCRange::InOut";
    CTCRange range;
    void Op() { range.InOut(in + dur, in); }
    void Floor() { FloorInOut(range, in + dur, in); }
};

struct OutDur : bench::StepCase, Arguments {
    static constexpr const char* kName = "CTCRange::OutDur";
    CTCRange range;
    void Op() { range.OutDur(in, dur); }
    void Floor() { FloorOutDur(range, in, dur); }
};

struct SetIn : bench::StepCase, Arguments {
    static constexpr const char* kName = "CTCRange::SetIn";
    CTCRange range;
    void Op() { range.SetIn(in); }
    void Floor() { FloorSetIn(range, in); }
};

// Ranges that share no frame: all four tests run.
struct Intersect : bench::StepCase {
    static constexpr const char* kName = "CTCRange::Intersect(range)";
    CTCRange a{10, 10};
    CTCRange b{30, 5};
    void Op() { benchmark::DoNotOptimize(a.Intersect(b)); }
    void Floor() { benchmark::DoNotOptimize(FloorIntersect(a, b)); }
};

// Both tests run and hold.
struct Encompass : bench::StepCase {
    static constexpr const char* kName = "CTCRange::Encompass";
    CTCRange a{10, 10};
    CTCRange b{12, 5};
    void Op() { benchmark::DoNotOptimize(a.Encompass(b)); }
    void Floor() { benchmark::DoNotOptimize(FloorEncompass(a, b)); }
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

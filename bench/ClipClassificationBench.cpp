// Clip classification: a handful of short case-folded prefix comparisons,
// and for a path the host's split.
#include <strings.h>

#include <cstdint>

#include "BenchCase.h"
#include "OrvUtil.h"
#include "Vantorel.h"

namespace {

struct Row {
    const char* entry;
    std::size_t count;
};

constexpr Row kSpecial[] = {
    {"::Test", 6}, {"::VTR_TC", 8}, {"::Black", 7},  {"::Bars", 6},
    {"::Film", 6}, {"::Edit", 6},   {"::Specia", 8},
};

constexpr Row kWritable[] = {{".hdr", 4}, {".dhdr", 6}, {".rtin", 5}, {".rtindex", 8}};

// The C library's comparison of at most n characters, ASCII letters folded
// (this program never leaves the "C" locale), over the rows in order.
template <std::size_t N>
std::int32_t MatchesRow(const char* text, const Row (&rows)[N]) {
    for (const Row& row : rows) {
        if (strncasecmp(text, row.entry, row.count) == 0) return 1;
    }
    return 0;
}

VANTOREL_FLOOR std::int32_t FloorIsSpecialClip(const char* name) {
    return name == nullptr ? 0 : MatchesRow(name, kSpecial);
}

VANTOREL_FLOOR std::int32_t FloorIsWritableClip(const char* path) {
    if (path == nullptr || path[0] == '\0') return 0;
    char extension[256];
    orvOSSplitPath(path, nullptr, nullptr, nullptr, extension);
    return MatchesRow(extension, kWritable);
}

// The last row matches: every row is compared.
struct SpecialName : bench::StepCase {
    static constexpr const char* kName = "IsSpecialClip(special)";
    const char* name = "::SPECIAL take";
    void Op() { benchmark::DoNotOptimize(IsSpecialClip(name)); }
    void Floor() { benchmark::DoNotOptimize(FloorIsSpecialClip(name)); }
};

// No row matches; each fails at its first character.
struct OrdinaryName : bench::StepCase {
    static constexpr const char* kName = "IsSpecialClip(ordinary)";
    const char* name = "TAKE0001";
    void Op() { benchmark::DoNotOptimize(IsSpecialClip(name)); }
    void Floor() { benchmark::DoNotOptimize(FloorIsSpecialClip(name)); }
};

// The last row matches, after the host has split the path.
struct WritablePath : bench::StepCase {
    static constexpr const char* kName = "IsWritableClip";
    const char* path = "D:\\media\\reel07\\TAKE0001.RTINDEX";
    void Op() { benchmark::DoNotOptimize(IsWritableClip(path)); }
    void Floor() { benchmark::DoNotOptimize(FloorIsWritableClip(path)); }
};

}  // namespace

void bench::RegisterClassificationCases() {
    Register<SpecialName>();
    Register<OrdinaryName>();
    Register<WritablePath>();
}

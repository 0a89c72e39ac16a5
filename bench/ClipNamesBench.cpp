// The fixed eight-character clip-name field: one pass over at most 9 bytes.
#include <cstdint>

#include "BenchCase.h"
#include "ClipFloors.h"
#include "Vantorel.h"

namespace {

using Byte = unsigned char;

bool IsControl(Byte b) { return b >= 1 && b <= 31; }
bool IsBlank(Byte b) { return b == 0 || b == ' '; }

VANTOREL_FLOOR std::int32_t FloorStrcpyClip(char* dest, const char* src) {
    if (dest == nullptr) return -1;
    if (src == nullptr) return -2;
    floors::FitClipName(dest, src);
    return 0;
}

VANTOREL_FLOOR std::int32_t FloorStrcmpClip(const char* first, const char* second) {
    if (first == nullptr) return -1;
    if (second == nullptr) return -2;
    const auto* a = reinterpret_cast<const Byte*>(first);
    const auto* b = reinterpret_cast<const Byte*>(second);
    for (std::uint32_t i = 0; i < CLIP_NAME_LEN; ++i) {
        if (b[i] == 0 || a[i] == 0) {
            const Byte* rest = b[i] == 0 ? a : b;
            for (std::uint32_t j = i; j < CLIP_NAME_LEN; ++j) {
                if (!IsBlank(rest[j])) return b[i] == 0 ? 1 : -11;
            }
            return 0;
        }
        if (a[i] != b[i]) return 1;
    }
    return 0;
}

VANTOREL_FLOOR std::int32_t FloorPadClip(char* buffer, std::int32_t length) {
    if (buffer == nullptr) return -1;
    if (length < 0) return 0;
    auto* p = reinterpret_cast<Byte*>(buffer);
    const auto n = length == 0 ? CLIP_NAME_LEN : static_cast<std::uint32_t>(length);
    if (n > 0 && IsControl(p[0])) p[0] = '?';
    std::uint32_t i = 1;
    while (i < n && !IsControl(p[i])) ++i;
    for (; i < n; ++i) p[i] = ' ';
    p[n] = 0;
    return 0;
}

VANTOREL_FLOOR std::int32_t FloorTermClip(char* buffer, std::int32_t length) {
    if (buffer == nullptr) return -1;
    if (length < 0) return 0;
    auto* p = reinterpret_cast<Byte*>(buffer);
    p[length] = 0;
    for (std::int32_t i = length; i >= 0 && p[i] <= ' '; --i) p[i] = 0;
    return 0;
}

// A control byte among the first eight: every byte is looked at.
struct StrcpyClip : bench::StepCase {
    static constexpr const char* kName = "strcpyClip";
    char field[CLIP_NAME_LEN + 1] = {};
    const char* text = "TAKE\t0001 extra";
    void Op() { benchmark::DoNotOptimize(strcpyClip(field, text)); }
    void Floor() { benchmark::DoNotOptimize(FloorStrcpyClip(field, text)); }
};

// Equal fields, one padded with spaces and one with NULs: all eight bytes.
struct StrcmpClip : bench::StepCase {
    static constexpr const char* kName = "strcmpClip";
    char first[CLIP_NAME_LEN + 1] = "TAKE1   ";
    char second[CLIP_NAME_LEN + 1] = "TAKE1";
    void Op() { benchmark::DoNotOptimize(strcmpClip(first, second)); }
    void Floor() { benchmark::DoNotOptimize(FloorStrcmpClip(first, second)); }
};

// A control byte at 0 and one at 3 that starts the space fill; repeated
// calls see the field as the first call left it.
struct PadClip : bench::StepCase {
    static constexpr const char* kName = "padClip";
    char field[CLIP_NAME_LEN + 1] =
        "\x01"
        "AB\x02"
        "CDEF";
    void Op() {
        field[3] = '\x02';
        benchmark::DoNotOptimize(padClip(field, 0));
    }
    void Floor() {
        field[3] = '\x02';
        benchmark::DoNotOptimize(FloorPadClip(field, 0));
    }
};

// Four trailing spaces to cut, put back before each call.
struct TermClip : bench::StepCase {
    static constexpr const char* kName = "termClip";
    char field[CLIP_NAME_LEN + 1] = "TAKE    ";
    void Op() {
        field[4] = ' ';
        benchmark::DoNotOptimize(termClip(field, CLIP_NAME_LEN));
    }
    void Floor() {
        field[4] = ' ';
        benchmark::DoNotOptimize(FloorTermClip(field, CLIP_NAME_LEN));
    }
};

}  // namespace

void bench::RegisterClipNameCases() {
    Register<StrcpyClip>();
    Register<StrcmpClip>();
    Register<PadClip>();
    Register<TermClip>();
}

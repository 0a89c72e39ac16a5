// SPDX-License-Identifier: Apache-2.0
// The fixed eight-character clip-name field: one pass over at most 9 bytes.
#include "BenchCase.h"
#include "Floors.h"
#include "Vantorel.h"

namespace {

// A control byte among the first eight: every byte is looked at.
struct StrcpyClip : bench::StepCase {
    static constexpr const char* kName = "strcpyClip";
    char field[CLIP_NAME_LEN + 1] = {};
    const char* text = "TAKE\t0001 extra";
    void Op() { benchmark::DoNotOptimize(strcpyClip(field, text)); }
    void Floor() { floors::CopyField(field, text); }
};

// Equal fields, one padded with spaces and one with NULs: all eight bytes.
struct StrcmpClip : bench::StepCase {
    static constexpr const char* kName = "strcmpClip";
    char first[CLIP_NAME_LEN + 1] = "TAKE1   ";
    char second[CLIP_NAME_LEN + 1] = "TAKE1";
    void Op() { benchmark::DoNotOptimize(strcmpClip(first, second)); }
    void Floor() { benchmark::DoNotOptimize(floors::CompareField(first, second)); }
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
        floors::PadField(field);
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
        floors::TrimField(field, CLIP_NAME_LEN);
    }
};

}  // namespace

void bench::RegisterClipNameCases() {
    Register<StrcpyClip>();
    Register<StrcmpClip>();
    Register<PadClip>();
    Register<TermClip>();
}

// SPDX-License-Identifier: Apache-2.0
#include "Timecode.h"

#include <cstring>

namespace vantorel::edl {
namespace {

// "00" to "99": a label's pair of digits one two-byte copy, not a division by
// ten; EdlFormatTimecode 6.5 ns at 29.97 DF where it took 10 (30 fps: 5.9, 7.9).
struct DigitPairs {
    char text[200];
    constexpr DigitPairs() : text() {
        for (int i = 0; i < 100; ++i) {
            text[2 * i] = static_cast<char>('0' + i / 10);
            text[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
    }
};
constexpr DigitPairs kDigitPairs;

// `value` below 100: the ceilings keep the hours to two digits.
void PutTwoDigits(char* out, std::uint32_t value) {
    std::memcpy(out, kDigitPairs.text + 2 * value, 2);
}

// The label of `frame` in one counting, split into its minute and its label
// within that minute. Drop-frame counting skips `kDrop` labels at the start
// of every minute but each tenth, so ten minutes hold 600n - 9 drop frames.
// One instance per counting, its divisors constants, so that each division
// compiles to a multiplication: EdlFormatTimecode takes 15 ns at 29.97 DF
// where seven hardware divisions took 23, and 11.5 at 30 fps where it took 15.
template <std::uint32_t kNominal, std::uint32_t kDrop>
void PutLabel(std::uint32_t frame, char* out) {
    constexpr std::uint32_t kPerMinute = 60 * kNominal;
    std::uint32_t minutes;   // since 00:00:00
    std::uint32_t inMinute;  // labels since the minute began, dropped ones included
    if constexpr (kDrop == 0) {
        minutes = frame / kPerMinute;
        inMinute = frame % kPerMinute;
    } else {
        constexpr std::uint32_t kPerDroppedMinute = kPerMinute - kDrop;
        constexpr std::uint32_t kPerTenMinutes = 10 * kPerMinute - 9 * kDrop;
        // Minute 0 of ten keeps its labels; minute m starts kDrop labels in.
        const std::uint32_t rest = frame % kPerTenMinutes;
        const std::uint32_t minute = rest < kDrop ? 0 : (rest - kDrop) / kPerDroppedMinute;
        minutes = frame / kPerTenMinutes * 10 + minute;
        inMinute = rest - minute * kPerDroppedMinute;
    }
    const std::uint32_t seconds = inMinute / kNominal;
    PutTwoDigits(out, minutes / 60);
    out[2] = ':';
    PutTwoDigits(out + 3, minutes % 60);
    out[5] = ':';
    PutTwoDigits(out + 6, seconds);
    out[8] = kDrop != 0 ? ';' : ':';
    PutTwoDigits(out + 9, inMinute - seconds * kNominal);
}

}  // namespace

std::int32_t FormatTimecode(std::uint32_t frame, const RateInfo& rate, char* out) {
    if (frame > rate.lastFrame) return EDL_TC_CEILING;
    // Each rate's labels per second and labels dropped per minute, as its
    // entry in Rates.cpp gives them.
    switch (rate.rate) {
        case EdlRate::Fps23_976:
        case EdlRate::Fps24:
            PutLabel<24, 0>(frame, out);
            break;
        case EdlRate::Fps25:
            PutLabel<25, 0>(frame, out);
            break;
        case EdlRate::Fps29_97:
        case EdlRate::Fps30:
            PutLabel<30, 0>(frame, out);
            break;
        case EdlRate::Fps29_97DF:
            PutLabel<30, 2>(frame, out);
            break;
        case EdlRate::Fps50:
            PutLabel<50, 0>(frame, out);
            break;
        case EdlRate::Fps59_94:
        case EdlRate::Fps60:
            PutLabel<60, 0>(frame, out);
            break;
        case EdlRate::Fps59_94DF:
            PutLabel<60, 4>(frame, out);
            break;
    }
    return EDL_OK;
}

}  // namespace vantorel::edl

using vantorel::edl::FindRate;
using vantorel::edl::RateInfo;

std::int32_t EdlFormatTimecode(std::uint32_t frame, EdlRate rate, char* out, std::uint32_t size) {
    if (out == nullptr) return EDL_NULL;
    if (size < EDL_TIMECODE_SIZE) return EDL_TOO_SMALL;
    const RateInfo* info = FindRate(rate);
    if (info == nullptr) return EDL_BAD_RATE;
    const std::int32_t status = vantorel::edl::FormatTimecode(frame, *info, out);
    if (status == EDL_OK) out[vantorel::edl::kTimecodeLength] = '\0';
    return status;
}

std::int32_t EdlParseTimecode(const char* text, std::uint64_t length, EdlRate rate,
                              std::uint32_t* frame) {
    if (text == nullptr || frame == nullptr) return EDL_NULL;
    const RateInfo* info = FindRate(rate);
    if (info == nullptr) return EDL_BAD_RATE;
    if (length != vantorel::edl::kTimecodeLength) return EDL_TC_SYNTAX;
    return vantorel::edl::ParseTimecode(text, vantorel::edl::kTimecodeLength, *info, frame);
}

// SPDX-License-Identifier: Apache-2.0
#include "Timecode.h"

#include <cstring>

#include "Fields.h"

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

// "HH:MM:SS", the first eight bytes of a label, checked as one word: two
// colons in their lanes, digits in the six others (a lane below '0'
// borrows into its high bit, one above '9' carries into it or has it set).
// The digits' values are left in their lanes, the colons' lanes 0.
bool ReadHoursMinutesSeconds(const char* text, std::uint64_t* values) {
    constexpr std::uint64_t kColonLanes = 0x0000FF0000FF0000ull;
    constexpr std::uint64_t kZeros = 0x3030303030303030ull;
    std::uint64_t word = 0;
    std::memcpy(&word, text, sizeof word);
    if ((word & kColonLanes) != 0x00003A00003A0000ull) return false;
    const std::uint64_t digits = (word & ~kColonLanes) | (kZeros & kColonLanes);
    *values = digits - kZeros;
    return (((digits + 0x4646464646464646ull) | *values | digits) & 0x8080808080808080ull) == 0;
}

// Each pair of digit lanes of ReadHoursMinutesSeconds as its number, in
// the pair's first lane: no lane exceeds 99, so none carries.
std::uint32_t Lane(std::uint64_t values, unsigned lane) {
    const std::uint64_t pairs = values * 10 + (values >> 8);
    return static_cast<std::uint32_t>(pairs >> (8 * lane)) & 0xFFu;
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

std::int32_t ParseTimecode(const char* text, std::size_t length, const RateInfo& rate,
                           std::uint32_t* frame) {
    if (length != kTimecodeLength) return EDL_TC_SYNTAX;
    // One word for the first eight bytes: a list holds four labels a line.
    const char last = text[8];
    std::uint64_t values = 0;
    if (!ReadHoursMinutesSeconds(text, &values) || !IsDigit(text[9]) || !IsDigit(text[10]) ||
        (last != ':' && last != ';' && last != '.' && last != ',')) {
        return EDL_TC_SYNTAX;
    }
    const std::uint32_t hours = Lane(values, 0);
    const std::uint32_t minutes = Lane(values, 3);
    const std::uint32_t seconds = Lane(values, 6);
    const std::uint32_t frames =
        static_cast<std::uint32_t>(text[9] - '0') * 10 + static_cast<std::uint32_t>(text[10] - '0');
    if (minutes >= 60 || seconds >= 60 || frames >= rate.nominal) return EDL_TC_FIELD;
    const std::uint32_t drop = rate.dropPerMinute;
    if (drop != 0 && seconds == 0 && frames < drop && minutes % 10 != 0) {
        return EDL_TC_DROP_LABEL;
    }
    const std::uint32_t totalMinutes = hours * 60 + minutes;
    const std::uint32_t value = (totalMinutes * 60 + seconds) * rate.nominal + frames -
                                drop * (totalMinutes - totalMinutes / 10);
    if (value > rate.lastFrame) return EDL_TC_CEILING;
    *frame = value;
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

// SPDX-License-Identifier: Apache-2.0
#include "Timecode.h"

#include <cstring>

namespace vantorel::edl {
namespace {

void PutTwoDigits(char* out, std::uint32_t value) {
    out[0] = static_cast<char>('0' + value / 10);
    out[1] = static_cast<char>('0' + value % 10);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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

}  // namespace

// Drop-frame counting skips `drop` labels at the start of every minute but
// each tenth, so ten minutes hold 600n - 9 drop frames. The frame number is
// turned into the label it would have without skipping, then split.
std::int32_t FormatTimecode(std::uint32_t frame, const RateInfo& rate, char* out) {
    if (frame > rate.lastFrame) return EDL_TC_CEILING;
    const std::uint32_t n = rate.nominal;
    const std::uint32_t drop = rate.dropPerMinute;
    std::uint32_t label = frame;
    if (drop != 0) {
        const std::uint32_t perTenMinutes = 600 * n - 9 * drop;
        const std::uint32_t perDroppedMinute = 60 * n - drop;
        const std::uint32_t tens = frame / perTenMinutes;
        const std::uint32_t rest = frame % perTenMinutes;
        label += 9 * drop * tens;
        if (rest >= drop) label += drop * ((rest - drop) / perDroppedMinute);
    }
    const std::uint32_t perHour = 3600 * n;
    PutTwoDigits(out, label / perHour);
    out[2] = ':';
    PutTwoDigits(out + 3, label % perHour / (60 * n));
    out[5] = ':';
    PutTwoDigits(out + 6, label % (60 * n) / n);
    out[8] = drop != 0 ? ';' : ':';
    PutTwoDigits(out + 9, label % n);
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

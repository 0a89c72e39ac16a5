// SPDX-License-Identifier: Apache-2.0
// Frame numbers to SMPTE labels and back, at a rate already looked up.
#ifndef VANTOREL_EDL_TIMECODE_H
#define VANTOREL_EDL_TIMECODE_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Fields.h"
#include "Rates.h"

namespace vantorel::edl {

// Length of a label without its NUL: "HH:MM:SS:FF".
constexpr std::size_t kTimecodeLength = 11;

// Writes the 11 characters of frame's label (no NUL): EDL_OK, or
// EDL_TC_CEILING past the rate's ceiling, with nothing written.
std::int32_t FormatTimecode(std::uint32_t frame, const RateInfo& rate, char* out);

namespace timecode_detail {

// "HH:MM:SS", the first eight bytes of a label, checked as one word: two
// colons in their lanes, digits in the six others (a lane below '0'
// borrows into its high bit, one above '9' carries into it or has it set).
// The digits' values are left in their lanes, the colons' lanes 0.
inline bool ReadHoursMinutesSeconds(const char* text, std::uint64_t* values) {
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
inline std::uint32_t Lane(std::uint64_t values, unsigned lane) {
    const std::uint64_t pairs = values * 10 + (values >> 8);
    return static_cast<std::uint32_t>(pairs >> (8 * lane)) & 0xFFu;
}

}  // namespace timecode_detail

// Reads `length` bytes as one label; the statuses of EdlParseTimecode.
// Inline, as an event line has four: 2.0% fewer instructions a read (EdlRead
// 2-4% faster with LineCursor::Next and ScratchText::Append inline).
inline std::int32_t ParseTimecode(const char* text, std::size_t length, const RateInfo& rate,
                                  std::uint32_t* frame) {
    if (length != kTimecodeLength) return EDL_TC_SYNTAX;
    // One word for the first eight bytes: a list holds four labels a line.
    const char last = text[8];
    std::uint64_t values = 0;
    if (!timecode_detail::ReadHoursMinutesSeconds(text, &values) || !IsDigit(text[9]) ||
        !IsDigit(text[10]) || (last != ':' && last != ';' && last != '.' && last != ',')) {
        return EDL_TC_SYNTAX;
    }
    const std::uint32_t hours = timecode_detail::Lane(values, 0);
    const std::uint32_t minutes = timecode_detail::Lane(values, 3);
    const std::uint32_t seconds = timecode_detail::Lane(values, 6);
    const std::uint32_t frames =
        static_cast<std::uint32_t>(text[9] - '0') * 10 + static_cast<std::uint32_t>(text[10] - '0');
    if (minutes >= 60 || seconds >= 60 || frames >= rate.nominal) return EDL_TC_FIELD;
    const std::uint32_t totalMinutes = hours * 60 + minutes;
    std::uint32_t value = (totalMinutes * 60 + seconds) * rate.nominal + frames;
    // Non-drop counting, most lists', skips the drop-frame steps altogether.
    if (const std::uint32_t drop = rate.dropPerMinute; drop != 0) {
        if (seconds == 0 && frames < drop && minutes % 10 != 0) return EDL_TC_DROP_LABEL;
        value -= drop * (totalMinutes - totalMinutes / 10);
    }
    if (value > rate.lastFrame) return EDL_TC_CEILING;
    *frame = value;
    return EDL_OK;
}

}  // namespace vantorel::edl

#endif

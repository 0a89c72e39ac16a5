// SPDX-License-Identifier: Apache-2.0
// Frame numbers to SMPTE labels and back, at a rate already looked up.
#ifndef VANTOREL_EDL_TIMECODE_H
#define VANTOREL_EDL_TIMECODE_H

#include <cstddef>
#include <cstdint>

#include "Rates.h"

namespace vantorel::edl {

// Length of a label without its NUL: "HH:MM:SS:FF".
constexpr std::size_t kTimecodeLength = 11;

// Writes the 11 characters of frame's label (no NUL): EDL_OK, or
// EDL_TC_CEILING past the rate's ceiling, with nothing written.
std::int32_t FormatTimecode(std::uint32_t frame, const RateInfo& rate, char* out);

// Reads `length` bytes as one label; the statuses of EdlParseTimecode.
std::int32_t ParseTimecode(const char* text, std::size_t length, const RateInfo& rate,
                           std::uint32_t* frame);

}  // namespace vantorel::edl

#endif

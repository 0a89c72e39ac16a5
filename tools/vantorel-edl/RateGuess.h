// SPDX-License-Identifier: Apache-2.0
// The rate to suggest when the timecodes of a list cannot be at the one
// it was read at (frames of 25 and more at 25, say).
#ifndef VANTOREL_EDL_TOOL_RATEGUESS_H
#define VANTOREL_EDL_TOOL_RATEGUESS_H

#include <cstdint>

#include "VantorelEdl.h"

/// The lowest rate of more frames a second than `rate` at which the list
/// in text[0, length) has no refused timecode, in *better; false when
/// there is none. It reads the list once for each rate it tries.
bool RateThatReads(const char* text, std::uint64_t length, EdlRate rate, EdlRate* better);

#endif

// SPDX-License-Identifier: Apache-2.0
// The rate to suggest when the timecodes of a list cannot be at the one
// it was read at (frames of 25 and more at 25, say).
#ifndef VANTOREL_TOOL_RATEGUESS_H
#define VANTOREL_TOOL_RATEGUESS_H

#include <cstdint>
#include <string>

#include "VantorelEdl.h"

/// The rates of the lowest count of labels a second above that of `rate`
/// at which the list in text[0, length) has no refused timecode ("59.94 or
/// 60"), in *names; false when there are none. It reads the list once for
/// each count it tries.
bool RatesThatRead(const char* text, std::uint64_t length, EdlRate rate, std::string* names);

#endif

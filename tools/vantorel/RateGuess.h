// SPDX-License-Identifier: Apache-2.0
// The rate to suggest when the timecodes of a list cannot be at the one
// it was read at (frames of 25 and more at 25, say).
#ifndef VANTOREL_TOOL_RATEGUESS_H
#define VANTOREL_TOOL_RATEGUESS_H

#include <cstdint>
#include <string>
#include <string_view>

#include "VantorelEdl.h"

/// The rates of the lowest count of labels a second above that of `rate`
/// at which the list in text[0, length) has no refused timecode ("59.94 or
/// 60"), in *names; false when there are none. It reads the list once for
/// each count it tries.
bool RatesThatRead(const char* text, std::uint64_t length, EdlRate rate, std::string* names);

/// Whether a list read without --fps says it is drop frame: an FCM line
/// "FCM: DROP FRAME", or else timecodes labelled with ';' on event lines.
/// true with *from set to what said so, for the summary ("FCM: DROP FRAME
/// on line 2", "';' labels in 3 of 4 events").
bool ListSaysDropFrame(std::string_view text, std::string* from);

#endif

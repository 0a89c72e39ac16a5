// SPDX-License-Identifier: Apache-2.0
// Rates as the tool names them to a person.
#ifndef VANTOREL_TOOL_RATETEXT_H
#define VANTOREL_TOOL_RATETEXT_H

#include <string>

#include "VantorelEdl.h"

/// true for the drop-frame countings of 29.97 and 59.94.
bool IsDropFrame(EdlRate rate);

/// The labels a timecode counts a second: 24 at 23.976, 30 at 29.97.
unsigned LabelsPerSecond(EdlRate rate);

/// The rate alone, its counting left out: "29.97" for 29.97 DF.
std::string RateOnly(EdlRate rate);

#endif

// SPDX-License-Identifier: Apache-2.0
// The ten rates as the timecode code and the list code need them.
#ifndef VANTOREL_EDL_RATES_H
#define VANTOREL_EDL_RATES_H

#include <cstdint>

#include "VantorelEdl.h"

namespace vantorel::edl {

struct RateInfo {
    EdlRate rate;
    const char* name;
    std::uint32_t nominal;        // frame labels per second: 24, 25, 30, 50 or 60
    std::uint32_t dropPerMinute;  // labels skipped per dropped minute; 0 for non-drop
    std::uint32_t lastFrame;      // the frame ceiling of timecode at this rate
};

// The rate's entry, or null when the value is not an EdlRate.
const RateInfo* FindRate(EdlRate rate);

// The rate counted drop-frame (drop true) or non-drop; the rate itself when
// it has no such twin, as at 24 or 25.
EdlRate CountingOf(EdlRate rate, bool drop);

// True when the rate has a drop-frame twin (29.97 and 59.94).
bool HasDropFrameTwin(EdlRate rate);

}  // namespace vantorel::edl

#endif

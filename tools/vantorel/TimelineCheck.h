// SPDX-License-Identifier: Apache-2.0
// What the record times of a list show, for check: events that overlap on
// a track, record times that go back, transitions longer than the event
// or the one before it, and the gaps between events.
#ifndef VANTOREL_TOOL_TIMELINECHECK_H
#define VANTOREL_TOOL_TIMELINECHECK_H

#include <cstdint>

#include "DiagnosticReport.h"
#include "VantorelEdl.h"

/// What the check saw, for its summary line.
struct Timeline {
    std::uint64_t events = 0;
    std::uint64_t warnings = 0;  ///< warnings found, printed or not
    std::uint32_t firstIn = 0;   ///< the earliest record in
    std::uint32_t lastOut = 0;   ///< the latest record out
    EdlRate lastOutRate{};       ///< the counting of its event
    bool dropFrame = false;      ///< some events are counted drop frame
    bool nonDrop = false;        ///< some are not
};

/// Checks the chain from `first`, its first event counted at `rate`, and
/// gives each finding to `report`, a warning or an info line (a gap).
Timeline CheckTimeline(const CClip* first, EdlRate rate, DiagnosticReport* report);

#endif

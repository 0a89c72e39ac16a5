// SPDX-License-Identifier: Apache-2.0
// The events a command keeps of a list read: a record range, reels, names
// and event numbers (--from-tc, --to-tc, --reel, --name, --only-events).
// One step, from the chain read to the chain selected, that any command
// may apply before it prints or writes.
#ifndef VANTOREL_TOOL_EVENTSELECTION_H
#define VANTOREL_TOOL_EVENTSELECTION_H

#include <cstdint>
#include <string>
#include <vector>

#include "DiagnosticReport.h"
#include "NamePattern.h"

struct InputList;

/// A transition that the record range cuts through.
constexpr DiagnosticKind kTransitionCutKind = kTimelineKinds + 20;

struct EventNumberRange {
    std::uint32_t first;
    std::uint32_t last;  ///< first for a single number
};

struct EventSelection {
    std::string fromTc;  ///< the first record frame kept, as given; empty: the list's start
    std::string toTc;    ///< the record frame the range ends before; empty: the list's end
    std::vector<NamePattern> reels;         ///< any of them; none: every reel
    std::vector<NamePattern> names;         ///< any of them; none: every name
    std::vector<EventNumberRange> numbers;  ///< any of them; none: every event

    /// true when any option selects.
    bool Selects() const {
        return !fromTc.empty() || !toTc.empty() || !reels.empty() || !names.empty() ||
               !numbers.empty();
    }
};

/// true for the options of the selection that take a value.
bool IsSelectionOption(const std::string& name);

/// Adds what the option `name` (IsSelectionOption) with `value` selects.
/// false with *error set to one line for a person when it cannot be read.
bool AddSelectionOption(const std::string& name, const std::string& value,
                        EventSelection* selection, std::string* error);

/// Keeps in list->chain the events that the selection keeps, and moves the
/// others to list->droppedClips; events the record range cuts are cut to it, their source
/// times moved with their record times at the clip's speed. A transition
/// cut in half is warned of to `report`. The clip count and the rate of the
/// first clip follow, and *clipLines (one entry per clip, or empty) keeps
/// the entries of the clips kept. false with *error set when a timecode
/// does not read at the list's rate.
bool SelectEvents(const EventSelection& selection, InputList* list,
                  std::vector<std::uint32_t>* clipLines, DiagnosticReport* report,
                  std::string* error);

#endif

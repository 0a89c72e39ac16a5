// SPDX-License-Identifier: Apache-2.0
// Reels that a narrow reel column gives alike (--reel-width).
#ifndef VANTOREL_TOOL_REELCOLLISIONS_H
#define VANTOREL_TOOL_REELCOLLISIONS_H

#include <cstdint>

#include "DiagnosticReport.h"
#include "VantorelEdl.h"

/// Gives `report` one warning for each reel of the chain from `first` whose
/// first `width` bytes, all the column holds, are those of another reel met
/// before it: the written list tells the two apart only by their notes.
/// Each distinct reel is looked at once: memory goes with the reels, not
/// the clips.
void WarnOfReelCollisions(const CClip* first, std::uint64_t width, DiagnosticReport* report);

#endif

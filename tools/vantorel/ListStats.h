// SPDX-License-Identifier: Apache-2.0
// The counts of a list, for stats: events, clips, transitions by kind,
// speed effects, reels, media, tracks, durations and gaps.
#ifndef VANTOREL_TOOL_LISTSTATS_H
#define VANTOREL_TOOL_LISTSTATS_H

#include <cstdint>
#include <map>
#include <string>

#include "VantorelEdl.h"

struct InputList;

struct ListStats {
    std::uint64_t events = 0;
    std::uint64_t clips = 0;
    std::uint64_t transitions = 0;                      ///< clips with a transition
    std::map<std::string, std::uint64_t> byTransition;  ///< by field: D, W012, K...
    std::uint64_t speedEffects = 0;                     ///< clips with a speed (SpeedOf)
    std::uint64_t freezeFrames = 0;                     ///< of them, speed 0
    std::uint64_t reverse = 0;                          ///< of them, a negative speed
    std::uint64_t reels = 0;                            ///< distinct reels
    std::uint64_t mediaFiles = 0;                       ///< distinct files or URLs of media notes
    bool video = false;                                 ///< some clip has video
    std::uint32_t audioTracks = 0;                      ///< bit n-1 for audio track n played on
    std::uint32_t firstIn = 0;                          ///< the earliest record in
    std::uint32_t lastOut = 0;                          ///< the latest record out
    std::uint32_t videoTracks = 0;  ///< video tracks of the input (InputList::videoTracks)
    std::uint64_t usedFrames = 0;   ///< record frames some clip covers
    std::uint64_t gaps = 0;         ///< spans between them that none covers
    std::uint64_t gapFrames = 0;    ///< their frames

    /// The counts of the list's chain, in one walk and a sort of its clips'
    /// record ranges.
    static ListStats Of(const InputList& list);
};

#endif

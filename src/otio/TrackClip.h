// SPDX-License-Identifier: Apache-2.0
// One clip of a track as the reader has read it, before a CClip is made of
// it: its times at the timeline's rate, and the JSON it came from.
#ifndef VANTOREL_OTIO_TRACKCLIP_H
#define VANTOREL_OTIO_TRACKCLIP_H

#include <cstdint>

#include "JsonTree.h"

namespace vantorel::otio {

// A clip of the chain that the file has no item for, but that a CMX 3600
// list has a line for: the outgoing side of a dissolve or wipe (the clip
// before it, or black after a gap or at the track's start), and black as
// the incoming side of one into a gap or at the track's end.
// OutgoingGiven: an outgoing side the transition's metadata.vantorel.outgoing
// describes (a line of another source than the clip before it).
enum class Standin : std::uint8_t { None, Outgoing, OutgoingBlack, OutgoingGiven, IncomingBlack };

struct TrackClip {
    std::int64_t recordIn;
    std::int64_t duration;
    std::int64_t sourceIn;
    const JsonNode* node;
    const JsonNode* reel;        // a string, or null
    const JsonNode* transition;  // the Transition.1 before it, or null
    std::uint32_t effectKind;
    std::int64_t effectLength;
    std::int64_t inOffset;         // the transition's, by which the clip starts earlier
    std::int64_t advance;          // the track time it takes (its source_range's duration)
    bool codeFromMetadata;         // metadata.cmx_3600.transition gave the kind ("Wnnn", "D")
    bool durationHeld;             // metadata.cmx_3600.transition_duration is its length
    const JsonNode* outgoingName;  // the name of the item before the transition, or null
    bool effectFromMetadata;       // kind and name came from metadata.vantorel
    const JsonNode* effectName;    // metadata.vantorel.effect_name, or null
    bool noOutgoing;  // metadata.vantorel.outgoing false: a one-line event's transition
    const JsonNode* outgoingGiven;  // metadata.vantorel.outgoing as an object, or null
    Standin standin;                // node is then null
    const JsonNode* sideOf;         // a stand-in: the Transition.1 it is a side of
    bool skipped;
    bool placed;           // metadata.vantorel.place gave its place in the chain
    std::uint32_t place;   // that place
    bool copy;             // metadata.vantorel.copy_of gave the place of the clip it copies
    std::uint32_t copyOf;  // that place
    bool pastCeiling;      // its source_range ends past TC_MAX_FRAME, and no source_out is given
};

}  // namespace vantorel::otio

#endif

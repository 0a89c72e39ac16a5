// SPDX-License-Identifier: Apache-2.0
// One clip of a track as the reader has read it, before a CClip is made of
// it: its times at the timeline's rate, and the JSON it came from.
#ifndef VANTOREL_OTIO_TRACKCLIP_H
#define VANTOREL_OTIO_TRACKCLIP_H

#include <cstdint>

#include "JsonTree.h"

namespace vantorel::otio {

struct TrackClip {
    std::int64_t recordIn;
    std::int64_t duration;
    std::int64_t sourceIn;
    const JsonNode* node;
    const JsonNode* reel;        // a string, or null
    const JsonNode* transition;  // the Transition.1 before it, or null
    std::uint32_t effectKind;
    std::int64_t effectLength;
    std::int64_t inOffset;       // the transition's, by which the clip starts earlier
    std::int64_t advance;        // the track time it takes (its source_range's duration)
    bool wipeFromMetadata;       // the kind came from metadata.cmx_3600.transition
    bool effectFromMetadata;     // kind and name came from metadata.vantorel
    const JsonNode* effectName;  // metadata.vantorel.effect_name, or null
    bool skipped;
    bool placed;           // metadata.vantorel.place gave its place in the chain
    std::uint32_t place;   // that place
    bool copy;             // metadata.vantorel.copy_of gave the place of the clip it copies
    std::uint32_t copyOf;  // that place
};

}  // namespace vantorel::otio

#endif

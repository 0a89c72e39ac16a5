// SPDX-License-Identifier: Apache-2.0
// What a clip read from a file keeps in its comment beside its note lines:
// the members of the clip, and of the transition before it, that neither
// its fields nor its notes hold and that are not what the writer gives
// anyway, as one line of JSON (see KeptJson.h).
#ifndef VANTOREL_OTIO_CLIPKEEPING_H
#define VANTOREL_OTIO_CLIPKEEPING_H

#include <cstddef>

#include "Arena.h"
#include "CmxNotes.h"
#include "JsonTree.h"
#include "TrackClip.h"
#include "Vantorel.h"

namespace vantorel::otio {

// The members the writer puts in places of their own, in its order (the
// others it writes first); null-ended.
extern const char* const kClipPlaced[];
extern const char* const kTransitionPlaced[];
// The fields of metadata.vantorel that a clip holds in numbers of its own,
// as the writer gives them where the rest does not say them; null-ended.
extern const char* const kClipNumbers[];

// metadata.vantorel.place: a clip's place in the chain, where the writer
// put clips on several tracks.
extern const char kPlace[];
// metadata.vantorel.copy_of of an audio track's copy: the place of the
// clip it stands for, where the writer gave places.
extern const char kCopyOf[];
// metadata.vantorel.timeline_start of a chain's first clip: the frame the
// timeline starts at, where that is before the clip (a leading gap). Kept
// JSON, not a field the clip holds.
extern const char kTimelineStart[];

// A field of metadata.vantorel the clip holds as a number (kClipNumbers,
// kPlace, kCopyOf).
bool IsClipNumber(const JsonNode& field);
// metadata.vantorel.event: an event number's digits as a list writes
// them, 1 to 15 of a value up to EDL_EVENT_NUMBER_MAX; into *aux as the
// list reader packs it.
bool EventDigits(const JsonNode& field, std::uint32_t* aux);
// A string without a NUL, which a clip text can hold.
bool IsPlainText(const JsonNode& field);
// Whether the clip's name is the one the reader gives a clip after its
// reel (the reel's first eight characters), so that no file need say it.
bool ClipNameIsReels(const CClip& clip);

// The stack RapidJSON's writer needs for kept JSON, taken once for a read.
class KeptWriterStack {
public:
    // False when the arena refuses the block.
    bool Reserve(Arena* arena);
    ReservedAllocator* allocator() { return &allocator_; }

private:
    ReservedAllocator allocator_;
    bool reserved_ = false;
};

// Into *kept the JSON a clip keeps, NUL-ended, in the arena (null when it
// keeps nothing): what of the clip and of the transition before it is
// neither held by its fields nor by its note lines (`notes`), with `fps`
// the timeline's rate. `start`, when not null: kept as its
// metadata.vantorel.timeline_start. False when a block is refused.
bool KeptJsonOf(const TrackClip& item, double fps, const HeldNotes& notes,
                const std::int64_t* start, Arena* arena, ReservedAllocator* stack,
                const char** kept);

}  // namespace vantorel::otio

#endif

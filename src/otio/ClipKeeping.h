// SPDX-License-Identifier: Apache-2.0
// What a clip read from a file keeps in its comment: the members of the
// clip, and of the transition before it, that its fields do not hold and
// that are not what the writer gives anyway, as one line of JSON (see
// KeptJson.h); or, keeping nothing, the comment the writer put in
// metadata.vantorel.comment.
#ifndef VANTOREL_OTIO_CLIPKEEPING_H
#define VANTOREL_OTIO_CLIPKEEPING_H

#include <cstddef>

#include "Arena.h"
#include "JsonTree.h"
#include "TrackClip.h"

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
// A string without a NUL, which a clip text can hold.
bool IsPlainText(const JsonNode& field);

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

// Whether `effects` is one speed effect as the writer gives it for an M2
// note of a plain comment (SpeedEffect.h), its time_scalar into *scalar.
bool IsSpeedForm(const JsonNode* effects, double* scalar);

// Into *comment the clip's comment, NUL-ended (in the arena, or in the
// file's tree): its kept JSON with `fps` the timeline's rate, or the
// writer's metadata.vantorel.comment when it keeps nothing else, or null.
// `ownSpeed`: the clip's effects are the writer's speed effect of that
// comment, not kept. `start`, when not null: kept as its
// metadata.vantorel.timeline_start. False when a block is refused.
bool CommentOf(const TrackClip& item, double fps, bool ownSpeed, const std::int64_t* start,
               Arena* arena, ReservedAllocator* stack, const char** comment);

}  // namespace vantorel::otio

#endif

// SPDX-License-Identifier: Apache-2.0
// A clip cut to a span of record frames, its source times with it.
#ifndef VANTOREL_TOOL_CLIPTRIM_H
#define VANTOREL_TOOL_CLIPTRIM_H

#include <cstdint>
#include <string>

#include "VantorelEdl.h"

/// The record frames kept: from up to, not including, to.
struct RecordRange {
    std::uint32_t from;
    std::uint32_t to;
};

/// Cuts the clip's record range to `range` (a range outside it leaves it
/// empty at the nearer edge), its source times moved with it: the source
/// frame played at the record in moves with the record in, the one played
/// at the record out with the record out, at the clip's speed at `rate`
/// (SpeedOf; backwards for a reverse, or a source out before the source
/// in). The timecode of its first M2 line, where it named the source in,
/// follows the source in.
void TrimClip(CClip* clip, const RecordRange& range, EdlRate rate);

/// SetComment, std::bad_alloc when the block is refused.
void SetClipComment(CClip* clip, const std::string& comment);

#endif

// SPDX-License-Identifier: Apache-2.0
// M2 lines: a motion effect's speed in frames per second.
#ifndef VANTOREL_EDL_MOTION_H
#define VANTOREL_EDL_MOTION_H

#include <cstddef>
#include <cstdint>

namespace vantorel::edl {

// The speed of an M2 line ("M2  reel  speed  timecode") in thousandths of
// a frame per second: false for any other line, or a speed that is not a
// signed decimal number within 32 bits.
bool ReadMotionSpeed(const char* line, std::size_t length, std::int32_t* milliFps);

// The freeze-frame note OpenTimelineIO's CMX 3600 adapter writes instead of
// an M2 line ("* * FREEZE FRAME", or "* FREEZE FRAME"): a speed of 0.
bool IsFreezeNote(const char* line, std::size_t length);

}  // namespace vantorel::edl

#endif

// SPDX-License-Identifier: Apache-2.0
// Which two clips make one two-line event. The reader pairs lines and the
// writer groups clips by this one rule, so a list written and read again
// pairs alike.
#ifndef VANTOREL_EDL_EVENTPAIRS_H
#define VANTOREL_EDL_EVENTPAIRS_H

#include "VantorelEdl.h"

namespace vantorel::edl {

inline bool HasEventNumber(const CClip& clip) { return EdlEventNumberWidth(clip.dwClipAux) != 0; }

// True when `clip`, coming right after `previous`, is the incoming line of
// previous's event: previous is not itself an incoming line, clip has a
// transition, and either both carry the same event number, or neither has
// one and previous has an empty range.
inline bool IsIncomingLine(const CClip& previous, bool previousIsIncoming, const CClip& clip) {
    if (previousIsIncoming || clip.dwEffectLen == 0) return false;
    const bool numbered = HasEventNumber(previous);
    if (numbered != HasEventNumber(clip)) return false;
    if (!numbered) return previous.dwDur == 0;
    return EdlEventNumberValue(previous.dwClipAux) == EdlEventNumberValue(clip.dwClipAux);
}

}  // namespace vantorel::edl

#endif

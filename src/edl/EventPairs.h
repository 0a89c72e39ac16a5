// SPDX-License-Identifier: Apache-2.0
// Which two clips make one two-line transition event. The reader pairs
// lines and the writer groups clips by this one rule, so a list written
// and read again pairs alike.
#ifndef VANTOREL_EDL_EVENTPAIRS_H
#define VANTOREL_EDL_EVENTPAIRS_H

#include "VantorelEdl.h"

namespace vantorel::edl {

// True when `clip`, coming right after `previous`, is the incoming line of
// previous's event: previous has an empty range and is not itself an
// incoming line, and clip has a transition.
inline bool IsIncomingLine(const CClip& previous, bool previousIsIncoming, const CClip& clip) {
    return !previousIsIncoming && previous.dwDur == 0 && clip.dwEffectLen != 0;
}

}  // namespace vantorel::edl

#endif

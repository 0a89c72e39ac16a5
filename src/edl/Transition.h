// SPDX-License-Identifier: Apache-2.0
// The transition field of an event line and the effect of a clip: C no
// effect, D kind 0, Wnnn kind nnn, K kind EDL_KEY_KIND named "Key".
#ifndef VANTOREL_EDL_TRANSITION_H
#define VANTOREL_EDL_TRANSITION_H

#include <cstdint>

#include "Fields.h"
#include "VantorelEdl.h"

namespace vantorel::edl {

struct Transition {
    bool cut;            // C: no length follows, no effect is set
    std::uint32_t kind;  // the effect kind otherwise
};

// False when the field is not C, D, K or W001 to W999 (one to three digits).
bool ReadTransitionField(const Field& field, Transition* transition);

// Gives the clip the transition of `length` frames; a cut, or a length of
// 0, leaves the clip without an effect.
void ApplyTransition(CClip& clip, const Transition& transition, std::uint32_t length);

// The field for the clip's effect, with a NUL, into out (EDL_TRANSITION_SIZE
// bytes): false for an effect no field gives.
bool WriteTransitionField(const CClip& clip, char* out);

}  // namespace vantorel::edl

#endif

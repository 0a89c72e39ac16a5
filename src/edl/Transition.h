// SPDX-License-Identifier: Apache-2.0
// The transition field of an event line and the effect of a clip: C no
// effect, D kind 0, Wnnn kind nnn, K, K B and K O the key kinds, each key
// set with its name.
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

// True for the keys: kept at any length, 0 included, as a key need not fade.
inline bool IsKeyKind(std::uint32_t kind) {
    return kind == EDL_KEY_KIND || kind == EDL_KEY_BACKGROUND_KIND || kind == EDL_KEY_OUT_KIND;
}
// True for K B and K O, whose length may be left out.
inline bool IsKeyEdge(std::uint32_t kind) {
    return kind == EDL_KEY_BACKGROUND_KIND || kind == EDL_KEY_OUT_KIND;
}

// Reads the transition from fields[0] and, for "K B" and "K O", fields[1]:
// the fields it took, or 0 when they are not C, D, K, K B, KB, K O, KO or
// W001 to W999 (one to three digits).
std::size_t ReadTransitionField(const Field* fields, std::size_t count, Transition* transition);

// Gives the clip the transition of `length` frames; a cut, or a length of
// 0 but for a key, leaves the clip without an effect.
void ApplyTransition(CClip& clip, const Transition& transition, std::uint32_t length);

// The field for the clip's effect, with a NUL, into out (EDL_TRANSITION_SIZE
// bytes): false for an effect no field gives.
bool WriteTransitionField(const CClip& clip, char* out);

}  // namespace vantorel::edl

#endif

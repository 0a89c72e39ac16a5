// SPDX-License-Identifier: Apache-2.0
#include "EventPairs.h"
#include "VantorelEdl.h"

void EdlDeleteChain(CClip* first) {
    while (first != nullptr) {
        CClip* next = first->pNext;
        delete first;
        first = next;
    }
}

// The walk starts each event on a clip that no earlier clip paired.
const CClip* EdlEventLast(const CClip* clip) {
    if (clip == nullptr) return nullptr;
    const CClip* next = clip->pNext;
    if (next != nullptr && vantorel::edl::IsIncomingLine(*clip, false, *next)) return next;
    return clip;
}

// SPDX-License-Identifier: Apache-2.0
// Clips linked anew into a chain, in the order they are appended.
#ifndef VANTOREL_TOOL_CLIPRUN_H
#define VANTOREL_TOOL_CLIPRUN_H

#include "Vantorel.h"

struct ClipRun {
    CClip* head = nullptr;
    CClip* tail = nullptr;

    /// Links `clip` after the tail; its own links are replaced.
    void Append(CClip* clip) {
        clip->pPrev = tail;
        clip->pNext = nullptr;
        (tail != nullptr ? tail->pNext : head) = clip;
        tail = clip;
    }
};

#endif

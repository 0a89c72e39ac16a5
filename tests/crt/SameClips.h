// SPDX-License-Identifier: Apache-2.0
// "The same clips", on the C run-time alone: two chains holding, clip by
// clip, everything but their linkage, each linked both ways.
#ifndef VANTOREL_TESTS_CRT_SAMECLIPS_H
#define VANTOREL_TESTS_CRT_SAMECLIPS_H

#include <cstdint>
#include <cstring>

#include "Vantorel.h"

inline bool SameText(const char* a, const char* b) {
    return a == nullptr ? b == nullptr : b != nullptr && std::strcmp(a, b) == 0;
}

// Everything a clip holds but its linkage.
inline bool SameClip(const CClip& a, const CClip& b) {
    return a.dwIn == b.dwIn && a.dwDur == b.dwDur && a.dwEffectType == b.dwEffectType &&
           a.dwEffectLen == b.dwEffectLen && std::strcmp(a.szEffectName, b.szEffectName) == 0 &&
           a.dwClipIn == b.dwClipIn && a.dwClipOut == b.dwClipOut &&
           a.dwClipStart == b.dwClipStart && a.dwClipEnd == b.dwClipEnd &&
           a.dwClipAux == b.dwClipAux && a.dwReserved == b.dwReserved &&
           a.dwVidChan == b.dwVidChan && a.dwAudChan == b.dwAudChan && a.dwInfChan == b.dwInfChan &&
           SameText(a.pszClipName, b.pszClipName) && SameText(a.pszName, b.pszName) &&
           SameText(a.pszReel, b.pszReel) && SameText(a.pszComment, b.pszComment) &&
           a.llCreationTime == b.llCreationTime && a.pUserData == b.pUserData &&
           a.dwChannel == b.dwChannel && a.dwSelect == b.dwSelect && a.pParent == b.pParent;
}

// The two chains hold the same clips, in order, each linked both ways.
inline bool SameClips(const CClip* a, const CClip* b) {
    const CClip* previousA = nullptr;
    const CClip* previousB = nullptr;
    for (; a != nullptr && b != nullptr; a = a->pNext, b = b->pNext) {
        if (a->pPrev != previousA || b->pPrev != previousB || !SameClip(*a, *b)) return false;
        previousA = a;
        previousB = b;
    }
    return a == nullptr && b == nullptr;
}

inline std::uint32_t ChainLength(const CClip* first) {
    std::uint32_t clips = 0;
    for (const CClip* c = first; c != nullptr; c = c->pNext) ++clips;
    return clips;
}

#endif

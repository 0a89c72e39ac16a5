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

// Whether comment `b` is `a` as a list writer gives it back: each line as
// it was, or as a note ("* " before it), as a line of no CMX 3600 kind is.
inline bool SameCommentAsWritten(const char* a, const char* b) {
    if (a == nullptr || b == nullptr) return a == b;
    while (true) {
        const char* aEnd = std::strchr(a, '\n');
        const char* bEnd = std::strchr(b, '\n');
        const std::size_t aLength =
            aEnd != nullptr ? static_cast<std::size_t>(aEnd - a) : std::strlen(a);
        const std::size_t bLength =
            bEnd != nullptr ? static_cast<std::size_t>(bEnd - b) : std::strlen(b);
        const bool same = aLength == bLength && std::memcmp(a, b, aLength) == 0;
        const bool noted = bLength == aLength + 2 && std::memcmp(b, "* ", 2) == 0 &&
                           std::memcmp(b + 2, a, aLength) == 0;
        if (!same && !noted) return false;
        if ((aEnd == nullptr) != (bEnd == nullptr)) return false;
        if (aEnd == nullptr) return true;
        a = aEnd + 1;
        b = bEnd + 1;
    }
}

// Everything a clip holds but its linkage; `asWritten`: the comment as a
// list writer gives it back (SameCommentAsWritten).
inline bool SameClip(const CClip& a, const CClip& b, bool asWritten = false) {
    return a.dwIn == b.dwIn && a.dwDur == b.dwDur && a.dwEffectType == b.dwEffectType &&
           a.dwEffectLen == b.dwEffectLen && std::strcmp(a.szEffectName, b.szEffectName) == 0 &&
           a.dwClipIn == b.dwClipIn && a.dwClipOut == b.dwClipOut &&
           a.dwClipStart == b.dwClipStart && a.dwClipEnd == b.dwClipEnd &&
           a.dwClipAux == b.dwClipAux && a.dwReserved == b.dwReserved &&
           a.dwVidChan == b.dwVidChan && a.dwAudChan == b.dwAudChan && a.dwInfChan == b.dwInfChan &&
           SameText(a.pszClipName, b.pszClipName) && SameText(a.pszName, b.pszName) &&
           SameText(a.pszReel, b.pszReel) &&
           (asWritten ? SameCommentAsWritten(a.pszComment, b.pszComment)
                      : SameText(a.pszComment, b.pszComment)) &&
           a.llCreationTime == b.llCreationTime && a.pUserData == b.pUserData &&
           a.dwChannel == b.dwChannel && a.dwSelect == b.dwSelect && a.pParent == b.pParent;
}

// The two chains hold the same clips, in order, each linked both ways.
inline bool SameClips(const CClip* a, const CClip* b, bool asWritten = false) {
    const CClip* previousA = nullptr;
    const CClip* previousB = nullptr;
    for (; a != nullptr && b != nullptr; a = a->pNext, b = b->pNext) {
        if (a->pPrev != previousA || b->pPrev != previousB || !SameClip(*a, *b, asWritten)) {
            return false;
        }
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

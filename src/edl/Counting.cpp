// SPDX-License-Identifier: Apache-2.0
// The counting in force along a chain: each FCM line kept in a comment
// switches it for the clips after, as the reader read it and the writer
// writes it.
#include "LineKind.h"
#include "Lines.h"
#include "Rates.h"
#include "VantorelEdl.h"

EdlRate EdlRateAfter(const CClip* clip, EdlRate rate) {
    if (clip == nullptr || vantorel::edl::FindRate(rate) == nullptr) return rate;
    vantorel::edl::CommentLines lines(clip->pszComment);
    const char* line = nullptr;
    std::size_t length = 0;
    while (lines.Next(&line, &length)) {
        const vantorel::edl::LineKind kind = vantorel::edl::ClassifyLine(line, length).kind;
        if (kind == vantorel::edl::LineKind::kFcmDrop ||
            kind == vantorel::edl::LineKind::kFcmNonDrop) {
            rate = vantorel::edl::CountingOf(rate, kind == vantorel::edl::LineKind::kFcmDrop);
        }
    }
    return rate;
}

std::int32_t EdlClipRate(const CClip* first, const CClip* clip, EdlRate rate, EdlRate* counting) {
    if (first == nullptr || clip == nullptr || counting == nullptr) return EDL_NULL;
    if (vantorel::edl::FindRate(rate) == nullptr) return EDL_BAD_RATE;
    // Two walkers, the second twice as fast: a pNext that loops ends the walk.
    const CClip* fast = first;
    for (const CClip* c = first; c != nullptr; c = c->pNext) {
        if (c == clip) {
            *counting = rate;
            return EDL_OK;
        }
        rate = EdlRateAfter(c, rate);
        for (int step = 0; step < 2 && fast != nullptr; ++step) fast = fast->pNext;
        if (fast == c->pNext && fast != nullptr) break;
    }
    return EDL_NOT_FOUND;
}

// SPDX-License-Identifier: Apache-2.0
#include "ChainLength.h"

namespace vantorel::otio {

bool ChainLength(const CClip* first, std::uint64_t* count, const CClip** repeated) {
    *count = 0;
    // A second walk twice as fast meets the first inside a loop.
    const CClip* hare = first;
    for (const CClip* clip = first; clip != nullptr; clip = clip->pNext) {
        for (int step = 0; step < 2 && hare != nullptr; ++step) hare = hare->pNext;
        if (hare != nullptr && hare == clip->pNext) {
            *repeated = clip->pNext;
            return false;
        }
        ++*count;
    }
    return true;
}

}  // namespace vantorel::otio

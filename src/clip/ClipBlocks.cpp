// SPDX-License-Identifier: Apache-2.0
#include "ClipBlocks.h"

#include <cstring>
#include <functional>

namespace vantorel {

bool TextLiesIn(const char* text, const char* block) {
    if (text == nullptr || block == nullptr) return false;
    // std::less gives a total order even for pointers into different
    // objects, which the built-in comparison does not promise.
    const std::less<const char*> before;
    return !before(text, block) && !before(block + std::strlen(block), text);
}

bool TextLiesInAny(const char* text, std::initializer_list<const char*> blocks) {
    for (const char* block : blocks) {
        if (TextLiesIn(text, block)) return true;
    }
    return false;
}

}  // namespace vantorel

// SPDX-License-Identifier: Apache-2.0
#include "EffectStore.h"

#include <cstring>

#include "EffectNames.h"

namespace vantorel {

void StoreEffect(CTCRange& range, std::uint32_t kind, const char* name, std::size_t length,
                 std::uint32_t len) {
    range.dwEffectType = kind;
    // A length of kAllBits keeps the range's old one, unless that is 0 or kAllBits itself, when
    // the default replaces it.
    if (len != kAllBits) {
        range.dwEffectLen = len;
    } else if (range.dwEffectLen == 0 || range.dwEffectLen == kAllBits) {
        range.dwEffectLen = EFFECT_DEFAULT_LEN;
    }

    if (length > 0 && kind != kAllBits) {
        std::memmove(range.szEffectName, name, length);
        range.szEffectName[length] = '\0';
        return;
    }

    // Tests the length just settled above, so passing 0 leaves the name empty even for a named
    // kind.
    const EffectName* fallback = range.dwEffectLen == 0 ? nullptr : DefaultEffectName(kind);
    if (fallback == nullptr) {
        range.szEffectName[0] = '\0';
    } else {
        // The extra byte is the NUL.
        std::memcpy(range.szEffectName, fallback->text, fallback->length + 1);
    }
}

}  // namespace vantorel

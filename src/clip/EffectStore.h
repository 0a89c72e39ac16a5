// SPDX-License-Identifier: Apache-2.0
// The effect setter's steps on a name already measured, shared by
// CTCRange::SetEffect and the clip copy that carries a source's effect.
#ifndef VANTOREL_EFFECTSTORE_H
#define VANTOREL_EFFECTSTORE_H

#include <cstddef>
#include <cstdint>

#include "Vantorel.h"

namespace vantorel {

// The kind that never has a name, and the length that keeps the old one.
constexpr std::uint32_t kAllBits = 0xFFFFFFFF;

// Sets the kind and the length as SetEffect does, then stores the first
// `length` characters of `name` (at most EFFECT_NAME_SIZE - 1), or, when
// `length` is 0 or the kind is 0xFFFFFFFF, the default name the length and
// kind call for. `name` is only read and may be the range's own name.
void StoreEffect(CTCRange& range, std::uint32_t kind, const char* name, std::size_t length,
                 std::uint32_t len);

}  // namespace vantorel

#endif

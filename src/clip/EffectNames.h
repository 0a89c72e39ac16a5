// SPDX-License-Identifier: Apache-2.0
// The default names of the transition kinds.
#ifndef VANTOREL_EFFECTNAMES_H
#define VANTOREL_EFFECTNAMES_H

#include <cstdint>

namespace vantorel {

struct EffectName {
    const char* text;
    std::uint32_t length;  // characters before the NUL
};

// The default name of `kind`, or null for a kind without one.
const EffectName* DefaultEffectName(std::uint32_t kind);

}  // namespace vantorel

#endif

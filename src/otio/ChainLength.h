// SPDX-License-Identifier: Apache-2.0
// A chain's length, where its pNext does not loop back.
#ifndef VANTOREL_OTIO_CHAIN_LENGTH_H
#define VANTOREL_OTIO_CHAIN_LENGTH_H

#include <cstdint>

#include "Vantorel.h"

namespace vantorel::otio {

// The clips from `first` into *count, in one walk; false where pNext comes
// back to a clip already passed, *repeated then a clip of the loop.
bool ChainLength(const CClip* first, std::uint64_t* count, const CClip** repeated);

}  // namespace vantorel::otio

#endif

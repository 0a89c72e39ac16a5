// SPDX-License-Identifier: Apache-2.0
// Which code page a chain's texts are in, as the writer decides it: UTF-8,
// or Windows-1252 when one of them is not UTF-8.
#ifndef VANTOREL_OTIO_CHAIN_ENCODING_H
#define VANTOREL_OTIO_CHAIN_ENCODING_H

#include <cstdint>

#include "Vantorel.h"

namespace vantorel::otio {

// Whether the chain from `first` (whose pNext does not loop) and its name
// are Windows-1252: one of their texts is not UTF-8. *highBytes (when not
// null) then counts their bytes of 128 to 255, each taken as that page
// reads it; else 0.
bool ChainIsWindows1252(const CClip* first, const char* name, std::uint64_t nameLength,
                        std::uint64_t* highBytes);

}  // namespace vantorel::otio

#endif

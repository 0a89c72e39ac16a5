// SPDX-License-Identifier: Apache-2.0
// The keys this library looks up and the texts it compares strings with
// (schemas, kinds), each given a small number as the text is parsed, so
// that comparing a known key or string reads this library's copy of it,
// which stays in the cache, rather than the text, which after a large file
// has long left it. Other names are compared in the text.
#ifndef VANTOREL_OTIO_KNOWNNAMES_H
#define VANTOREL_OTIO_KNOWNNAMES_H

#include <cstddef>
#include <cstdint>

namespace vantorel::otio {

// 1 and up for a known name, 0 for any other.
using NameId = std::uint8_t;

NameId KnownName(const char* bytes, std::size_t length);

// The known names' bytes, NUL-ended, by their number (0: none).
extern const char* const kKnownNames[];

}  // namespace vantorel::otio

#endif

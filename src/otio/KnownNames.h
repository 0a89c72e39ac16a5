// SPDX-License-Identifier: Apache-2.0
// The keys this library looks up and the texts it compares strings with
// (schemas, kinds), found by name as the text is parsed: a key or string
// that is one of them points to this library's copy, which stays in the
// cache, rather than to a copy of its own; the look-ups then never go back
// to the text.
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

// SPDX-License-Identifier: Apache-2.0
// The keys this library looks up and the texts it compares strings with
// (schemas, kinds), found by name as the text is parsed: a key or string
// that is one of them points to this library's copy, which stays in the
// cache, rather than to a copy of its own; the look-ups then never go back
// to the text.
#ifndef VANTOREL_OTIO_KNOWNNAMES_H
#define VANTOREL_OTIO_KNOWNNAMES_H

#include <cstddef>

namespace vantorel::otio {

// The library's copy of the `length` bytes at `bytes` (NUL-ended) when
// they are a known name, else null.
const char* KnownName(const char* bytes, std::size_t length);

}  // namespace vantorel::otio

#endif

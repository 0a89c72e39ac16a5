// SPDX-License-Identifier: Apache-2.0
// The keys this library looks up and the texts it compares strings with
// (schemas, kinds), each given a small number as the text is parsed: finding
// a member compares a byte of its node, and comparing a known string reads
// this library's copy of it, which stays in the cache, rather than the
// text, which after a large file has long left it. Other names are
// compared by their bytes.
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

// A key to look up: its bytes and, when known, its number.
struct KeyRef {
    explicit KeyRef(const char* name);  // NUL-terminated
    const char* name;
    std::size_t length;
    NameId id;
};

}  // namespace vantorel::otio

#endif

// SPDX-License-Identifier: Apache-2.0
// The keys this library looks up, each given a small number as the text is
// parsed, so that finding a member compares a byte of its node and never
// goes back to the text. Other keys are found by their bytes.
#ifndef VANTOREL_OTIO_KNOWNKEYS_H
#define VANTOREL_OTIO_KNOWNKEYS_H

#include <cstddef>
#include <cstdint>

namespace vantorel::otio {

// 1 and up for a known key, 0 for any other.
using KeyId = std::uint8_t;

KeyId KnownKey(const char* bytes, std::size_t length);

// The known keys' bytes, NUL-ended, by their number (0: none).
extern const char* const kKnownKeyNames[];

// A key to look up: its bytes and, when known, its number.
struct KeyRef {
    explicit KeyRef(const char* name);  // NUL-terminated
    const char* name;
    std::size_t length;
    KeyId id;
};

}  // namespace vantorel::otio

#endif

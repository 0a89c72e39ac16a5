// SPDX-License-Identifier: Apache-2.0
// A JSON number from its text, as RapidJSON hands it over (numbers as
// strings, so that its own conversion, unsound in 1.1 for some exponents,
// never runs): integers exactly, every other number correctly rounded by
// the C run-time's strtod.
#ifndef VANTOREL_OTIO_JSONNUMBER_H
#define VANTOREL_OTIO_JSONNUMBER_H

#include <cstddef>

#include "JsonTree.h"

namespace vantorel::otio {

// The longest number read, in bytes: a longer one is refused.
constexpr std::size_t kLongestNumber = 4096;

struct JsonNumber {
    JsonKind kind;  // Int, Uint or Double
    JsonNode::NumberValue value;
};

enum class NumberOutcome {
    Read,
    Underflow,  // a number not written as zero, too small for a double: read as 0 of its sign
    TooLarge,   // past the largest double
    Misspelt,   // a NaN or infinity misspelt
};

// `text` is `length` bytes (at most kLongestNumber) of a number as
// RapidJSON 1.1 takes one with NaN and infinities: JSON's grammar, or a
// sign and letters and what may follow them. A negative integer down to
// -2^63 reads as Int, one from 0 to 2^64 - 1 as Uint, any other number as
// Double; NaN, Inf and Infinity as such (a NaN's sign is dropped). On
// Misspelt, *badAt is the first byte that is no part of NaN or an infinity.
NumberOutcome ReadNumber(const char* text, std::size_t length, JsonNumber* number,
                         std::size_t* badAt);

}  // namespace vantorel::otio

#endif

// SPDX-License-Identifier: Apache-2.0
// A JSON text as a tree in an arena: RapidJSON's reader (iterative, so no
// recursion however deep, UTF-8 checked, NaN and infinities taken) reads
// the text where it lies (or a copy of it, below), its numbers handed over
// as text and converted here (JsonNumber.h). The tree's strings and keys are the known names'
// own copies (KnownNames.h), which stay in the cache, or copies in the
// arena. Nesting past OTIO_MAX_DEPTH stops the parse, as does a number
// longer than kLongestNumber bytes; a text of 2^48 bytes or more is refused
// as no memory, so offsets fit 48 bits. A lone UTF-16 surrogate
// escape ("\uDC00", or "\uD800" with no low half after it), which no UTF-8
// text can hold, stops the parse (OtioProblem::Text), or, lenient, reads
// as U+FFFD with a note: the text is parsed again from a copy with
// "\uFFFD" in its place.
#ifndef VANTOREL_OTIO_JSONTREE_H
#define VANTOREL_OTIO_JSONTREE_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Arena.h"
#include "VantorelOtio.h"

namespace vantorel::otio {

enum class JsonKind : std::uint8_t { Null, False, True, Int, Uint, Double, String, Array, Object };

// A value of the tree. An array's or object's children lie one after
// another in an array of their own: a child's next sibling is the node
// after it, up to the one marked last.
struct JsonNode {
    JsonKind kind;
    bool last;                 // the last child of its parent, or the root
    std::uint16_t offsetHigh;  // Offset()'s bits 32 to 47, in what would be padding
    std::uint32_t keyLength;   // a member's key
    std::uint32_t length;      // a string's bytes, or an array's or object's children
    std::uint32_t offsetLow;   // Offset()'s low 32 bits
    const char* key;
    union NumberValue {
        std::int64_t i;
        std::uint64_t u;
        double d;
    };
    // A string's text, a number's value or an array's or object's children
    // (one node holds one of them).
    union {
        const char* text;  // a string's bytes (a NUL after them)
        NumberValue number;
        const JsonNode* children;  // null when there are none
    };

    // Where in the text it was read (just past its start): 48 bits, so that
    // a text past 4 GiB costs the node no room.
    std::uint64_t Offset() const { return std::uint64_t{offsetHigh} << 32 | offsetLow; }
    void SetOffset(std::uint64_t offset) {
        offsetHigh = static_cast<std::uint16_t>(offset >> 32);
        offsetLow = static_cast<std::uint32_t>(offset);
    }

    // An array's or object's first child; null for any other node.
    const JsonNode* First() const {
        return kind == JsonKind::Array || kind == JsonKind::Object ? children : nullptr;
    }
    // The next child of the same parent, or null.
    const JsonNode* Next() const { return last ? nullptr : this + 1; }

    bool IsNumber() const {
        return kind == JsonKind::Int || kind == JsonKind::Uint || kind == JsonKind::Double;
    }
    double Number() const;
    // Inline, these three: the look-ups call them for every member they
    // pass, and a literal name's length is then known when compiled
    // (1.09 G to 1.05 G instructions a read of the bench's timeline).
    bool KeyIs(const char* name) const { return KeyIs(name, std::strlen(name)); }
    bool KeyIs(const char* name, std::size_t size) const {
        return size == keyLength && std::memcmp(key, name, size) == 0;
    }
    bool TextIs(const char* name) const {  // a string equal to name
        return kind == JsonKind::String && std::strlen(name) == length &&
               std::memcmp(text, name, length) == 0;
    }
};

enum class ParseOutcome { Ok, NoMemory, Failed };

// Why a parse failed: where in the text, what about (Json, Depth or Text)
// and a message for a person.
struct ParseFailure {
    std::uint64_t offset;
    OtioProblem problem;
    char message[160];
};

// A warning of a parse that read: a number that underflowed to zero, a
// lone surrogate read as U+FFFD. In the arena, in the order of the text.
struct JsonNote {
    JsonNote* next;
    std::uint64_t offset;
    OtioProblem problem;
    const char* message;  // static
};

// Parses `length` bytes at `text` into *root (in the arena), lenient or
// strict about lone surrogates; the notes of a parse that read go to
// *notes when it is given.
ParseOutcome ParseJson(const char* text, std::uint64_t length, Arena* arena, JsonNode** root,
                       ParseFailure* failure, bool lenient = false,
                       const JsonNote** notes = nullptr);

}  // namespace vantorel::otio

#endif

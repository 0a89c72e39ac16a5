// SPDX-License-Identifier: Apache-2.0
#include "Windows1252.h"

#include <cstring>

namespace vantorel::otio {
namespace {

// 0x80 to 0x9F; the rest of the page is Latin-1.
constexpr std::uint16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The UTF-8 sequence at `text` (of `room` bytes) as one character, with its
// length; false where it is none.
bool Decode(const unsigned char* text, std::size_t room, std::uint32_t* character,
            std::size_t* length) {
    // Read before `room` is looked at, so a caller must have at least one byte left.
    const unsigned char lead = text[0];
    // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start overlong forms, and
    // leads above 0xF4 pass U+10FFFF: all count 0.
    std::size_t count = lead < 0x80                    ? 1
                        : lead >= 0xC2 && lead <= 0xDF ? 2
                        : lead >= 0xE0 && lead <= 0xEF ? 3
                        : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                       : 0;
    if (count == 0 || count > room) return false;
    // The mask keeps the lead's payload bits. E2 82 AC: 0xE2 & 0x0F is 2, then 0x82, then 0x20AC.
    std::uint32_t code = count == 1 ? lead : lead & (0x7Fu >> count);
    for (std::size_t i = 1; i < count; ++i) {
        if ((text[i] & 0xC0) != 0x80) return false;
        code = code << 6 | (text[i] & 0x3F);
    }
    // Indexed by `count`: the least character needing that many bytes. E0 80 80 decodes to 0 and
    // is refused as overlong.
    const std::uint32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[count] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return false;
    }
    *character = code;
    *length = count;
    return true;
}

bool ToByte(std::uint32_t character, unsigned char* byte) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        *byte = static_cast<unsigned char>(character);
        return true;
    }
    // U+20AC is found at 0 and gives 0x80; U+0080 is not in the table, so it has no byte.
    for (unsigned i = 0; i < 32; ++i) {
        if (kHigh[i] == character) {
            *byte = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

}  // namespace

std::uint32_t Windows1252Character(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : byte;
}

bool IsUtf8(const char* text, std::size_t length) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    for (std::size_t at = 0; at < length;) {
        std::uint32_t character = 0;
        std::size_t count = 0;
        if (!Decode(bytes + at, length - at, &character, &count)) return false;
        at += count;
    }
    return true;
}

// Compacts in place: `out` never passes `at`, so unread bytes are not overwritten. *kept is only
// ever set, so the caller must clear it first.
bool ToWindows1252(char* text, bool* kept) {
    auto* bytes = reinterpret_cast<unsigned char*>(text);
    const std::size_t length = std::strlen(text);
    std::size_t out = 0;
    for (std::size_t at = 0; at < length;) {
        std::uint32_t character = 0;
        std::size_t count = 0;
        unsigned char byte = 0;
        if (Decode(bytes + at, length - at, &character, &count) && ToByte(character, &byte)) {
            bytes[out++] = byte;
        } else {
            // Decode failed and left `count` 0; stepping one byte keeps the loop moving.
            if (count == 0) count = 1;
            *kept = true;
            // The two ranges can overlap, which memcpy does not allow.
            std::memmove(bytes + out, bytes + at, count);
            out += count;
        }
        at += count;
    }
    bytes[out] = '\0';
    // Only characters of two or more bytes change, and each then shrinks to one, so equal length
    // means unchanged text: C3 A9 becomes E9, 2 bytes to 1.
    return out != length;
}

}  // namespace vantorel::otio

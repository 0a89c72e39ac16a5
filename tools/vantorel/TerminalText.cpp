// SPDX-License-Identifier: Apache-2.0
#include "TerminalText.h"

namespace {

// A closed range of code points: InRanges counts both first and last as inside.
struct Range {
    char32_t first;
    char32_t last;
};

// Combining marks and zero-width characters of the scripts lists are
// written in; the rest of the combining marks are rare in names.
const Range kZeroWidth[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x0610, 0x061A},
    {0x064B, 0x065F}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E},
    {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200B, 0x200F}, {0x20D0, 0x20FF},
    {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xE0100, 0xE01EF},
};

// East Asian wide and full-width blocks, and the emoji blocks terminals
// draw two columns wide.
const Range kWide[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x2E80, 0x3098},
    {0x309B, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
    {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},
    {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x1F300, 0x1F64F},
    {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

// Takes the table by reference to an array, so its length is deduced and a table can gain rows
// without a count to keep in step.
template <std::size_t N>
bool InRanges(const Range (&ranges)[N], char32_t c) {
    for (const Range& range : ranges) {
        if (c >= range.first && c <= range.last) return true;
    }
    return false;
}

// The length of the well-formed UTF-8 sequence at text[at] of two to four
// bytes, with its character in *c; 0 when there is none.
std::size_t MultiByteAt(std::string_view text, std::size_t at, char32_t* c) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length;
    char32_t value;
    char32_t least;
    // C0 and C1 could only lead overlong forms, and F5 and above only values past U+10FFFF, so
    // none is a lead here. ASCII and stray continuation bytes also give 0, which is why callers
    // look for ASCII first.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1Fu, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0Fu, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07u, least = 0x10000;
    } else {
        return 0;
    }
    // Rejects a sequence cut off by the end of the text before any byte past it is read.
    if (text.size() - at < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0u) != 0x80u) return 0;
        // Each continuation byte adds six bits: E2 80 A6 goes from 0x2 to 0x80 to 0x2026, the
        // ellipsis.
        value = (value << 6) | (next & 0x3Fu);
    }
    // The bit pattern alone is not enough: E0 80 80 decodes to 0, below the least value for three
    // bytes, ED A0 80 to the surrogate D800, and F4 90 80 80 to 0x110000.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    *c = value;
    return length;
}

void AppendEscaped(std::string* out, unsigned char byte) {
    static const char kHex[] = "0123456789abcdef";
    *out += "\\x";
    *out += kHex[byte >> 4];
    *out += kHex[byte & 0x0Fu];
}

// The length of the character at shown[at], and the columns it takes in
// *columns.
std::size_t ShownCharAt(std::string_view shown, std::size_t at, std::size_t* columns) {
    char32_t c = 0;
    const std::size_t length =
        static_cast<unsigned char>(shown[at]) < 0x80 ? 0 : MultiByteAt(shown, at, &c);
    // ASCII and malformed bytes alike count as one byte in one column, so the length is never 0
    // and the callers' loops move on.
    if (length == 0) {
        *columns = 1;
        return 1;
    }
    *columns = InRanges(kWide, c) ? 2 : InRanges(kZeroWidth, c) ? 0 : 1;
    return length;
}

}  // namespace

void AppendShownText(std::string_view text, std::string* out) {
    std::string& shown = *out;
    for (std::size_t at = 0; at < text.size();) {
        // Printable ASCII, the most of a list's texts, a run at a time.
        std::size_t plain = at;
        while (plain < text.size() && text[plain] >= 0x20 && text[plain] < 0x7F) ++plain;
        shown.append(text, at, plain - at);
        at = plain;
        if (at == text.size()) break;
        const auto byte = static_cast<unsigned char>(text[at]);
        char32_t c = 0;
        const std::size_t length = byte >= 0x80 ? MultiByteAt(text, at, &c) : 0;
        // c is still 0 when the sequence is malformed. In a well-formed one, a value up to 0x9F is
        // a C1 control, as ASCII never gets to MultiByteAt.
        if (length == 0 || c <= 0x9F) {
            // A malformed sequence gives up one byte and decoding starts again at the next, so FF
            // 41 becomes \xffA. A C1 control is escaped whole: C2 9B becomes \xc2\x9b.
            const std::size_t escaped = length == 0 ? 1 : length;
            for (std::size_t i = 0; i < escaped; ++i) {
                AppendEscaped(&shown, static_cast<unsigned char>(text[at + i]));
            }
            at += escaped;
        } else {
            shown.append(text, at, length);
            at += length;
        }
    }
}

std::string ShownText(std::string_view text) {
    std::string shown;
    // Exact when nothing needs escaping; each escaped byte takes four characters, and the string
    // grows for them.
    shown.reserve(text.size());
    AppendShownText(text, &shown);
    return shown;
}

// Judges encoding only: control characters pass, though ShownText would escape them.
bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        char32_t c = 0;
        const std::size_t length = MultiByteAt(text, at, &c);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::size_t DisplayWidth(std::string_view shown) {
    std::size_t width = 0;
    for (std::size_t at = 0; at < shown.size();) {
        // A shortcut for ASCII with the result ShownCharAt would give, one byte and one column.
        if (static_cast<unsigned char>(shown[at]) < 0x80) {
            ++width;
            ++at;
            continue;
        }
        std::size_t columns = 0;
        at += ShownCharAt(shown, at, &columns);
        width += columns;
    }
    return width;
}

std::string CutToWidth(std::string_view shown, std::size_t width) {
    if (DisplayWidth(shown) <= width) return std::string(shown);
    static const char kEllipsis[] = "\u2026";
    std::string cut;
    std::size_t used = 0;
    // A width of 0 skips the loop, so width - 1 cannot wrap round, and the result is empty,
    // without even the ellipsis.
    for (std::size_t at = 0; at < shown.size() && width != 0;) {
        std::size_t columns = 0;
        const std::size_t length = ShownCharAt(shown, at, &columns);
        // One column is kept for the ellipsis: abcdef at width 4 gives abc and the ellipsis. Three
        // wide characters at width 4 keep just one, since a second would make 4 columns where 3
        // are free. Combining marks take no column, so they stay with the last character kept.
        if (used + columns > width - 1) break;
        cut.append(shown, at, length);
        used += columns;
        at += length;
    }
    return width != 0 ? cut + kEllipsis : cut;
}

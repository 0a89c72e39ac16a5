// SPDX-License-Identifier: Apache-2.0
#include "Motion.h"

#include <cstdint>

#include "Fields.h"
#include "Lines.h"
#include "VantorelEdl.h"

namespace vantorel::edl {
namespace {

// Digits, one '.' among them at most, a sign before; digits past the third
// decimal are not counted. By hand: the C library's conversions follow the
// locale's decimal mark, and the library does no floating point.
bool ReadDecimal(const Field& field, std::int32_t* thousandths) {
    // The same bound serves both signs, so the lowest value accepted is -2147483.647.
    constexpr std::int64_t kMost = 0x7FFFFFFF;
    std::size_t at = 0;
    bool negative = false;
    if (field.length != 0 && (field.text[0] == '-' || field.text[0] == '+')) {
        negative = field.text[0] == '-';
        at = 1;
    }
    std::int64_t value = 0;
    int decimals = -1;  // none yet: no point seen
    bool any = false;
    for (; at < field.length; ++at) {
        const char c = field.text[at];
        if (c == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (!IsDigit(c)) return false;
        any = true;
        // Later digits are still checked but cut, not rounded: "1.2349" gives 1234.
        if (decimals >= 3) continue;
        if (decimals >= 0) ++decimals;
        value = value * 10 + (c - '0');
        // Stops a long run of digits while value * 10 still fits 64 bits, with room left for the
        // scaling by up to 1000 below.
        if (value > kMost * 1000) return false;
    }
    // Refuses an empty field, a bare sign and a lone '.'.
    if (!any) return false;
    // Pads to three decimals: "24" becomes 24000, and "23.98" goes from 2398 to 23980.
    for (int i = decimals < 0 ? 0 : decimals; i < 3; ++i) value *= 10;
    if (value > kMost) return false;
    *thousandths = static_cast<std::int32_t>(negative ? -value : value);
    return true;
}

}  // namespace

bool ReadMotionSpeed(const char* line, std::size_t length, std::int32_t* milliFps) {
    FieldCursor fields(line, line + length);
    Field field[3] = {};
    for (Field& f : field) {
        if (!fields.Next(&f)) return false;
    }
    // The second field is not checked, and milliFps is written only on success.
    return field[0].Is("M2") && ReadDecimal(field[2], milliFps);
}

bool IsFreezeNote(const char* line, std::size_t length) {
    FieldCursor fields(line, line + length);
    Field word[4] = {};
    std::size_t count = 0;
    while (count < 4 && fields.Next(&word[count])) ++count;
    // Four words need a second "*", which shifts the two words tested by one; three words need
    // none.
    const std::size_t star = count == 4 && word[1].Is("*") ? 1 : 0;
    // The last Next refuses a fifth word. It may overwrite word[0] because that was tested earlier
    // in the chain.
    return count == 3 + star && word[0].Is("*") && word[1 + star].Is("FREEZE") &&
           word[2 + star].Is("FRAME") && !fields.Next(&word[0]);
}

}  // namespace vantorel::edl

// The first readable M2 line wins, even after a freeze note; the note decides only once all lines
// are read. On EDL_NOT_FOUND milliFps keeps its old value.
std::int32_t EdlMotionSpeed(const CClip* clip, std::int32_t* milliFps) {
    if (clip == nullptr || milliFps == nullptr) return EDL_NULL;
    vantorel::edl::CommentLines lines(clip->pszComment);
    const char* line = nullptr;
    std::size_t length = 0;
    bool freeze = false;
    while (lines.Next(&line, &length)) {
        if (vantorel::edl::ReadMotionSpeed(line, length, milliFps)) return EDL_OK;
        freeze = freeze || vantorel::edl::IsFreezeNote(line, length);
    }
    if (!freeze) return EDL_NOT_FOUND;
    *milliFps = 0;
    return EDL_OK;
}

// SPDX-License-Identifier: Apache-2.0
#include <cstring>

#include "Floors.h"
#include "OrvUtil.h"

namespace floors {

namespace {

// Spaces from `i` to the end of the field, then a NUL.
void PadFrom(char* field, std::size_t i) {
    // A field already full skips the loop and gets just its NUL.
    for (; i < CLIP_NAME_LEN; ++i) field[i] = ' ';
    field[CLIP_NAME_LEN] = '\0';
}

}  // namespace

// The destination needs CLIP_NAME_LEN + 1 bytes. "REEL07" gets two spaces after it.
void CopyField(char* dest, const char* src) {
    std::size_t i = 0;
    for (; i < CLIP_NAME_LEN && src[i] != '\0'; ++i) dest[i] = src[i];
    PadFrom(dest, i);
}

// A NUL does not end the comparison, so a short field should be padded first or the bytes after
// its NUL decide.
int CompareField(const char* a, const char* b) { return std::memcmp(a, b, CLIP_NAME_LEN); }

void PadField(char* field) { PadFrom(field, ReadField(field)); }

void TrimField(char* field, std::size_t length) {
    // Writes at index `length`, so the field needs one byte more than that.
    field[length] = '\0';
    while (length > 0 && field[length - 1] == ' ') field[--length] = '\0';
}

std::size_t ReadField(const char* field) {
    std::size_t i = 0;
    while (i < CLIP_NAME_LEN && field[i] != '\0') ++i;
    return i;
}

void SplitExtension(const char* path, char* extension) {
    orvOSSplitPath(path, nullptr, nullptr, nullptr, extension);
}

}  // namespace floors

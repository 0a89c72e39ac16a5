// SPDX-License-Identifier: Apache-2.0
// The fixed eight-character clip-name field. Every char / unsigned char form
// funnels into one routine on unsigned bytes, so the forms cannot drift.
#include <cstdint>

#include "Vantorel.h"

namespace {

using Byte = unsigned char;

constexpr std::int32_t kOk = 0;
constexpr std::int32_t kNullFirst = -1;
constexpr std::int32_t kNullSecond = -2;
constexpr std::int32_t kDiffers = 1;
constexpr std::int32_t kFirstEndedEarly = -11;

bool IsControl(Byte b) { return b >= 1 && b <= 31; }

// NUL and space; the mask keeps this exactly those two.
bool IsBlank(Byte b) { return (b & 0xDF) == 0; }

bool AnyNonBlank(const Byte* field, std::uint32_t from) {
    for (std::uint32_t i = from; i < CLIP_NAME_LEN; ++i) {
        if (!IsBlank(field[i])) return true;
    }
    return false;
}

// A source byte as the field shows it.
Byte Shown(Byte b) { return IsControl(b) ? Byte{' '} : b; }

// For a dest that starts inside the 8 source bytes, after src: each dest
// byte comes from the source byte at its own position, so with the
// source's length known the field is written from its end, and every
// source byte is read before the dest byte over it is written.
void CopyFieldFromTheEnd(Byte* dest, const Byte* src) {
    std::uint32_t length = 0;
    while (length < CLIP_NAME_LEN && src[length] != 0) ++length;
    dest[CLIP_NAME_LEN] = 0;
    for (std::uint32_t i = CLIP_NAME_LEN; i-- > 0;) {
        dest[i] = i < length ? Shown(src[i]) : Byte{' '};
    }
}

// dest may overlap src and then gets what a separate buffer gets. Written
// from the start, a dest before src (or at it) only replaces bytes already
// read; only a dest starting inside the source, after src, needs the end
// first.
std::int32_t CopyField(Byte* dest, const Byte* src) {
    if (dest == nullptr) return kNullFirst;
    if (src == nullptr) return kNullSecond;
    const auto gap = reinterpret_cast<std::uintptr_t>(dest) - reinterpret_cast<std::uintptr_t>(src);
    if (gap != 0 && gap < CLIP_NAME_LEN) {
        CopyFieldFromTheEnd(dest, src);
        return kOk;
    }
    std::uint32_t i = 0;
    for (; i < CLIP_NAME_LEN && src[i] != 0; ++i) dest[i] = Shown(src[i]);
    for (; i < CLIP_NAME_LEN; ++i) dest[i] = ' ';
    dest[CLIP_NAME_LEN] = 0;
    return kOk;
}

std::int32_t CompareFields(const Byte* first, const Byte* second) {
    if (first == nullptr) return kNullFirst;
    if (second == nullptr) return kNullSecond;
    for (std::uint32_t i = 0; i < CLIP_NAME_LEN; ++i) {
        if (second[i] == 0) return AnyNonBlank(first, i) ? kDiffers : kOk;
        if (first[i] == 0) return AnyNonBlank(second, i) ? kFirstEndedEarly : kOk;
        if (first[i] != second[i]) return kDiffers;
    }
    return kOk;
}

std::int32_t PadField(Byte* buffer, std::int32_t length) {
    if (buffer == nullptr) return kNullFirst;
    if (length < 0) return kOk;
    const auto n = length == 0 ? CLIP_NAME_LEN : static_cast<std::uint32_t>(length);
    if (n > 0 && IsControl(buffer[0])) buffer[0] = '?';
    for (std::uint32_t i = 1; i < n; ++i) {
        if (IsControl(buffer[i])) {
            for (; i < n; ++i) buffer[i] = ' ';
        }
    }
    buffer[n] = 0;
    return kOk;
}

std::int32_t TrimField(Byte* buffer, std::int32_t length) {
    if (buffer == nullptr) return kNullFirst;
    if (length < 0) return kOk;
    buffer[length] = 0;
    for (std::int32_t i = length; i >= 0 && buffer[i] <= ' '; --i) buffer[i] = 0;
    return kOk;
}

Byte* Bytes(char* p) { return reinterpret_cast<Byte*>(p); }
const Byte* Bytes(const char* p) { return reinterpret_cast<const Byte*>(p); }

}  // namespace

std::int32_t strcpyClip(char* dest, const char* src) { return CopyField(Bytes(dest), Bytes(src)); }
std::int32_t strcpyClip(char* dest, const unsigned char* src) {
    return CopyField(Bytes(dest), src);
}
std::int32_t strcpyClip(unsigned char* dest, const char* src) {
    return CopyField(dest, Bytes(src));
}
std::int32_t strcpyClip(unsigned char* dest, const unsigned char* src) {
    return CopyField(dest, src);
}

std::int32_t strcmpClip(char* first, const char* second) {
    return CompareFields(Bytes(first), Bytes(second));
}
std::int32_t strcmpClip(char* first, const unsigned char* second) {
    return CompareFields(Bytes(first), second);
}
std::int32_t strcmpClip(unsigned char* first, const char* second) {
    return CompareFields(first, Bytes(second));
}
std::int32_t strcmpClip(unsigned char* first, const unsigned char* second) {
    return CompareFields(first, second);
}

std::int32_t padClip(char* buffer, std::int32_t length) { return PadField(Bytes(buffer), length); }
std::int32_t padClip(unsigned char* buffer, std::int32_t length) {
    return PadField(buffer, length);
}

std::int32_t termClip(char* buffer, std::int32_t length) {
    return TrimField(Bytes(buffer), length);
}
std::int32_t termClip(unsigned char* buffer, std::int32_t length) {
    return TrimField(buffer, length);
}

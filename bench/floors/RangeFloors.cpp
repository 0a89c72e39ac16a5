// SPDX-License-Identifier: Apache-2.0
#include <cstring>

#include "Floors.h"

namespace floors {

namespace {
// Does the bare loads, stores and bounded copies behind constructing, assigning, comparing and
// giving effects to a range, each function standing by itself. ConstructRange stores the address
// of this constant as its table pointer, so the address is what counts and the value is not read.
const char kTableStandIn = 0;
}  // namespace

void ConstructRange(PlainRange& r, std::uint32_t in, std::uint32_t dur) {
    r.table = &kTableStandIn;
    r.in = in;
    r.dur = dur;
    r.kind = 0;
    r.len = 0;
    r.name[0] = '\0';
}

void CopyBytes(void* to, const void* from, std::size_t bytes) { std::memcpy(to, from, bytes); }

void AssignRange(CTCRange& to, const CTCRange& from) {
    to.dwIn = from.dwIn;
    to.dwDur = from.dwDur;
    to.dwEffectType = from.dwEffectType;
    to.dwEffectLen = from.dwEffectLen;
    // Copies the whole buffer, with whatever follows the NUL, so the work does not depend on the
    // name's length.
    std::memcpy(to.szEffectName, from.szEffectName, EFFECT_NAME_SIZE);
}

void StoreRange(CTCRange& r, std::uint32_t in, std::uint32_t dur) {
    r.dwIn = in;
    r.dwDur = dur;
}

void StoreFrame(std::uint32_t& field, std::uint32_t frame) { field = frame; }

// Ranges are half-open: one of 10 frames from 0 and one from 10 only touch, and do not overlap.
// The sums are 32-bit and wrap past the top.
bool Overlap(const CTCRange& a, const CTCRange& b) {
    return a.dwIn < b.dwIn + b.dwDur && b.dwIn < a.dwIn + a.dwDur;
}

// Equal ranges contain each other, since both ends may coincide.
bool Contains(const CTCRange& a, const CTCRange& b) {
    return a.dwIn <= b.dwIn && b.dwIn + b.dwDur <= a.dwIn + a.dwDur;
}

void StoreEffect(CTCRange& r, std::uint32_t kind, const char* name, std::uint32_t len) {
    r.dwEffectType = kind;
    r.dwEffectLen = len;
    const std::size_t length = strnlen(name, EFFECT_NAME_SIZE - 1);
    std::memcpy(r.szEffectName, name, length);
    r.szEffectName[length] = '\0';
}

void LoadEffect(const CTCRange& r, std::uint32_t* kind, std::uint32_t* len, char* name) {
    *kind = r.dwEffectType;
    *len = r.dwEffectLen;
    // The bound holds even if the stored name has no NUL; the caller's buffer needs room for
    // EFFECT_NAME_SIZE bytes.
    const std::size_t length = strnlen(r.szEffectName, EFFECT_NAME_SIZE - 1);
    std::memcpy(name, r.szEffectName, length);
    name[length] = '\0';
}

bool HasEffect(const CTCRange& r) { return r.dwEffectLen != 0 && r.szEffectName[0] != '\0'; }

}  // namespace floors

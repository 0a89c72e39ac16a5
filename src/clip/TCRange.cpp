// SPDX-License-Identifier: Apache-2.0
#include <cstring>

#include "EffectStore.h"
#include "Vantorel.h"

CTCRange::CTCRange() noexcept : dwIn(0), dwDur(0), dwEffectType(0), dwEffectLen(0) {
    szEffectName[0] = '\0';
}

CTCRange::CTCRange(std::uint32_t in, std::uint32_t dur) noexcept
    : dwIn(0), dwDur(0), dwEffectType(0), dwEffectLen(0) {
    szEffectName[0] = '\0';
    InDur(in, dur);
}

CTCRange::CTCRange(const CTCRange& other) noexcept = default;

// The name goes in one block copy: the compiler's member-wise copy moves it
// in a loop guarded against overlap, at about twice the cost.
CTCRange& CTCRange::operator=(const CTCRange& other) noexcept {
    if (this != &other) {
        dwIn = other.dwIn;
        dwDur = other.dwDur;
        dwEffectType = other.dwEffectType;
        dwEffectLen = other.dwEffectLen;
        std::memcpy(szEffectName, other.szEffectName, EFFECT_NAME_SIZE);
    }
    return *this;
}

CTCRange::~CTCRange() = default;

std::uint32_t CTCRange::In() const noexcept { return dwIn; }

std::uint32_t CTCRange::Dur() const noexcept { return dwDur; }

std::uint32_t CTCRange::Out() const noexcept { return dwIn + dwDur; }

std::uint32_t CTCRange::Last() const noexcept { return dwIn + dwDur - 1; }

std::uint32_t CTCRange::Index(std::uint32_t f) const noexcept { return f - dwIn; }

bool CTCRange::Intersect(std::uint32_t f) const noexcept { return f - dwIn < dwDur; }

bool CTCRange::Intersect(const CTCRange& r) const noexcept {
    return Intersect(r.dwIn) || Intersect(r.Last()) || r.Intersect(dwIn) || r.Intersect(Last());
}

bool CTCRange::Encompass(const CTCRange& r) const noexcept {
    return Intersect(r.dwIn) && Intersect(r.Last());
}

void CTCRange::SetIn(std::uint32_t in) noexcept { dwIn = in <= TC_MAX_FRAME ? in : TC_MAX_FRAME; }

void CTCRange::InDur(std::uint32_t in, std::uint32_t dur) noexcept {
    SetIn(in);
    const std::uint32_t end = dwIn + dur;
    dwDur = (end <= TC_MAX_FRAME || dur == TC_MAX_FRAME) ? dur : TC_MAX_FRAME + 1 - dwIn;
}

void CTCRange::InOut(std::uint32_t a, std::uint32_t b) noexcept {
    if (a < b) {
        InDur(a, b - a);
    } else {
        InDur(b, a - b);
    }
}

void CTCRange::OutDur(std::uint32_t out, std::uint32_t dur) noexcept {
    dwDur = dur;
    dwIn = (out <= TC_MAX_FRAME ? out : TC_MAX_FRAME) - dur;
}

void CTCRange::SetEffect(std::uint32_t kind, char* name, std::uint32_t len) noexcept {
    std::size_t length = 0;
    if (name != nullptr && name[0] != '\0' && kind != vantorel::kAllBits) {
        length = strnlen(name, EFFECT_NAME_SIZE);
        // The cut lands in the caller's buffer too: hosts rely on it.
        if (length == EFFECT_NAME_SIZE) name[--length] = '\0';
    }
    vantorel::StoreEffect(*this, kind, name, length, len);
}

void CTCRange::GetEffect(std::uint32_t* pKind, std::uint32_t* pLen, char* pName,
                         std::int32_t size) noexcept {
    if (pKind != nullptr) *pKind = dwEffectType;
    if (pLen != nullptr) *pLen = dwEffectLen;
    if (pName == nullptr || size < 0) return;
    const std::size_t length = strnlen(szEffectName, EFFECT_NAME_SIZE);
    const auto room = static_cast<std::size_t>(size);
    // A name cut to fit goes out without its NUL. memmove: pName may lie in
    // szEffectName itself, and then gets what a separate buffer gets.
    std::memmove(pName, szEffectName, length < room ? length : room);
    if (length <= room) pName[length] = '\0';
}

bool CTCRange::HasEffect() noexcept { return szEffectName[0] != '\0' && dwEffectLen != 0; }

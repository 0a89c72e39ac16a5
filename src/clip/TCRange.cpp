#include <cstring>

#include "EffectNames.h"
#include "Vantorel.h"

namespace {

constexpr std::uint32_t kAllBits = 0xFFFFFFFF;
// Out point of a range cut short at the ceiling.
constexpr std::uint32_t kCutOut = TC_MAX_FRAME + 1;

std::uint32_t LimitFrame(std::uint32_t frame) {
    return frame <= TC_MAX_FRAME ? frame : TC_MAX_FRAME;
}

// Whether the last frame of a range starting at `in` with `dur` frames lies
// in `range`: (in + dur - 1 - range.dwIn) < range.dwDur, all wrapping.
bool LastFrameIn(const CTCRange& range, std::uint32_t in, std::uint32_t dur) {
    return in + dur - 1 - range.dwIn < range.dwDur;
}

}  // namespace

CTCRange::CTCRange() : dwIn(0), dwDur(0), dwEffectType(0), dwEffectLen(0) {
    szEffectName[0] = '\0';
}

CTCRange::CTCRange(std::uint32_t in, std::uint32_t dur)
    : dwIn(0), dwDur(0), dwEffectType(0), dwEffectLen(0) {
    szEffectName[0] = '\0';
    InDur(in, dur);
}

CTCRange::CTCRange(const CTCRange& other) = default;

// The name goes in one block copy: the compiler's member-wise copy moves it
// in a loop guarded against overlap, at about twice the cost.
CTCRange& CTCRange::operator=(const CTCRange& other) {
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

bool CTCRange::Intersect(const CTCRange& r) const {
    return Intersect(r.dwIn) || LastFrameIn(*this, r.dwIn, r.dwDur) ||
           r.Intersect(dwIn) || LastFrameIn(r, dwIn, dwDur);
}

bool CTCRange::Encompass(const CTCRange& r) const {
    return Intersect(r.dwIn) && LastFrameIn(*this, r.dwIn, r.dwDur);
}

void CTCRange::SetIn(std::uint32_t in) { dwIn = LimitFrame(in); }

void CTCRange::InDur(std::uint32_t in, std::uint32_t dur) {
    dwIn = LimitFrame(in);
    const std::uint32_t end = dwIn + dur;
    dwDur = (end <= TC_MAX_FRAME || dur == TC_MAX_FRAME) ? dur : kCutOut - dwIn;
}

void CTCRange::InOut(std::uint32_t a, std::uint32_t b) {
    if (a < b) {
        InDur(a, b - a);
    } else {
        InDur(b, a - b);
    }
}

void CTCRange::OutDur(std::uint32_t out, std::uint32_t dur) {
    dwDur = dur;
    dwIn = LimitFrame(out) - dur;
}

void CTCRange::SetEffect(std::uint32_t kind, char* name, std::uint32_t len) {
    dwEffectType = kind;
    if (len != kAllBits) {
        dwEffectLen = len;
    } else if (dwEffectLen == 0 || dwEffectLen == kAllBits) {
        dwEffectLen = EFFECT_DEFAULT_LEN;
    }

    if (name != nullptr && name[0] != '\0' && kind != kAllBits) {
        // The cut lands in the caller's buffer too: hosts rely on it.
        const std::size_t length = strnlen(name, EFFECT_NAME_SIZE);
        if (length == EFFECT_NAME_SIZE) name[EFFECT_NAME_SIZE - 1] = '\0';
        const std::size_t kept =
            length < EFFECT_NAME_SIZE ? length : EFFECT_NAME_SIZE - 1;
        std::memcpy(szEffectName, name, kept + 1);
        return;
    }

    const vantorel::EffectName* fallback =
        dwEffectLen == 0 ? nullptr : vantorel::DefaultEffectName(kind);
    if (fallback == nullptr) {
        szEffectName[0] = '\0';
    } else {
        std::memcpy(szEffectName, fallback->text, fallback->length + 1);
    }
}

void CTCRange::GetEffect(std::uint32_t* pKind, std::uint32_t* pLen,
                         char* pName, std::int32_t size) {
    if (pKind != nullptr) *pKind = dwEffectType;
    if (pLen != nullptr) *pLen = dwEffectLen;
    if (pName == nullptr || size < 0) return;
    const std::size_t length = strnlen(szEffectName, EFFECT_NAME_SIZE);
    const auto room = static_cast<std::size_t>(size);
    // A name cut to fit goes out without its NUL.
    std::memcpy(pName, szEffectName, length < room ? length : room);
    if (length <= room) pName[length] = '\0';
}

bool CTCRange::HasEffect() { return szEffectName[0] != '\0' && dwEffectLen != 0; }

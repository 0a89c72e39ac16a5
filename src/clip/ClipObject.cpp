// SPDX-License-Identifier: Apache-2.0
// The clip object: construction, clearing, destruction, the record numbers,
// the caller's fields and Translate.
#include "OrvUtil.h"
#include "Vantorel.h"

namespace {

// Gives a held text back to the host; the caller stores the null returned,
// so the field never points at a released block.
char* Released(char* text) {
    // The null test makes a second release harmless, since a field that was already given back
    // holds null and skips OrvFree.
    if (text != nullptr) OrvFree(text);
    return nullptr;
}

}  // namespace

CClip::CClip()
    : pUserData(nullptr),
      dwChannel(0),
      dwSelect(0),
      pParent(nullptr),
      pNext(nullptr),
      pPrev(nullptr) {
    // ClearClip passes these four pointers to Released, which frees whatever is not null, so they
    // must be null before that call or it would free garbage.
    pszClipName = pszName = pszComment = pszReel = nullptr;
    // Sets the record numbers, the range and the creation time, none of which the initialiser list
    // covers.
    ClearClip();
}

// Gives back the four texts only. The user data, the parent and the neighbouring clips are left
// alone, so EdlDeleteChain reads pNext before it deletes a clip. After CMasterClip's destructor
// has run ClearClip, the texts are already null here.
CClip::~CClip() {
    pszClipName = Released(pszClipName);
    pszName = Released(pszName);
    pszReel = Released(pszReel);
    pszComment = Released(pszComment);
}

void CClip::ClearClip() {
    dwClipIn = dwClipOut = dwClipStart = dwClipEnd = dwClipAux = 0;
    dwReserved = dwVidChan = dwAudChan = dwInfChan = 0;
    pszClipName = Released(pszClipName);
    pszName = Released(pszName);
    pszComment = Released(pszComment);
    pszReel = Released(pszReel);
    dwIn = 0;
    dwDur = 0;
    pUserData = nullptr;
    dwChannel = 0;
    dwSelect = 0;
    llCreationTime = 0;
    // The links are dropped on this side only: neighbours that point at this clip still do, so a
    // chained clip must be unlinked by the caller first.
    pParent = nullptr;
    pNext = nullptr;
    pPrev = nullptr;
}

std::uint32_t CClip::ClipIn() const noexcept { return dwClipIn; }

void CClip::ClipIn(std::uint32_t v) noexcept { dwClipIn = v; }

std::uint32_t CClip::ClipOut() const noexcept { return dwClipOut; }

void CClip::ClipOut(std::uint32_t v) noexcept { dwClipOut = v; }

std::uint32_t CClip::ClipStart() const noexcept { return dwClipStart; }

void CClip::ClipStart(std::uint32_t v) noexcept { dwClipStart = v; }

std::uint32_t CClip::ClipEnd() const noexcept { return dwClipEnd; }

void CClip::ClipEnd(std::uint32_t v) noexcept { dwClipEnd = v; }

std::uint32_t CClip::ClipAux() const noexcept { return dwClipAux; }

void CClip::ClipAux(std::uint32_t v) noexcept { dwClipAux = v; }

std::uint32_t CClip::VidChan() const noexcept { return dwVidChan; }

void CClip::VidChan(std::uint32_t v) noexcept { dwVidChan = v; }

std::uint32_t CClip::AudChan() const noexcept { return dwAudChan; }

void CClip::AudChan(std::uint32_t v) noexcept { dwAudChan = v; }

std::uint32_t CClip::InfChan() const noexcept { return dwInfChan; }

void CClip::InfChan(std::uint32_t v) noexcept { dwInfChan = v; }

std::int64_t CClip::CreationTime() noexcept { return llCreationTime; }

std::uint32_t CClip::SetCreationTime(std::int64_t t) noexcept {
    llCreationTime = t;
    return 0;
}

// The out point is exclusive: in 100 and out 150 give 50. An out below the in wraps round as
// unsigned.
std::uint32_t CClip::ClipDur() const noexcept { return dwClipOut - dwClipIn; }

void CClip::ClipDur(std::uint32_t d) noexcept { dwClipOut = dwClipIn + d; }

std::uint32_t CClip::ClipMaxLen() const noexcept { return dwClipEnd - dwClipStart; }

void CClip::ClipMaxLen(std::uint32_t m) noexcept { dwClipEnd = dwClipStart + m; }

void CClip::ClipInDur(std::uint32_t i, std::uint32_t d) noexcept {
    dwClipIn = i;
    dwClipOut = i + d;
}

void CClip::ClipInOut(std::uint32_t i, std::uint32_t o) noexcept {
    dwClipIn = i;
    dwClipOut = o;
}

// Works the in point back from the out: out 150 and duration 50 give in 100. A duration above the
// out wraps.
void CClip::ClipOutDur(std::uint32_t o, std::uint32_t d) noexcept {
    dwClipOut = o;
    dwClipIn = o - d;
}

std::uint32_t CClip::Translate(std::uint32_t f) const noexcept {
    // A frame before dwIn wraps to a huge number, so the one comparison below normally turns away
    // both sides of the range; a zero dwDur turns away every frame.
    const std::uint32_t position = f - dwIn;
    if (position >= dwDur) return TC_NOT_IN_RANGE;
    // Adds the distance between dwClipIn and dwClipStart, whichever is larger. With dwIn 100,
    // dwDur 50, dwClipIn 30 and dwClipStart 10, frame 120 gives 20 + 20 = 40.
    return position + (dwClipIn < dwClipStart ? dwClipStart - dwClipIn : dwClipIn - dwClipStart);
}

std::uint32_t CClip::Channel() const noexcept { return dwChannel; }

void CClip::Channel(std::uint32_t v) noexcept { dwChannel = v; }

std::uint32_t CClip::Select() const noexcept { return dwSelect; }

void CClip::Select(std::uint32_t v) noexcept { dwSelect = v; }

void* CClip::UserData() noexcept { return pUserData; }

void CClip::UserData(void* p) noexcept { pUserData = p; }

void* CClip::Parent() noexcept { return pParent; }

void CClip::Parent(void* p) noexcept { pParent = p; }

CClip* CClip::Next() const noexcept { return pNext; }

// Sets one direction only; the other clip's pPrev needs its own call.
void CClip::Next(CClip* p) noexcept { pNext = p; }

CClip* CClip::Prev() const noexcept { return pPrev; }

void CClip::Prev(CClip* p) noexcept { pPrev = p; }

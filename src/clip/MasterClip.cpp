// SPDX-License-Identifier: Apache-2.0
#include "HostText.h"
#include "OrvUtil.h"
#include "Vantorel.h"

namespace {

void ReleaseChanNames(CMasterClip& clip) {
    for (std::uint32_t i = 0; i < MAX_CHANS; ++i) {
        if (clip.pChanName[i] != nullptr) {
            OrvFree(clip.pChanName[i]);
            clip.pChanName[i] = nullptr;
        }
    }
}

// Runs on empty name slots: a refused block leaves its slot null.
void CopyChannels(CMasterClip& to, const CMasterClip& from) {
    for (std::uint32_t i = 0; i < MAX_CHANS; ++i) {
        if (from.pChanName[i] != nullptr)
            to.pChanName[i] = vantorel::DuplicateText(from.pChanName[i]);
        to.pChanUserData[i] = from.pChanUserData[i];
    }
}

// The held names released, then the source's tables copied. The release
// leaves every name slot null and the copy writes every data slot, so the
// tables are as emptied and then filled; slot 96 is null throughout.
void ReplaceChannels(CMasterClip& to, const CMasterClip& from) {
    ReleaseChanNames(to);
    CopyChannels(to, from);
}

}  // namespace

CMasterClip::CMasterClip() : CTCRange(), CClip() { CMASTERCLIP_ZEROCHANS(); }

CMasterClip::CMasterClip(const char* clipName) : CTCRange(), CClip(clipName) {
    CMASTERCLIP_ZEROCHANS();
}

CMasterClip::CMasterClip(const CClip* clip) : CTCRange(), CClip(*clip) { CMASTERCLIP_ZEROCHANS(); }

CMasterClip::CMasterClip(const CMasterClip* other) : CTCRange(), CClip() {
    CClip::SetClip(static_cast<const CClip*>(other));
    CMASTERCLIP_ZEROCHANS();
    CopyChannels(*this, *other);
}

CMasterClip::CMasterClip(const CMasterClip& other)
    : CTCRange(), CClip(static_cast<const CClip&>(other)) {
    CMASTERCLIP_ZEROCHANS();
    CopyChannels(*this, other);
}

CMasterClip::~CMasterClip() {
    ReleaseChanNames(*this);
    ClearClip();
}

// The clip part straight from the source's; then the tables.
CMasterClip& CMasterClip::operator=(const CMasterClip& other) {
    if (this != &other) {
        CClip::SetClip(static_cast<const CClip&>(other));
        ReplaceChannels(*this, other);
    }
    return *this;
}

// The clip part through a temporary copy of the source's, which a host sees
// as four more blocks taken and released; a refused block then costs the
// temporary's text, so a refused first block keeps this clip's own clip
// name. Copying from itself changes nothing: it would empty the tables
// before reading them.
void CMasterClip::SetClip(const CMasterClip& other) {
    if (this == &other) return;
    {
        const CClip copy(static_cast<const CClip&>(other));
        CClip::SetClip(copy);
    }
    ReplaceChannels(*this, other);
}

char* CMasterClip::ChanName(std::uint32_t index) noexcept {
    return index <= MAX_CHANS ? pChanName[index] : nullptr;
}

void CMasterClip::SetChanName(std::uint32_t index, char* text) {
    if (index >= MAX_CHANS || text == nullptr) return;
    // The copy is taken before the old name goes, so a text inside the
    // slot's own block is read while it is still held.
    char* copy = vantorel::DuplicateText(text);
    if (copy == nullptr) return;
    if (pChanName[index] != nullptr) OrvFree(pChanName[index]);
    pChanName[index] = copy;
}

void* CMasterClip::ChanUserData(std::uint32_t index) noexcept {
    return index <= MAX_CHANS ? pChanUserData[index] : nullptr;
}

void CMasterClip::ChanUserData(std::uint32_t index, void* data) noexcept {
    if (index < MAX_CHANS) pChanUserData[index] = data;
}

void CMasterClip::ResetIn(std::uint32_t in) noexcept { InDur(in, dwDur); }

void CMasterClip::CMASTERCLIP_ZEROCHANS() noexcept {
    for (std::uint32_t i = 0; i <= MAX_CHANS; ++i) {
        pChanName[i] = nullptr;
        pChanUserData[i] = nullptr;
    }
}

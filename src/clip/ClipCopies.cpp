// SPDX-License-Identifier: Apache-2.0
// Copies into a clip from another clip or a caller's record, and GetClip.
#include <cstring>
#include <initializer_list>

#include "ClipBlocks.h"
#include "EffectStore.h"
#include "HostText.h"
#include "OrvUtil.h"
#include "Vantorel.h"

namespace {

void CopyRecordNumbers(DCLIP& to, const DCLIP& from) {
    to.dwClipIn = from.dwClipIn;
    to.dwClipOut = from.dwClipOut;
    to.dwClipStart = from.dwClipStart;
    to.dwClipEnd = from.dwClipEnd;
    to.dwClipAux = from.dwClipAux;
    to.dwReserved = from.dwReserved;
    to.dwVidChan = from.dwVidChan;
    to.dwAudChan = from.dwAudChan;
    to.dwInfChan = from.dwInfChan;
}

// Through the setters, in their order, so each text lands in a block of the
// clip's own.
void SetTexts(CClip& to, const char* clipName, const char* name, const char* reel,
              const char* comment) {
    to.SetClipName(clipName);
    to.SetName(name);
    to.SetReel(reel);
    to.SetComment(comment);
}

// A record's text as its setter gets it: a copy taken now when the text lies
// in the block of a field whose setter runs first (`earlier`), which may
// release or rewrite that block before this text is read; else the text
// itself. A text in its own field's block is its setter's to handle. A
// refused copy gives a null text.
class RecordText {
public:
    RecordText(const char* text, std::initializer_list<const char*> earlier) : text_(text) {
        if (vantorel::TextLiesInAny(text, earlier)) text_ = copy_ = vantorel::DuplicateText(text);
    }
    ~RecordText() {
        if (copy_ != nullptr) OrvFree(copy_);
    }
    RecordText(const RecordText&) = delete;
    RecordText& operator=(const RecordText&) = delete;

    const char* text() const { return text_; }

private:
    char* copy_ = nullptr;
    const char* text_;
};

}  // namespace

// A cleared clip, then the copy. The range part, which the copy first
// builds from the source's range when it is the most-derived object, is
// emptied by the clearing before anything reads it: the default one serves.
CClip::CClip(const CClip& other) : CClip() { SetClip(other); }

CClip::CClip(CClip* other) : CClip() { SetClip(static_cast<const CClip*>(other)); }

CClip::CClip(DCLIP* const record, std::uint32_t in) : CClip() {
    SetClip(static_cast<const DCLIP*>(record));
    InDur(in, dwClipOut - dwClipIn);
}

CClip::CClip(DCLIP* const record, std::uint32_t in, std::uint32_t channel, void* userData)
    : CClip(record, in) {
    dwChannel = channel;
    pUserData = userData;
}

CClip& CClip::operator=(const CClip& other) {
    if (this != &other) SetClip(other);
    return *this;
}

// A source's texts lie in blocks of the source, or, from the clip itself,
// each in its own field's block, which its setter reads before releasing.
void CClip::SetClip(const CClip& other) {
    CopyRecordNumbers(*this, other);
    InDur(other.dwIn, other.dwDur);
    SetTexts(*this, other.pszClipName, other.pszName, other.pszReel, other.pszComment);
    pUserData = other.pUserData;
    dwChannel = other.dwChannel;
    dwSelect = other.dwSelect;
    llCreationTime = other.llCreationTime;
}

void CClip::SetClip(const CClip* other) {
    CopyRecordNumbers(*this, *other);
    InDur(other->dwIn, other->dwDur);
    SetTexts(*this, other->pszClipName, other->pszName, other->pszReel, other->pszComment);
    // A name filling the whole buffer is stored cut to 259 characters; the
    // source itself is never cut.
    const std::size_t length = strnlen(other->szEffectName, EFFECT_NAME_SIZE);
    vantorel::StoreEffect(*this, other->dwEffectType, other->szEffectName,
                          length < EFFECT_NAME_SIZE ? length : EFFECT_NAME_SIZE - 1,
                          other->dwEffectLen);
    pUserData = other->pUserData;
    dwChannel = other->dwChannel;
    llCreationTime = other->llCreationTime;
}

// A record may hold the clip's own blocks (a host handing back what GetClip
// lent it, perhaps in other fields). The setters run in the order clip name,
// name, reel, comment; a text lying in the block of a field set before its
// own is copied before the first of them runs. The clip name is set first,
// so its text is always read where it is.
void CClip::SetClip(const DCLIP* record) {
    const RecordText name(record->pszName, {pszClipName});
    const RecordText reel(record->pszReel, {pszClipName, pszName});
    const RecordText comment(record->pszComment, {pszClipName, pszName, pszReel});
    CopyRecordNumbers(*this, *record);
    InDur(0, dwClipOut - dwClipIn);
    SetTexts(*this, record->pszClipName, name.text(), reel.text(), comment.text());
    llCreationTime = record->llCreationTime;
}

void CClip::GetClip(DCLIP* record) noexcept {
    CopyRecordNumbers(*record, *this);
    record->pszClipName = pszClipName;
    record->pszName = pszName;
    record->pszReel = pszReel;
    record->pszComment = pszComment;
    record->llCreationTime = llCreationTime;
}

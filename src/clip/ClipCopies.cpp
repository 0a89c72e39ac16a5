// Copies into a clip from another clip or a caller's record, and GetClip.
#include <cstring>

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

// A text that a release would take along before it is read: copied up front
// when `early`, passed on as it is otherwise. A refused copy leaves no text.
class EarlyCopy {
public:
    EarlyCopy(const char* text, bool early)
        : copy_(early ? vantorel::DuplicateText(text) : nullptr), text_(early ? copy_ : text) {}
    ~EarlyCopy() {
        if (copy_ != nullptr) OrvFree(copy_);
    }
    EarlyCopy(const EarlyCopy&) = delete;
    EarlyCopy& operator=(const EarlyCopy&) = delete;

    const char* text() const { return text_; }

private:
    char* copy_;
    const char* text_;
};

// Through the setters, so each text lands in a block of the clip's own.
void SetTexts(CClip& to, const char* clipName, const char* name, const char* reel,
              const char* comment) {
    to.SetClipName(clipName);
    to.SetName(name);
    to.SetReel(reel);
    to.SetComment(comment);
}

// For a source none of whose texts lies in another field's block of `to`:
// a clip's four texts are blocks of its own, one per field (whether `from`
// is `to` or another clip), and a new clip holds no block at all. A text in
// its own field's block is the setters' case.
void CopyTexts(CClip& to, const DCLIP& from) {
    SetTexts(to, from.pszClipName, from.pszName, from.pszReel, from.pszComment);
}

// A record may hand back the clip's own blocks in other fields than their
// own (a host that edited what GetClip lent it): a text lying in the name or
// reel block, which an earlier setter releases, is copied before that.
void CopyRecordTexts(CClip& to, const DCLIP& from) {
    const EarlyCopy reel(from.pszReel, vantorel::TextLiesIn(from.pszReel, to.pszName));
    const EarlyCopy comment(from.pszComment, vantorel::TextLiesIn(from.pszComment, to.pszName) ||
                                                 vantorel::TextLiesIn(from.pszComment, to.pszReel));
    SetTexts(to, from.pszClipName, from.pszName, reel.text(), comment.text());
}

// The record's numbers, texts (by `copyTexts`) and creation time; the range
// (0, source length) by the store rule.
template <void (*copyTexts)(CClip&, const DCLIP&)>
void AssignRecord(CClip& to, const DCLIP& from) {
    CopyRecordNumbers(to, from);
    to.InDur(0, to.dwClipOut - to.dwClipIn);
    copyTexts(to, from);
    to.llCreationTime = from.llCreationTime;
}

}  // namespace

// The range part is built from the source's range (without its effect) only
// when this clip is the most-derived object; C++ skips it otherwise.
CClip::CClip(const CClip& other)
    : CTCRange(other.dwIn, other.dwDur),
      DCLIP(),
      pUserData(nullptr),
      dwChannel(0),
      dwSelect(0),
      pParent(nullptr),
      pNext(nullptr),
      pPrev(nullptr) {
    pszClipName = pszName = pszComment = pszReel = nullptr;
    ClearClip();
    SetClip(other);
}

CClip::CClip(CClip* other) : CClip() { SetClip(static_cast<const CClip*>(other)); }

// A new clip holds no block that a record's text could lie in: no early copies.
CClip::CClip(DCLIP* const record, std::uint32_t in) : CClip() {
    AssignRecord<CopyTexts>(*this, *record);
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

void CClip::SetClip(const CClip& other) {
    CopyRecordNumbers(*this, other);
    InDur(other.dwIn, other.dwDur);
    CopyTexts(*this, other);
    pUserData = other.pUserData;
    dwChannel = other.dwChannel;
    dwSelect = other.dwSelect;
    llCreationTime = other.llCreationTime;
}

void CClip::SetClip(const CClip* other) {
    CopyRecordNumbers(*this, *other);
    InDur(other->dwIn, other->dwDur);
    CopyTexts(*this, *other);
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

void CClip::SetClip(const DCLIP* record) { AssignRecord<CopyRecordTexts>(*this, *record); }

void CClip::GetClip(DCLIP* record) {
    CopyRecordNumbers(*record, *this);
    record->pszClipName = pszClipName;
    record->pszName = pszName;
    record->pszReel = pszReel;
    record->pszComment = pszComment;
    record->llCreationTime = llCreationTime;
}

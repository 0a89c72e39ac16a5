#include <cstring>

#include "EffectStore.h"
#include "HostText.h"
#include "OrvUtil.h"
#include "Vantorel.h"

namespace {

constexpr std::uint32_t kOk = 0;
constexpr std::uint32_t kNullOutput = 0xFFFFFFFE;
constexpr std::uint32_t kNoBlock = 0xFFFFFFFD;
constexpr std::uint32_t kOutputTooShort = 0xFFFFFFFC;

constexpr char kUnnamedClip[CLIP_NAME_LEN + 1] = "????????";

// The record is packed: its pointer fields are moved by value, never
// through a char** that would be dereferenced misaligned.
char* LoadField(char* const* field) {
    char* value;
    std::memcpy(&value, field, sizeof value);
    return value;
}

void StoreField(char** field, char* value) { std::memcpy(field, &value, sizeof value); }

// Gives a held text back to the host; the caller stores the null returned,
// so the field never points at a released block.
char* Released(char* text) {
    if (text != nullptr) OrvFree(text);
    return nullptr;
}

// True when `text` lies in the held `block`; false when either is null.
bool LiesIn(const char* text, const char* block) {
    return text != nullptr && block != nullptr && vantorel::TextLiesIn(text, block);
}

// The text setters' one path, on the field's value: releases `held` and
// returns a copy of a non-empty text in a block of its own, or null (with
// `status` kNoBlock when the block is refused). A text inside `held` is
// copied before the block goes.
char* ReplacedText(char* held, const char* text, std::uint32_t& status) {
    const bool fromHeld = LiesIn(text, held);
    if (held != nullptr && !fromHeld) OrvFree(held);
    char* copy = nullptr;
    status = kOk;
    if (text != nullptr && text[0] != '\0') {
        copy = vantorel::DuplicateText(text);
        if (copy == nullptr) status = kNoBlock;
    }
    if (fromHeld) OrvFree(held);
    return copy;
}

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
    const EarlyCopy reel(from.pszReel, LiesIn(from.pszReel, to.pszName));
    const EarlyCopy comment(from.pszComment, LiesIn(from.pszComment, to.pszName) ||
                                                 LiesIn(from.pszComment, to.pszReel));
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

CClip::CClip()
    : pUserData(nullptr),
      dwChannel(0),
      dwSelect(0),
      pParent(nullptr),
      pNext(nullptr),
      pPrev(nullptr) {
    pszClipName = pszName = pszComment = pszReel = nullptr;
    ClearClip();
}

CClip::CClip(const char* clipName) : CClip() { SetClipName(clipName); }

CClip::CClip(std::uint32_t in, std::uint32_t dur, std::uint32_t clipIn, std::uint32_t clipStart,
             std::uint32_t maxLen, const char* clipName, const char* name, void* userData,
             std::uint32_t channel, const char* reel, const char* comment)
    : CClip() {
    InDur(in, dur);
    dwClipIn = clipIn;
    dwClipOut = clipIn + dur;
    dwClipStart = clipStart;
    dwClipEnd = clipStart + maxLen;
    dwChannel = channel;
    pUserData = userData;
    SetClipName(clipName);
    SetName(name);
    SetReel(reel);
    SetComment(comment);
}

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

CClip::~CClip() {
    pszClipName = Released(pszClipName);
    pszName = Released(pszName);
    pszReel = Released(pszReel);
    pszComment = Released(pszComment);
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

std::uint32_t CClip::ClipIn() const { return dwClipIn; }

void CClip::ClipIn(std::uint32_t v) { dwClipIn = v; }

std::uint32_t CClip::ClipOut() const { return dwClipOut; }

void CClip::ClipOut(std::uint32_t v) { dwClipOut = v; }

std::uint32_t CClip::ClipStart() const { return dwClipStart; }

void CClip::ClipStart(std::uint32_t v) { dwClipStart = v; }

std::uint32_t CClip::ClipEnd() const { return dwClipEnd; }

void CClip::ClipEnd(std::uint32_t v) { dwClipEnd = v; }

std::uint32_t CClip::ClipAux() const { return dwClipAux; }

void CClip::ClipAux(std::uint32_t v) { dwClipAux = v; }

std::uint32_t CClip::VidChan() const { return dwVidChan; }

void CClip::VidChan(std::uint32_t v) { dwVidChan = v; }

std::uint32_t CClip::AudChan() const { return dwAudChan; }

void CClip::AudChan(std::uint32_t v) { dwAudChan = v; }

std::uint32_t CClip::InfChan() const { return dwInfChan; }

void CClip::InfChan(std::uint32_t v) { dwInfChan = v; }

std::int64_t CClip::CreationTime() { return llCreationTime; }

std::uint32_t CClip::SetCreationTime(std::int64_t t) {
    llCreationTime = t;
    return kOk;
}

std::uint32_t CClip::ClipDur() const { return dwClipOut - dwClipIn; }

void CClip::ClipDur(std::uint32_t d) { dwClipOut = dwClipIn + d; }

std::uint32_t CClip::ClipMaxLen() const { return dwClipEnd - dwClipStart; }

void CClip::ClipMaxLen(std::uint32_t m) { dwClipEnd = dwClipStart + m; }

void CClip::ClipInDur(std::uint32_t i, std::uint32_t d) {
    dwClipIn = i;
    dwClipOut = i + d;
}

void CClip::ClipInOut(std::uint32_t i, std::uint32_t o) {
    dwClipIn = i;
    dwClipOut = o;
}

void CClip::ClipOutDur(std::uint32_t o, std::uint32_t d) {
    dwClipOut = o;
    dwClipIn = o - d;
}

std::uint32_t CClip::Translate(std::uint32_t f) const {
    const std::uint32_t position = f - dwIn;
    if (position >= dwDur) return TC_NOT_IN_RANGE;
    return position + (dwClipIn < dwClipStart ? dwClipStart - dwClipIn : dwClipIn - dwClipStart);
}

std::uint32_t CClip::Channel() const { return dwChannel; }

void CClip::Channel(std::uint32_t v) { dwChannel = v; }

std::uint32_t CClip::Select() const { return dwSelect; }

void CClip::Select(std::uint32_t v) { dwSelect = v; }

void* CClip::UserData() { return pUserData; }

void CClip::UserData(void* p) { pUserData = p; }

void* CClip::Parent() { return pParent; }

void CClip::Parent(void* p) { pParent = p; }

CClip* CClip::Next() const { return pNext; }

void CClip::Next(CClip* p) { pNext = p; }

CClip* CClip::Prev() const { return pPrev; }

void CClip::Prev(CClip* p) { pPrev = p; }

std::uint32_t CClip::SetClipName(const char* text) {
    if (text == nullptr) return kOk;
    if (pszClipName == nullptr) {
        pszClipName = static_cast<char*>(OrvAlloc(CLIP_NAME_LEN + 1));
        if (pszClipName == nullptr) return kNoBlock;
    }
    if (text[0] == '\0') {
        std::memcpy(pszClipName, kUnnamedClip, sizeof kUnnamedClip);
    } else {
        strcpyClip(pszClipName, text);
    }
    return kOk;
}

std::uint32_t CClip::SetName(const char* text) {
    std::uint32_t status;
    pszName = ReplacedText(pszName, text, status);
    return status;
}

std::uint32_t CClip::SetReel(const char* text) {
    std::uint32_t status;
    pszReel = ReplacedText(pszReel, text, status);
    return status;
}

std::uint32_t CClip::SetComment(const char* text) {
    std::uint32_t status;
    pszComment = ReplacedText(pszComment, text, status);
    return status;
}

bool CClip::HasClipName() const { return pszClipName != nullptr; }

bool CClip::HasName() const { return pszName != nullptr; }

bool CClip::HasReel() const { return pszReel != nullptr; }

bool CClip::HasComment() const { return pszComment != nullptr; }

char* CClip::pClipName() { return pszClipName; }

char* CClip::pName() { return pszName; }

char* CClip::pReel() { return pszReel; }

char* CClip::pComment() { return pszComment; }

char* CClip::pClipName() const { return pszClipName; }

char* CClip::pName() const { return pszName; }

char* CClip::pReel() const { return pszReel; }

char* CClip::pComment() const { return pszComment; }

std::uint32_t CClip::SetString(char** field, const char* text) {
    std::uint32_t status;
    StoreField(field, ReplacedText(LoadField(field), text, status));
    return status;
}

std::uint32_t CClip::ClipName(char* out, std::uint64_t length) {
    return GetString(out, pszClipName, length);
}

std::uint32_t CClip::Name(char* out, std::uint64_t length) {
    return GetString(out, pszName, length);
}

std::uint32_t CClip::Reel(char* out, std::uint64_t length) {
    return GetString(out, pszReel, length);
}

std::uint32_t CClip::Comment(char* out, std::uint64_t length) {
    return GetString(out, pszComment, length);
}

std::uint32_t CClip::GetString(char* out, const char* text, std::uint64_t length) {
    if (out == nullptr) return kNullOutput;
    out[0] = '\0';
    if (text == nullptr || text[0] == '\0') return kOk;
    const std::size_t textLength = std::strlen(text);
    if (textLength > length) return kOutputTooShort;
    // The first `length` bytes come back zeroed past the text's NUL.
    std::memcpy(out, text, textLength + 1);
    if (length > textLength + 1) {
        std::memset(out + textLength + 1, 0, static_cast<std::size_t>(length - textLength - 1));
    }
    return kOk;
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
    pParent = nullptr;
    pNext = nullptr;
    pPrev = nullptr;
}

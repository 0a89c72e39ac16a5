// SPDX-License-Identifier: Apache-2.0
#include <cstring>

#include "Floors.h"
#include "OrvUtil.h"

namespace floors {

namespace {

// One host block the size of the text, and the copy.
char* CopyText(const char* text) {
    // The NUL is counted in, so "REEL07" takes a block of 7 bytes. The text must not be null.
    const std::size_t size = std::strlen(text) + 1;
    auto* block = static_cast<char*>(OrvAlloc(static_cast<std::uint32_t>(size)));
    std::memcpy(block, text, size);
    return block;
}

// The block has the same size whatever the text, so a later CopyField can rewrite it in place
// without a heap call.
char* CopyClipName(const char* text) {
    auto* block = static_cast<char*>(OrvAlloc(CLIP_NAME_LEN + 1));
    CopyField(block, text);
    return block;
}

// The old block is freed before the new text is read, so the text must not lie in that block.
void ReplaceText(char*& field, const char* text) {
    OrvFree(field);
    field = CopyText(text);
}

// Takes the record's first 36 bytes as the nine numbers in one copy, so it depends on the record
// starting with them, in the same order and without gaps.
void CopyNumbers(PlainClip& to, const DCLIP& record) {
    std::memcpy(to.numbers, &record, sizeof to.numbers);
}

// Blocks are taken in the order clip name, name, reel, comment, which is not the order of the
// struct's fields.
void CopyTexts(PlainClip& to, const PlainClip& from) {
    to.clipName = CopyClipName(from.clipName);
    to.name = CopyText(from.name);
    to.reel = CopyText(from.reel);
    to.comment = CopyText(from.comment);
}

void ReplaceTexts(PlainClip& to, const char* clipName, const char* name, const char* reel,
                  const char* comment) {
    CopyField(to.clipName, clipName);
    ReplaceText(to.name, name);
    ReplaceText(to.reel, reel);
    ReplaceText(to.comment, comment);
}

// Effect and links are left out: CopyInto has cleared them by now, while Assign lets the target
// keep its own.
void CopyValues(PlainClip& to, const PlainClip& from) {
    std::memcpy(to.numbers, from.numbers, sizeof to.numbers);
    to.in = from.in;
    to.dur = from.dur;
    to.carried = from.carried;
}

// A new clip's fields that no source gives: no effect, no linkage.
void Clear(PlainClip& c) {
    c.effectType = 0;
    c.effectLen = 0;
    // One NUL makes the name empty; the bytes after it are left unset.
    c.effectName[0] = '\0';
    c.carried = PlainClip::Carried{};
    c.parent = nullptr;
    c.next = nullptr;
    c.prev = nullptr;
}

void CopyChannels(PlainMasterClip& to, const PlainMasterClip& from) {
    for (std::uint32_t i = 0; i < MAX_CHANS; ++i) {
        to.chanName[i] = CopyText(from.chanName[i]);
        // Only the pointer is copied, so both master clips then refer to the same user data,
        // whereas each owns its channel names.
        to.chanUserData[i] = from.chanUserData[i];
    }
}

void ReleaseChannels(PlainMasterClip& c) {
    for (std::uint32_t i = 0; i < MAX_CHANS; ++i) OrvFree(c.chanName[i]);
}

}  // namespace

// The clip's old text pointers are overwritten without being freed, so it must hold no texts when
// it comes in.
void FillFromRecord(PlainClip& c, const DCLIP& record, std::uint32_t in) {
    Clear(c);
    CopyNumbers(c, record);
    c.in = in;
    // The out point is the first frame after the clip: in 108300 and out 108435 give 135 frames.
    c.dur = record.dwClipOut - record.dwClipIn;
    c.clipName = CopyClipName(record.pszClipName);
    c.name = CopyText(record.pszName);
    c.reel = CopyText(record.pszReel);
    c.comment = CopyText(record.pszComment);
    c.carried.creationTime = record.llCreationTime;
}

void CopyInto(PlainClip& to, const PlainClip& from) {
    // Clear has to come first, since it zeroes the carried values that CopyValues then brings
    // over.
    Clear(to);
    CopyValues(to, from);
    CopyTexts(to, from);
}

void Assign(PlainClip& to, const PlainClip& from) {
    CopyValues(to, from);
    ReplaceTexts(to, from.clipName, from.name, from.reel, from.comment);
}

void AssignWithEffect(PlainClip& to, const PlainClip& from) {
    Assign(to, from);
    to.effectType = from.effectType;
    to.effectLen = from.effectLen;
    // The length stops one short of the buffer, which leaves room for the NUL put after it.
    const std::size_t length = strnlen(from.effectName, EFFECT_NAME_SIZE - 1);
    std::memcpy(to.effectName, from.effectName, length);
    to.effectName[length] = '\0';
}

// Unlike FillFromRecord, this needs a clip that already holds texts. Its range restarts at 0, and
// its effect, links and other carried values stay.
void AssignFromRecord(PlainClip& c, const DCLIP& record) {
    CopyNumbers(c, record);
    c.in = 0;
    c.dur = record.dwClipOut - record.dwClipIn;
    ReplaceTexts(c, record.pszClipName, record.pszName, record.pszReel, record.pszComment);
    c.carried.creationTime = record.llCreationTime;
}

// The pointers keep their old values, so the clip must be filled anew before its texts are read or
// released again.
void ReleaseTexts(PlainClip& c) {
    OrvFree(c.clipName);
    OrvFree(c.name);
    OrvFree(c.reel);
    OrvFree(c.comment);
}

// No text is copied: the record points into the clip's own blocks and holds good only until those
// are replaced or released.
void GetClip(const PlainClip& c, DCLIP& record) {
    std::memcpy(&record, c.numbers, sizeof c.numbers);
    record.pszClipName = c.clipName;
    record.pszName = c.name;
    record.pszReel = c.reel;
    record.pszComment = c.comment;
    record.llCreationTime = c.carried.creationTime;
}

std::uint32_t Translate(const PlainClip& c, std::uint32_t f) {
    // A frame before the range wraps to a huge number, so the one comparison below rejects both
    // sides. With in 1200, dur 135, numbers[0] 108300 and numbers[2] 108000, frame 1245 gives 45 +
    // 300 = 345, while 1199 wraps to 4294967295 and is out of range.
    const std::uint32_t position = f - c.in;
    return position < c.dur ? position + c.numbers[0] - c.numbers[2] : TC_NOT_IN_RANGE;
}

void SetName(PlainClip& c, const char* text) { ReplaceText(c.name, text); }

void SetClipName(PlainClip& c, const char* text) { CopyField(c.clipName, text); }

// The length must be at least the text's size with its NUL, or the count given to memset wraps.
void GetText(char* out, const char* text, std::size_t length) {
    const std::size_t size = std::strlen(text) + 1;
    std::memcpy(out, text, size);
    std::memset(out + size, 0, length - size);
}

void CopyInto(PlainMasterClip& to, const PlainMasterClip& from) {
    CopyInto(to.clip, from.clip);
    CopyChannels(to, from);
}

void Assign(PlainMasterClip& to, const PlainMasterClip& from) {
    Assign(to.clip, from.clip);
    ReleaseChannels(to);
    CopyChannels(to, from);
}

void Release(PlainMasterClip& c) {
    ReleaseChannels(c);
    ReleaseTexts(c.clip);
}

void SetChanName(PlainMasterClip& c, std::uint32_t index, const char* text) {
    // A channel may have no name yet. The index is not checked, so the caller keeps it within the
    // array.
    if (c.chanName[index] != nullptr) OrvFree(c.chanName[index]);
    c.chanName[index] = CopyText(text);
}

char* ChanName(const PlainMasterClip& c, std::uint32_t index) { return c.chanName[index]; }

}  // namespace floors

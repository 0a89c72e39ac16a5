// SPDX-License-Identifier: Apache-2.0
// The clip's four texts: the setters, the getters, the held pointers and
// the constructors that take texts.
#include <cstring>

#include "ClipBlocks.h"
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

// The text setters' one path, on the field's value: releases `held` and
// returns a copy of a non-empty text in a block of its own, or null (with
// `status` kNoBlock when the block is refused). A text inside `held` is
// copied before the block goes.
char* ReplacedText(char* held, const char* text, std::uint32_t& status) {
    const bool fromHeld = vantorel::TextLiesIn(text, held);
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

}  // namespace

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

bool CClip::HasClipName() const noexcept { return pszClipName != nullptr; }

bool CClip::HasName() const noexcept { return pszName != nullptr; }

bool CClip::HasReel() const noexcept { return pszReel != nullptr; }

bool CClip::HasComment() const noexcept { return pszComment != nullptr; }

char* CClip::pClipName() noexcept { return pszClipName; }

char* CClip::pName() noexcept { return pszName; }

char* CClip::pReel() noexcept { return pszReel; }

char* CClip::pComment() noexcept { return pszComment; }

char* CClip::pClipName() const noexcept { return pszClipName; }

char* CClip::pName() const noexcept { return pszName; }

char* CClip::pReel() const noexcept { return pszReel; }

char* CClip::pComment() const noexcept { return pszComment; }

std::uint32_t CClip::SetString(char** field, const char* text) {
    std::uint32_t status;
    StoreField(field, ReplacedText(LoadField(field), text, status));
    return status;
}

std::uint32_t CClip::ClipName(char* out, std::uint64_t length) noexcept {
    return GetString(out, pszClipName, length);
}

std::uint32_t CClip::Name(char* out, std::uint64_t length) noexcept {
    return GetString(out, pszName, length);
}

std::uint32_t CClip::Reel(char* out, std::uint64_t length) noexcept {
    return GetString(out, pszReel, length);
}

std::uint32_t CClip::Comment(char* out, std::uint64_t length) noexcept {
    return GetString(out, pszComment, length);
}

std::uint32_t CClip::GetString(char* out, const char* text, std::uint64_t length) noexcept {
    if (out == nullptr) return kNullOutput;
    // The text is measured before anything is written: `out` may overlap it.
    const std::size_t textLength = text == nullptr ? 0 : std::strlen(text);
    if (textLength == 0 || textLength > length) {
        out[0] = '\0';
        return textLength == 0 ? kOk : kOutputTooShort;
    }
    // memmove, so that an output overlapping the text (even the clip's own
    // block) gets what a separate buffer gets; then the first `length` bytes
    // come back zeroed past the text's NUL.
    std::memmove(out, text, textLength + 1);
    if (length > textLength + 1) {
        std::memset(out + textLength + 1, 0, static_cast<std::size_t>(length - textLength - 1));
    }
    return kOk;
}

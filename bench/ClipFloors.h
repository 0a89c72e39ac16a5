// The floors of the clip operations: a plain record holding what a clip
// holds, and the least work of filling, copying and emptying it with the
// host calls its texts require.
#ifndef VANTOREL_BENCH_CLIPFLOORS_H
#define VANTOREL_BENCH_CLIPFLOORS_H

#include <cstdint>
#include <cstring>

#include "OrvUtil.h"
#include "Vantorel.h"

namespace floors {

// What a clip holds, without its two table pointers.
struct PlainClip {
    std::uint32_t in;
    std::uint32_t dur;
    std::uint32_t effectType;
    std::uint32_t effectLen;
    char effectName[EFFECT_NAME_SIZE];
    std::uint32_t numbers[9];  // dwClipIn to dwInfChan, in record order
    char* clipName;
    char* name;
    char* comment;
    char* reel;
    std::int64_t creationTime;
    void* userData;
    std::uint32_t channel;
    std::uint32_t select;
    void* parent;
    PlainClip* next;
    PlainClip* prev;
};

struct PlainMasterClip {
    PlainClip clip;
    char* chanName[MAX_CHANS + 1];
    void* chanUserData[MAX_CHANS + 1];
};

// The first eight bytes of `src`, control bytes as spaces, filled out with
// spaces, then a NUL. Inline: it is the body of a floor, not a call of one.
inline void FitClipName(char* dest, const char* src) {
    const auto* from = reinterpret_cast<const unsigned char*>(src);
    std::uint32_t i = 0;
    for (; i < CLIP_NAME_LEN && from[i] != 0; ++i) {
        dest[i] = from[i] < ' ' ? ' ' : static_cast<char>(from[i]);
    }
    for (; i < CLIP_NAME_LEN; ++i) dest[i] = ' ';
    dest[CLIP_NAME_LEN] = '\0';
}

// A block of length + 3 bytes from OrvAlloc with a copy of the text; none
// for a text whose size does not fit in 32 bits.
inline char* CopyText(const char* text) {
    const std::size_t length = std::strlen(text);
    if (length > UINT32_MAX - 3) return nullptr;
    auto* block = static_cast<char*>(OrvAlloc(static_cast<std::uint32_t>(length + 3)));
    if (block != nullptr) std::memcpy(block, text, length + 1);
    return block;
}

// One text setter: the old block released, the text copied anew.
void SetName(PlainClip& c, const char* text);
// The clip name rewritten in place, its block taken on first need.
void SetClipName(PlainClip& c, const char* text);

// Gives the texts' blocks back and leaves the pointers null.
void ReleaseTexts(PlainClip& c);

// The numbers, range and texts of a clip, as a record gives them.
void FillFromRecord(PlainClip& c, const DCLIP& record, std::uint32_t in);

// A new copy with no effect and null linkage.
void CopyInto(PlainClip& to, const PlainClip& from);

// An assignment: the clip name rewritten in place, the other texts
// released and copied anew; effect and linkage kept.
void Assign(PlainClip& to, const PlainClip& from);

// As Assign, and the effect carried; dwSelect kept.
void AssignWithEffect(PlainClip& to, const PlainClip& from);

// The record's numbers, range (0, source length), texts and time; a reel
// or comment lying in the name or reel block is copied before that block
// goes.
void AssignFromRecord(PlainClip& c, const DCLIP& record);

void GetClip(const PlainClip& c, DCLIP& record);
std::uint32_t Translate(const PlainClip& c, std::uint32_t f);
// A text getter: the text with its NUL and the rest of `length` bytes zeroed.
std::uint32_t GetText(char* out, const char* text, std::uint64_t length);

// The master clip's copy: the clip part as CopyInto, then the tables.
void CopyInto(PlainMasterClip& to, const PlainMasterClip& from);
void Assign(PlainMasterClip& to, const PlainMasterClip& from);
void Release(PlainMasterClip& c);
void SetChanName(PlainMasterClip& c, std::uint32_t index, const char* text);
char* ChanName(const PlainMasterClip& c, std::uint32_t index);

}  // namespace floors

#endif

// SPDX-License-Identifier: Apache-2.0
// The floors: the plain memory work each operation needs (the stores, the
// bounded byte copies, one host block and one copy for each text), written
// without the library's rules. They live in a shared library of their own,
// built with the library's code generation, so that a floor is reached
// through the same kind of call as the operation it stands beside.
#ifndef VANTOREL_BENCH_FLOORS_H
#define VANTOREL_BENCH_FLOORS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Vantorel.h"

#define VANTOREL_FLOOR __attribute__((visibility("default")))

namespace floors {

// Ranges and effects: stores, and the 260-byte name as a bounded copy.

// What a constructed range holds: a table pointer, two numbers, no effect.
struct PlainRange {
    const void* table;
    std::uint32_t in;
    std::uint32_t dur;
    std::uint32_t kind;
    std::uint32_t len;
    char name[EFFECT_NAME_SIZE];
};

VANTOREL_FLOOR void ConstructRange(PlainRange& r, std::uint32_t in, std::uint32_t dur);
VANTOREL_FLOOR void CopyBytes(void* to, const void* from, std::size_t bytes);
VANTOREL_FLOOR void AssignRange(CTCRange& to, const CTCRange& from);
VANTOREL_FLOOR void StoreRange(CTCRange& r, std::uint32_t in, std::uint32_t dur);
VANTOREL_FLOOR void StoreFrame(std::uint32_t& field, std::uint32_t frame);
VANTOREL_FLOOR bool Overlap(const CTCRange& a, const CTCRange& b);
VANTOREL_FLOOR bool Contains(const CTCRange& a, const CTCRange& b);
VANTOREL_FLOOR void StoreEffect(CTCRange& r, std::uint32_t kind, const char* name,
                                std::uint32_t len);
VANTOREL_FLOOR void LoadEffect(const CTCRange& r, std::uint32_t* kind, std::uint32_t* len,
                               char* name);
VANTOREL_FLOOR bool HasEffect(const CTCRange& r);

// Eight-character fields and short texts: one pass over a few bytes.

// Up to eight bytes of `src`, spaces after them, then a NUL.
VANTOREL_FLOOR void CopyField(char* dest, const char* src);
VANTOREL_FLOOR int CompareField(const char* a, const char* b);
// Spaces after the field's text, then a NUL.
VANTOREL_FLOOR void PadField(char* field);
VANTOREL_FLOOR void TrimField(char* field, std::size_t length);
// The length of the text in a field, at most eight: what a prefix test of a
// name must read.
VANTOREL_FLOOR std::size_t ReadField(const char* field);
// The host's split of a path, for its extension.
VANTOREL_FLOOR void SplitExtension(const char* path, char* extension);

// Clips: a plain record holding what a clip holds, and one host block and
// one copy for each of its texts.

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
    // What a copy carries over as it is.
    struct Carried {
        std::int64_t creationTime;
        void* userData;
        std::uint32_t channel;
        std::uint32_t select;
    } carried;
    void* parent;
    PlainClip* next;
    PlainClip* prev;
};

struct PlainMasterClip {
    PlainClip clip;
    char* chanName[MAX_CHANS + 1];
    void* chanUserData[MAX_CHANS + 1];
};

VANTOREL_FLOOR void FillFromRecord(PlainClip& c, const DCLIP& record, std::uint32_t in);
// A new copy: numbers, range and texts; no effect, no linkage.
VANTOREL_FLOOR void CopyInto(PlainClip& to, const PlainClip& from);
// Onto a clip holding texts: its clip-name block rewritten, the other
// three released and copied anew.
VANTOREL_FLOOR void Assign(PlainClip& to, const PlainClip& from);
// As Assign, and the effect carried.
VANTOREL_FLOOR void AssignWithEffect(PlainClip& to, const PlainClip& from);
VANTOREL_FLOOR void AssignFromRecord(PlainClip& c, const DCLIP& record);
VANTOREL_FLOOR void ReleaseTexts(PlainClip& c);
VANTOREL_FLOOR void GetClip(const PlainClip& c, DCLIP& record);
VANTOREL_FLOOR std::uint32_t Translate(const PlainClip& c, std::uint32_t f);
VANTOREL_FLOOR void SetName(PlainClip& c, const char* text);
VANTOREL_FLOOR void SetClipName(PlainClip& c, const char* text);
// The text and the rest of `length` bytes zeroed.
VANTOREL_FLOOR void GetText(char* out, const char* text, std::size_t length);

VANTOREL_FLOOR void CopyInto(PlainMasterClip& to, const PlainMasterClip& from);
VANTOREL_FLOOR void Assign(PlainMasterClip& to, const PlainMasterClip& from);
VANTOREL_FLOOR void Release(PlainMasterClip& c);
VANTOREL_FLOOR void SetChanName(PlainMasterClip& c, std::uint32_t index, const char* text);
VANTOREL_FLOOR char* ChanName(const PlainMasterClip& c, std::uint32_t index);

// Edit decision lists: a text's lines found and split into their fields,
// nothing classified or kept.

struct LineFields {
    std::uint64_t fields;  // blank-parted fields of every line
    std::uint64_t sum;     // each field's first byte and length, added up
};

// Every LF-ended line of `text`, split at spaces, tabs and CRs.
VANTOREL_FLOOR LineFields SplitLinesAndFields(const char* text, std::size_t size);

// The chain a list reads as, built again from what the read gave it: the
// host calls any reader makes (one `new (std::nothrow) CClip` a clip, the
// clips' setters and their OrvAlloc blocks, in the order and of the sizes
// of the read), the copy of each text, the numbers and effects, the links;
// no line read. The clips are the library's own, so that a host deletes
// the chain as it deletes a read's.

// A clip, in chain order: what the read gave it.
struct PlannedClip {
    std::uint32_t in;
    std::uint32_t dur;
    std::uint32_t clipIn;
    std::uint32_t clipOut;
    std::uint32_t clipStart;
    std::uint32_t clipEnd;
    std::uint32_t clipAux;
    std::uint32_t vidChan;
    std::uint32_t audChan;
    bool effect;  // given one with SetEffect
    std::uint32_t effectKind;
    std::uint32_t effectLen;
    std::uint32_t effectName;  // kDefaultEffectName, or an offset into ChainPlan::effectNames
};

constexpr std::uint32_t kDefaultEffectName = 0xFFFFFFFFu;

enum class ClipText : std::uint8_t { kReel, kClipName, kName, kComment };

// One setter call, in the order of the read's.
struct PlannedText {
    std::uint32_t clip;    // the clip's place in the chain
    std::uint32_t length;  // of the text, its NUL left out
    std::uint64_t offset;  // of the text in ChainPlan::texts
    ClipText field;
};

struct ChainPlan {
    std::vector<PlannedClip> clips;
    std::vector<PlannedText> calls;
    std::string texts;          // each call's text and a NUL, in call order
    std::string effectNames;    // each name given, and a NUL
    std::vector<char> scratch;  // room for the longest text and its NUL
};

// The chain, or as much of it as the heap gave (complete false).
struct BuiltChain {
    CClip* first;
    bool complete;
};

// Every clip made and linked right before its first setter call, as the
// read makes it before its texts; each text but the clip name copied to
// the scratch first, as the read takes a field out of its line before it
// hands it on (the clip name is the reel's copy, or a name of the
// library's). The clips are then the caller's.
VANTOREL_FLOOR BuiltChain BuildChain(ChainPlan& plan);

}  // namespace floors

#endif

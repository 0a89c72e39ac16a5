// What the clip suites share: a clip's whole state as plain values, so that a
// test states what an operation leaves by comparing two snapshots, and the
// host calls the suites look at.
#ifndef VANTOREL_TESTS_CLIPTESTING_H
#define VANTOREL_TESTS_CLIPTESTING_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "HostFixture.h"
#include "Vantorel.h"

enum class Text { kClipName, kName, kReel, kComment };

struct ClipSnapshot {
    std::array<std::uint32_t, 9> numbers{};  // dwClipIn to dwInfChan, in record order
    std::uint32_t in = 0;
    std::uint32_t dur = 0;
    std::array<std::optional<std::string>, 4> texts;  // indexed by Text; nullopt when absent
    std::uint32_t effectType = 0;
    std::uint32_t effectLen = 0;
    std::string effectName;
    void* userData = nullptr;
    std::uint32_t channel = 0;
    std::uint32_t select = 0;
    std::int64_t creationTime = 0;
    void* parent = nullptr;
    CClip* next = nullptr;
    CClip* prev = nullptr;

    std::optional<std::string>& text(Text t) { return texts[static_cast<std::size_t>(t)]; }

    auto Tied() const {
        return std::tie(numbers, in, dur, texts, effectType, effectLen, effectName, userData,
                        channel, select, creationTime, parent, next, prev);
    }
    bool operator==(const ClipSnapshot& other) const { return Tied() == other.Tied(); }
};

inline std::array<std::uint32_t, 9> RecordNumbers(const DCLIP& r) {
    return {r.dwClipIn,   r.dwClipOut, r.dwClipStart, r.dwClipEnd, r.dwClipAux,
            r.dwReserved, r.dwVidChan, r.dwAudChan,   r.dwInfChan};
}

inline std::optional<std::string> HeldText(const char* text) {
    if (text == nullptr) return std::nullopt;
    return std::string(text);
}

// The clip's own four text pointers, indexed by Text.
inline std::array<char*, 4> HeldPointers(const CClip& c) {
    return {c.pszClipName, c.pszName, c.pszReel, c.pszComment};
}

inline ClipSnapshot Snapshot(const CClip& c) {
    ClipSnapshot s;
    s.numbers = RecordNumbers(c);
    s.in = c.dwIn;
    s.dur = c.dwDur;
    const std::array<char*, 4> held = HeldPointers(c);
    for (std::size_t t = 0; t < held.size(); ++t) s.texts[t] = HeldText(held[t]);
    s.effectType = c.dwEffectType;
    s.effectLen = c.dwEffectLen;
    s.effectName.assign(c.szEffectName, strnlen(c.szEffectName, EFFECT_NAME_SIZE));
    s.userData = c.pUserData;
    s.channel = c.dwChannel;
    s.select = c.dwSelect;
    s.creationTime = c.llCreationTime;
    s.parent = c.pParent;
    s.next = c.pNext;
    s.prev = c.pPrev;
    return s;
}

inline std::ostream& operator<<(std::ostream& os, const ClipSnapshot& s) {
    os << "{numbers";
    for (std::uint32_t n : s.numbers) os << ' ' << n;
    os << "; range " << s.in << '+' << s.dur << "; texts";
    for (const auto& t : s.texts) os << ' ' << (t ? '"' + *t + '"' : std::string("absent"));
    os << "; effect " << s.effectType << '/' << s.effectLen << " \"" << s.effectName
       << "\"; userData " << s.userData << "; channel " << s.channel << "; select " << s.select
       << "; time " << s.creationTime << "; linkage " << s.parent << ' ' << s.next << ' ' << s.prev
       << '}';
    return os;
}

// The block of a held text, as the host sees it: 9 bytes for the clip name,
// length + 3 for the others.
inline std::uint32_t BlockSizeFor(Text t, const std::string& text) {
    return t == Text::kClipName ? CLIP_NAME_LEN + 1 : static_cast<std::uint32_t>(text.size() + 3);
}

// Things a clip's caller fields may point at; the library never follows them.
struct ClipLinks {
    int data = 0;
    int owner = 0;
    CClip next;
    CClip prev;
};

struct ClipTexts {
    const char* clipName;
    const char* name;
    const char* reel;
    const char* comment;
};

// Gives every field but the effect a value derived from `seed`, so that two
// clips filled from different seeds differ everywhere. The source length is
// 1000 frames and the range 40 frames, both well under the ceiling.
inline void FillClip(CClip& c, std::uint32_t seed, const ClipTexts& texts, ClipLinks& links) {
    c.ClipInDur(seed + 1, 1000);
    c.ClipStart(seed + 3);
    c.ClipEnd(seed + 4);
    c.ClipAux(seed + 5);
    c.dwReserved = seed + 6;
    c.VidChan(seed + 7);
    c.AudChan(seed + 8);
    c.InfChan(seed + 9);
    c.InDur(seed + 10, 40);
    c.UserData(&links.data);
    c.Channel(seed + 11);
    c.Select(seed + 12);
    c.SetCreationTime(std::int64_t{seed} + 13);
    c.Parent(&links.owner);
    c.Next(&links.next);
    c.Prev(&links.prev);
    c.SetClipName(texts.clipName);
    c.SetName(texts.name);
    c.SetReel(texts.reel);
    c.SetComment(texts.comment);
}

namespace testhost {

// The host calls of one kind from call number `from` on, in order.
inline std::vector<TestHostCall> CallsSince(std::size_t from, TestHostCallKind kind) {
    std::vector<TestHostCall> calls;
    for (std::size_t i = from; i < TestHostCallCount(); ++i) {
        if (TestHostCallAt(i)->kind == kind) calls.push_back(*TestHostCallAt(i));
    }
    return calls;
}

// The blocks passed to OrvFree from call number `from` on, in order.
inline std::vector<void*> ReleasedBlocks(std::size_t from = 0) {
    std::vector<void*> blocks;
    for (const TestHostCall& call : CallsSince(from, kHostFree)) blocks.push_back(call.block);
    return blocks;
}

// The sizes asked of OrvAlloc from call number `from` on, in order.
inline std::vector<std::uint32_t> AskedSizes(std::size_t from = 0) {
    std::vector<std::uint32_t> sizes;
    for (const TestHostCall& call : CallsSince(from, kHostAlloc)) sizes.push_back(call.bytes);
    return sizes;
}

}  // namespace testhost

#endif

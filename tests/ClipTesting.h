// SPDX-License-Identifier: Apache-2.0
// What the suites share: the fixture that runs a test over the instrumented
// host, the host calls a test looks at, and a clip's or master clip's whole
// state as plain values, so that a test states what an operation leaves by
// comparing two snapshots.
#ifndef VANTOREL_TESTS_CLIPTESTING_H
#define VANTOREL_TESTS_CLIPTESTING_H

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "InstrumentedHost.h"
#include "Vantorel.h"

// --- The host ----------------------------------------------------------------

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

// The OrvAlloc and OrvFree calls from call number `from` on, in order, one
// a line: "alloc N" (and " refused" when no block came), "free WHAT", WHAT
// being the name `named` gives the block, or "#k" for the block of the k-th
// allocation of these calls.
inline std::vector<std::string> BlockCalls(std::size_t from,
                                           const std::map<const void*, std::string>& named = {}) {
    std::vector<std::string> lines;
    std::map<const void*, std::string> given;
    std::size_t allocations = 0;
    for (std::size_t i = from; i < TestHostCallCount(); ++i) {
        const TestHostCall& call = *TestHostCallAt(i);
        if (call.kind == kHostAlloc) {
            ++allocations;
            lines.push_back("alloc " + std::to_string(call.bytes) +
                            (call.block == nullptr ? " refused" : ""));
            if (call.block != nullptr) given[call.block] = "#" + std::to_string(allocations);
        } else if (call.kind == kHostFree) {
            const auto name = named.find(call.block);
            const auto ours = given.find(call.block);
            lines.push_back("free " + (name != named.end()   ? name->second
                                       : ours != given.end() ? ours->second
                                                             : std::string("an unknown block")));
        }
    }
    return lines;
}

// Every fault the host has seen, one per line.
inline std::string Faults() {
    std::string text;
    for (std::size_t i = 0; i < TestHostFaultCount(); ++i) {
        text += TestHostFaultAt(i);
        text += '\n';
    }
    return text;
}

// No fault so far, and no block live: what every object of a test leaves
// once it is gone.
inline void ExpectClean() {
    EXPECT_EQ(TestHostFaultCount(), 0u) << Faults();
    EXPECT_EQ(TestHostLiveBlockCount(), 0u) << "blocks still live";
}

}  // namespace testhost

// Each test starts with a clean record and ends with no fault and no live
// block. A test that runs several cases keeps the record whole: it takes the
// call count as a mark where a case begins, and never resets the host, so
// a block one case leaks still fails the test.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override { TestHostReset(); }
    void TearDown() override {
        testhost::ExpectClean();
        TestHostReset();
    }
};

// --- Where a text is held ----------------------------------------------------

enum class Text { kClipName, kName, kReel, kComment };

inline std::ostream& operator<<(std::ostream& os, Text t) {
    static const char* const kNames[] = {"clip name", "name", "reel", "comment"};
    return os << kNames[static_cast<std::size_t>(t)];
}

// A text's place: one of a clip's four fields, or a master clip's channel
// name slot.
struct TextPlace {
    TextPlace(Text t) : field(t) {}  // every field of a clip is a place
    static TextPlace Channel(std::uint32_t slot) {
        TextPlace place(Text::kClipName);
        place.field.reset();
        place.slot = slot;
        return place;
    }

    std::optional<Text> field;  // null: a channel name
    std::uint32_t slot = 0;     // the channel, when no field

    auto Tied() const { return std::tie(field, slot); }
    bool operator==(const TextPlace& other) const { return Tied() == other.Tied(); }
    bool operator<(const TextPlace& other) const { return Tied() < other.Tied(); }
};

inline std::ostream& operator<<(std::ostream& os, const TextPlace& place) {
    if (place.field) return os << *place.field;
    return os << "channel " << place.slot << " name";
}

// The block of a held text, as the host sees it: 9 bytes for the clip name,
// length + 3 for every other text, channel names included.
inline std::uint32_t BlockSizeFor(const TextPlace& place, const std::string& text) {
    return place.field == Text::kClipName ? CLIP_NAME_LEN + 1
                                          : static_cast<std::uint32_t>(text.size() + 3);
}

inline std::optional<std::string> HeldText(const char* text) {
    if (text == nullptr) return std::nullopt;
    return std::string(text);
}

// --- Snapshots ---------------------------------------------------------------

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

// A master clip: its clip part, then the 97 slots of each channel table.
struct MasterClipSnapshot {
    ClipSnapshot clip;
    std::array<std::optional<std::string>, MAX_CHANS + 1> chanNames;
    std::array<void*, MAX_CHANS + 1> chanData{};

    std::optional<std::string>& text(const TextPlace& place) {
        return place.field ? clip.text(*place.field) : chanNames[place.slot];
    }

    auto Tied() const { return std::tie(clip, chanNames, chanData); }
    bool operator==(const MasterClipSnapshot& other) const { return Tied() == other.Tied(); }
};

inline std::array<std::uint32_t, 9> RecordNumbers(const DCLIP& r) {
    return {r.dwClipIn,   r.dwClipOut, r.dwClipStart, r.dwClipEnd, r.dwClipAux,
            r.dwReserved, r.dwVidChan, r.dwAudChan,   r.dwInfChan};
}

// The clip's own four text pointers, indexed by Text; the packed record's
// pointers are read by value.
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

inline MasterClipSnapshot Snapshot(const CMasterClip& c) {
    MasterClipSnapshot s;
    s.clip = Snapshot(static_cast<const CClip&>(c));
    for (std::uint32_t i = 0; i <= MAX_CHANS; ++i) {
        s.chanNames[i] = HeldText(c.pChanName[i]);
        s.chanData[i] = c.pChanUserData[i];
    }
    return s;
}

// A text a clip or master clip holds, and where.
struct PlacedText {
    TextPlace place;
    const char* text;
};

// Every text a master clip holds: the clip part's, then the name slots.
inline std::vector<PlacedText> HeldTexts(const CMasterClip& c) {
    std::vector<PlacedText> held;
    const std::array<char*, 4> clipTexts = HeldPointers(c);
    for (std::size_t t = 0; t < clipTexts.size(); ++t) {
        if (clipTexts[t] != nullptr) held.push_back({static_cast<Text>(t), clipTexts[t]});
    }
    for (std::uint32_t i = 0; i <= MAX_CHANS; ++i) {
        if (c.pChanName[i] != nullptr) held.push_back({TextPlace::Channel(i), c.pChanName[i]});
    }
    return held;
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

// The clip part, then only the slots that hold something.
inline std::ostream& operator<<(std::ostream& os, const MasterClipSnapshot& s) {
    os << s.clip << " channels {";
    for (std::uint32_t i = 0; i <= MAX_CHANS; ++i) {
        if (!s.chanNames[i] && s.chanData[i] == nullptr) continue;
        os << ' ' << i << ':' << (s.chanNames[i] ? '"' + *s.chanNames[i] + '"' : "unnamed") << '/'
           << s.chanData[i];
    }
    return os << " }";
}

// --- Filling a clip ----------------------------------------------------------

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

#endif

// What the EDL suites share: reading a list with its diagnostics kept,
// a chain's clips as plain values (so that "the same clips" is one
// comparison), writing into a string, and a fixture over the instrumented
// host that ends each test with no fault and no live block.
#ifndef VANTOREL_TESTS_EDL_EDLTESTING_H
#define VANTOREL_TESTS_EDL_EDLTESTING_H

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "InstrumentedHost.h"
#include "VantorelEdl.h"

namespace edltest {

struct Diagnostic {
    std::uint32_t line;
    EdlSeverity severity;
    EdlProblem problem;
    std::string message;
};

// A chain from EdlRead, deleted with EdlDeleteChain when it goes.
class Chain {
public:
    Chain() = default;
    Chain(const Chain&) = delete;
    Chain& operator=(const Chain&) = delete;
    ~Chain() { EdlDeleteChain(first_); }
    void Take(CClip* first) {
        EdlDeleteChain(first_);
        first_ = first;
    }
    CClip* first() const { return first_; }
    // The i-th clip; fails the test and gives null past the end.
    CClip* at(std::size_t index) const {
        CClip* clip = first_;
        for (std::size_t i = 0; i < index && clip != nullptr; ++i) clip = clip->pNext;
        EXPECT_NE(clip, nullptr) << "no clip " << index;
        return clip;
    }

private:
    CClip* first_ = nullptr;
};

struct ReadOutcome {
    std::int32_t status = 0;
    EdlReadResult result{};
    std::vector<Diagnostic> diagnostics;
    Chain chain;
};

inline void CollectDiagnostic(void* context, const EdlDiagnostic* diagnostic) {
    static_cast<std::vector<Diagnostic>*>(context)->push_back(Diagnostic{
        diagnostic->line, diagnostic->severity, diagnostic->problem, diagnostic->message});
}

// Reads `text` into `outcome`; the text is copied into a buffer of its own
// length, so that a read past its end shows under the sanitizers.
inline void Read(const std::string& text, EdlRate rate, ReadOutcome* outcome) {
    std::vector<char> bytes(text.begin(), text.end());
    outcome->diagnostics.clear();
    outcome->status = EdlRead(bytes.data(), bytes.size(), rate, CollectDiagnostic,
                              &outcome->diagnostics, &outcome->result);
    outcome->chain.Take(outcome->result.first);
}

inline std::string Title(const std::string& text, const EdlReadResult& result) {
    return text.substr(result.titleOffset, result.titleLength);
}

// Writes the chain; the status goes to *status.
inline std::string Write(const CClip* first, EdlRate rate, const std::string& title,
                         std::int32_t* status) {
    EdlWriteResult measured{};
    *status = EdlWrite(first, rate, title.data(), title.size(), nullptr, 0, &measured);
    if (*status != EDL_TOO_SMALL) return std::string();
    std::string text(measured.length, '\0');
    EdlWriteResult written{};
    *status = EdlWrite(first, rate, title.data(), title.size(), text.data(), text.size(), &written);
    EXPECT_EQ(written.length, measured.length);
    return text;
}

inline std::optional<std::string> Held(const char* text) {
    if (text == nullptr) return std::nullopt;
    return std::string(text);
}

// Everything a clip holds but its linkage.
struct ClipState {
    std::uint32_t in, dur, effectType, effectLen;
    std::string effectName;
    std::array<std::uint32_t, 9> numbers;
    std::array<std::optional<std::string>, 4> texts;  // clip name, name, reel, comment
    std::int64_t creationTime;
    void* userData;
    std::uint32_t channel, select;
    void* parent;

    auto Tied() const {
        return std::tie(in, dur, effectType, effectLen, effectName, numbers, texts, creationTime,
                        userData, channel, select, parent);
    }
    bool operator==(const ClipState& other) const { return Tied() == other.Tied(); }
};

inline ClipState StateOf(const CClip& c) {
    return ClipState{c.dwIn,
                     c.dwDur,
                     c.dwEffectType,
                     c.dwEffectLen,
                     c.szEffectName,
                     {c.dwClipIn, c.dwClipOut, c.dwClipStart, c.dwClipEnd, c.dwClipAux,
                      c.dwReserved, c.dwVidChan, c.dwAudChan, c.dwInfChan},
                     {Held(c.pszClipName), Held(c.pszName), Held(c.pszReel), Held(c.pszComment)},
                     c.llCreationTime,
                     c.pUserData,
                     c.dwChannel,
                     c.dwSelect,
                     c.pParent};
}

inline std::ostream& operator<<(std::ostream& os, const std::optional<std::string>& text) {
    return text ? os << '"' << *text << '"' : os << "(none)";
}

inline std::ostream& operator<<(std::ostream& os, const ClipState& s) {
    os << "{range " << s.in << "+" << s.dur << ", effect " << s.effectType << "/" << s.effectLen
       << " \"" << s.effectName << "\", record";
    for (const std::uint32_t n : s.numbers) os << ' ' << n;
    os << ", texts";
    for (const auto& text : s.texts) os << ' ' << text;
    return os << "}";
}

// The clips from `first` on, checking that pPrev mirrors pNext.
inline std::vector<ClipState> States(const CClip* first) {
    std::vector<ClipState> states;
    const CClip* previous = nullptr;
    for (const CClip* c = first; c != nullptr; c = c->pNext) {
        EXPECT_EQ(c->pPrev, previous) << "clip " << states.size();
        states.push_back(StateOf(*c));
        previous = c;
    }
    return states;
}

}  // namespace edltest

// Each test starts with a clean host record and ends with no fault and
// no block still live.
class EdlHostTest : public ::testing::Test {
protected:
    void SetUp() override { TestHostReset(); }
    void TearDown() override {
        EXPECT_EQ(TestHostFaultCount(), 0u);
        EXPECT_EQ(TestHostLiveBlockCount(), 0u) << "blocks still live at the end of the test";
        TestHostReset();
    }
};

#endif

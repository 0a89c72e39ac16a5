// SPDX-License-Identifier: Apache-2.0
// What the EDL suites share beyond ClipTesting.h (the host fixture and the
// clip snapshots): reading a list with its diagnostics kept, a chain's
// clips as snapshots (so that "the same clips" is one comparison), and
// writing into a string.
#ifndef VANTOREL_TESTS_EDL_EDLTESTING_H
#define VANTOREL_TESTS_EDL_EDLTESTING_H

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ClipTesting.h"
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

// The clips from `first` on, checking that pPrev mirrors pNext. Each
// snapshot leaves the linkage out, so that two chains compare clip by clip.
inline std::vector<ClipSnapshot> States(const CClip* first) {
    std::vector<ClipSnapshot> states;
    const CClip* previous = nullptr;
    for (const CClip* c = first; c != nullptr; c = c->pNext) {
        EXPECT_EQ(c->pPrev, previous) << "clip " << states.size();
        states.push_back(Snapshot(*c));
        states.back().next = nullptr;
        states.back().prev = nullptr;
        previous = c;
    }
    return states;
}

}  // namespace edltest

#endif

// SPDX-License-Identifier: Apache-2.0
// What the EDL suites share beyond ClipTesting.h (the host fixture and the
// clip snapshots), on the library's C++ layer: reading a list with its
// diagnostics kept, a chain's clips as snapshots (so that "the same clips"
// is one comparison), and writing into a string.
#ifndef VANTOREL_TESTS_EDL_EDLTESTING_H
#define VANTOREL_TESTS_EDL_EDLTESTING_H

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ClipTesting.h"
#include "VantorelEdl.h"
#include "VantorelEdl.hpp"

namespace edltest {

// The i-th clip of a chain; fails the test and gives null past the end.
inline CClip* At(const vedl::Chain& chain, std::size_t index) {
    CClip* clip = chain.first();
    for (std::size_t i = 0; i < index && clip != nullptr; ++i) clip = clip->pNext;
    EXPECT_NE(clip, nullptr) << "no clip " << index;
    return clip;
}

// A read as the suites look at it: the status as the C interface gives it.
struct ReadOutcome {
    std::int32_t status = 0;
    EdlReadResult result{};
    std::vector<vedl::Diagnostic> diagnostics;
    vedl::Chain chain;

    CClip* at(std::size_t index) const { return At(chain, index); }
};

// Reads `text` into `outcome`; the text is copied into a buffer of its own
// length, so that a read past its end shows under the sanitizers.
inline void Read(const std::string& text, EdlRate rate, ReadOutcome* outcome,
                 EdlReadMode mode = EdlReadMode::Strict) {
    const std::vector<char> bytes(text.begin(), text.end());
    const EdlReadOptions options{mode};
    vedl::List list = vedl::Read(std::string_view(bytes.data(), bytes.size()), rate, &options);
    outcome->status = static_cast<std::int32_t>(list.status);
    outcome->result = list.result;
    outcome->diagnostics = std::move(list.diagnostics);
    outcome->chain = std::move(list.chain);
}

inline std::string Title(const std::string& text, const EdlReadResult& result) {
    return text.substr(result.titleOffset, result.titleLength);
}

// Writes the chain; the status goes to *status.
inline std::string Write(const CClip* first, EdlRate rate, const std::string& title,
                         std::int32_t* status, const EdlWriteOptions* options = nullptr) {
    vedl::Written written = vedl::Write(first, rate, title, options);
    *status = static_cast<std::int32_t>(written.status);
    return written.text;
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

// SPDX-License-Identifier: Apache-2.0
// What the .otio suites share: reading a timeline with its diagnostics
// kept, writing a chain into a string, and the fixtures by name.
#ifndef VANTOREL_TESTS_OTIO_OTIOTESTING_H
#define VANTOREL_TESTS_OTIO_OTIOTESTING_H

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ClipTesting.h"
#include "EdlTesting.h"
#include "OtioFixtures.h"
#include "VantorelEdl.hpp"
#include "VantorelOtio.hpp"

namespace otiotest {

using Diagnostic = votio::Diagnostic;

// A read as the suites look at it: the status as the C interface gives it.
struct Timeline {
    std::int32_t status = 0;
    OtioReadResult result{};
    std::vector<Diagnostic> diagnostics;
    vedl::Chain chain;
    std::string name;

    CClip* at(std::size_t index) const { return edltest::At(chain, index); }
    bool Has(OtioProblem problem) const {
        for (const Diagnostic& d : diagnostics) {
            if (d.problem == problem) return true;
        }
        return false;
    }
};

// Reads `text` from a buffer of its own length, so that a read past its
// end shows under the sanitizers.
inline void Read(const std::string& text, Timeline* timeline, const OtioReadOptions& options = {}) {
    const std::vector<char> bytes(text.begin(), text.end());
    votio::Timeline read = votio::Read(std::string_view(bytes.data(), bytes.size()), &options);
    timeline->status = static_cast<std::int32_t>(read.status);
    timeline->result = read.result;
    timeline->diagnostics = std::move(read.diagnostics);
    timeline->chain = std::move(read.chain);
    timeline->name = std::move(read.name);
}

inline std::string Write(const CClip* first, EdlRate rate, const std::string& name,
                         std::int32_t* status) {
    votio::Written written = votio::Write(first, rate, name);
    *status = static_cast<std::int32_t>(written.status);
    return written.text;
}

inline std::string Fixture(const char* name) {
    for (std::size_t i = 0; i < kOtioFixtureCount; ++i) {
        if (std::strcmp(kOtioFixtures[i].name, name) == 0) {
            return std::string(kOtioFixtures[i].bytes, kOtioFixtures[i].length);
        }
    }
    ADD_FAILURE() << "no fixture " << name;
    return std::string();
}

}  // namespace otiotest

#endif

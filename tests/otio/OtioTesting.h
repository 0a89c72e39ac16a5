// SPDX-License-Identifier: Apache-2.0
// What the .otio suites share: reading a timeline with its diagnostics
// kept, writing a chain into a string, and the fixtures by name.
#ifndef VANTOREL_TESTS_OTIO_OTIOTESTING_H
#define VANTOREL_TESTS_OTIO_OTIOTESTING_H

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ClipTesting.h"
#include "EdlTesting.h"
#include "OtioFixtures.h"
#include "VantorelEdl.hpp"
#include "VantorelOtio.h"

namespace otiotest {

struct Diagnostic {
    std::uint64_t line;
    std::uint64_t column;
    EdlSeverity severity;
    OtioProblem problem;
    std::string message;
};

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

inline void Collect(void* context, const OtioDiagnostic* diagnostic) {
    static_cast<std::vector<Diagnostic>*>(context)->push_back(
        Diagnostic{diagnostic->line, diagnostic->column, diagnostic->severity, diagnostic->problem,
                   diagnostic->message});
}

// Reads `text` from a buffer of its own length, so that a read past its
// end shows under the sanitizers.
inline void Read(const std::string& text, Timeline* timeline, OtioReadOptions options = {}) {
    const std::vector<char> bytes(text.begin(), text.end());
    char name[256];
    options.nameBuffer = name;
    options.nameSize = sizeof name;
    timeline->status = OtioRead(bytes.data(), bytes.size(), &options, Collect,
                                &timeline->diagnostics, &timeline->result);
    timeline->chain.reset(timeline->result.first);
    timeline->name = name;
}

inline std::string Write(const CClip* first, EdlRate rate, const std::string& name,
                         std::int32_t* status) {
    OtioWriteResult result{};
    *status = OtioWrite(first, rate, name.data(), name.size(), nullptr, 0, &result);
    if (*status != EDL_OK) return std::string();
    std::string text(result.length, '\0');
    *status = OtioWrite(first, rate, name.data(), name.size(), text.data(), text.size(), &result);
    return text;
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

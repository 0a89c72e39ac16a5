// SPDX-License-Identifier: Apache-2.0
// A host of the .otio companion library, on the C run-time alone, so that
// it runs in every build, the MSVC-ABI one included: each timeline of
// tests/otio/data (built into the program) reads with the clips and
// warnings it should, writes and keeps both round-trip promises; and a
// refused block at any point of a read or a write leaves no clip and no
// block. Exit status 0 when all holds.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "Checks.h"
#include "HostLedger.h"
#include "OtioFixtures.h"
#include "SameClips.h"
#include "VantorelOtio.h"

namespace {

struct Expectation {
    const char* name;
    std::uint32_t clips;
    std::uint32_t warnings;
    EdlRate rate;
};

const Expectation kExpectations[] = {
    {"adapter-dissolves.otio", 9, 0, EdlRate::Fps24},  {"adapter-notes.otio", 3, 0, EdlRate::Fps24},
    {"cuts-23976.otio", 3, 0, EdlRate::Fps23_976},     {"harbour.otio", 3, 0, EdlRate::Fps24},
    {"harbour.written.otio", 3, 0, EdlRate::Fps24},    {"kept-data.otio", 5, 0, EdlRate::Fps24},
    {"legacy-clip1.otio", 3, 0, EdlRate::Fps24},       {"nested-stack.otio", 6, 1, EdlRate::Fps25},
    {"non-integer.otio", 2, 2, EdlRate::Fps23_976},    {"speed.otio", 3, 0, EdlRate::Fps24},
    {"tracks-2997df.otio", 4, 1, EdlRate::Fps29_97DF}, {"wipe-gaps-25.otio", 6, 0, EdlRate::Fps25},
};

// Far more than the longest fixture takes written.
constexpr std::uint64_t kWrittenSize = 65536;
char written[kWrittenSize];
char again[kWrittenSize];
char name[256];

struct Diagnostics {
    std::uint32_t count = 0;
    bool eachSaysWhereAndWhat = true;
};

void CountDiagnostic(void* context, const OtioDiagnostic* diagnostic) {
    auto* seen = static_cast<Diagnostics*>(context);
    ++seen->count;
    if (diagnostic->line == 0 || diagnostic->column == 0 || diagnostic->message == nullptr ||
        diagnostic->message[0] == '\0') {
        seen->eachSaysWhereAndWhat = false;
    }
}

void CheckFixture(const ExampleList& fixture, const Expectation& e) {
    const char* about = fixture.name;
    Diagnostics diagnostics;
    OtioReadOptions options{};
    options.nameBuffer = name;
    options.nameSize = sizeof name;
    OtioReadResult first{};
    Check(OtioRead(fixture.bytes, fixture.length, CountDiagnostic, &diagnostics, &first,
                   &options) == EDL_OK,
          about, "reads");
    Check(first.clipCount == e.clips && ChainLength(first.first) == e.clips, about, "the clips");
    Check(first.warningCount == e.warnings && diagnostics.count == e.warnings &&
              diagnostics.eachSaysWhereAndWhat,
          about, "the warnings, each with its line, column and message");
    Check(first.rate == e.rate, about, "the rate");

    OtioWriteResult result{};
    Check(OtioWrite(first.first, first.rate, name, first.nameLength, written, kWrittenSize,
                    &result) == EDL_OK,
          about, "the clips read write");
    const std::uint64_t writtenLength = result.length;
    OtioReadResult second{};
    Check(OtioRead(written, writtenLength, nullptr, nullptr, &second, &options) == EDL_OK &&
              second.warningCount == 0,
          about, "what was written reads without a word");
    Check(SameClips(first.first, second.first) && second.rate == first.rate, about,
          "read, written and read again: the same clips");
    Check(OtioWrite(second.first, second.rate, name, second.nameLength, again, kWrittenSize,
                    &result) == EDL_OK &&
              result.length == writtenLength && std::memcmp(again, written, writtenLength) == 0,
          about, "what was written writes back byte for byte");
    EdlDeleteChain(first.first);
    EdlDeleteChain(second.first);
}

// Each OrvAlloc of a read, then of a write, refused in turn.
void RefusedBlocks(const ExampleList& fixture) {
    const std::uint32_t live = LedgerLiveBlockCount();
    for (std::uint32_t n = 1;; ++n) {
        LedgerRefuseAllocation(n);
        OtioReadResult result{};
        const std::int32_t status =
            OtioRead(fixture.bytes, fixture.length, nullptr, nullptr, &result);
        LedgerRefuseAllocation(0);
        if (status == EDL_OK) {
            EdlDeleteChain(result.first);
            break;
        }
        Check(status == EDL_NO_MEMORY && result.first == nullptr && LedgerLiveBlockCount() == live,
              fixture.name, "a refused block in a read gives EDL_NO_MEMORY and leaves nothing");
    }
    OtioReadResult read{};
    Check(OtioRead(fixture.bytes, fixture.length, nullptr, nullptr, &read) == EDL_OK, fixture.name,
          "reads");
    const std::uint32_t chain = LedgerLiveBlockCount();
    for (std::uint32_t n = 1;; ++n) {
        LedgerRefuseAllocation(n);
        OtioWriteResult result{};
        const std::int32_t status =
            OtioWrite(read.first, read.rate, nullptr, 0, nullptr, 0, &result);
        LedgerRefuseAllocation(0);
        Check(LedgerLiveBlockCount() == chain, fixture.name, "a write leaves no block");
        if (status == EDL_OK) break;
        Check(status == EDL_NO_MEMORY, fixture.name, "a refused block in a write: EDL_NO_MEMORY");
    }
    EdlDeleteChain(read.first);
}

}  // namespace

int main() {
    const std::size_t expected = sizeof kExpectations / sizeof kExpectations[0];
    Check(kOtioFixtureCount == expected, "tests/otio/data", "every fixture has a row");
    for (std::size_t i = 0; i < kOtioFixtureCount; ++i) {
        const Expectation* e = nullptr;
        for (const Expectation& row : kExpectations) {
            if (std::strcmp(row.name, kOtioFixtures[i].name) == 0) e = &row;
        }
        Check(e != nullptr, kOtioFixtures[i].name, "the fixture has a row");
        if (e != nullptr) CheckFixture(kOtioFixtures[i], *e);
        if (std::strcmp(kOtioFixtures[i].name, "kept-data.otio") == 0) {
            RefusedBlocks(kOtioFixtures[i]);
        }
    }
    return Verdict("every timeline crossed the library boundary as expected");
}

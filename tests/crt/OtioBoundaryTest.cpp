// SPDX-License-Identifier: Apache-2.0
// A host of the .otio companion library, on the C run-time alone, so that
// it runs in every build, the MSVC-ABI one included: each timeline of
// tests/otio/data (built into the program) reads with the clips and
// warnings it should, writes and keeps both round-trip promises; numbers
// read correctly rounded through the run-time's own strtod; and a refused
// block at any point of a read or a write leaves no clip and no block.
// Exit status 0 when all holds.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "Checks.h"
#include "HostLedger.h"
#include "OtioFixtures.h"
#include "SameClips.h"
#include "VantorelOtio.h"

namespace {

// Drives the .otio library through three kinds of check. main runs CheckNumbers, then pairs each
// built-in fixture by name with a row of kExpectations and hands both to CheckFixture, which
// reads, writes, reads again and writes again. One fixture also goes to RefusedBlocks, where the
// host is told to refuse memory at one call after another. CheckFixture works in static buffers,
// so its calls must not overlap. Findings go to Check, and main returns what Verdict gives.
struct Expectation {
    const char* name;
    std::uint32_t clips;
    std::uint32_t warnings;
    EdlRate rate;
};

// Rows are found by name, so their order is free, but main also compares the number of rows with
// kOtioFixtureCount: a new fixture needs its row here.
const Expectation kExpectations[] = {
    {"adapter-dissolves.otio", 9, 0, EdlRate::Fps24},
    {"adapter-freeze.otio", 2, 0, EdlRate::Fps24},
    {"adapter-notes.otio", 3, 0, EdlRate::Fps24},
    {"cuts-23976.otio", 3, 0, EdlRate::Fps23_976},
    {"harbour.otio", 3, 0, EdlRate::Fps24},
    {"harbour.written.otio", 3, 0, EdlRate::Fps24},
    {"kept-data.otio", 5, 0, EdlRate::Fps24},
    {"legacy-clip1.otio", 3, 0, EdlRate::Fps24},
    {"nested-stack.otio", 6, 1, EdlRate::Fps25},
    {"non-integer.otio", 2, 2, EdlRate::Fps23_976},
    {"speed.otio", 3, 0, EdlRate::Fps24},
    {"tracks-2997df.otio", 4, 1, EdlRate::Fps29_97DF},
    {"wipe-gaps-25.otio", 6, 0, EdlRate::Fps25},
};

// Far more than the longest fixture takes written.
constexpr std::uint64_t kWrittenSize = 65536;
char written[kWrittenSize];
char again[kWrittenSize];
// Both reads of CheckFixture put the timeline's name here, so the first write must take it before
// the second read replaces it.
char name[256];

struct Diagnostics {
    std::uint32_t count = 0;
    bool eachSaysWhereAndWhat = true;
};

// `context` must point to a Diagnostics. One diagnostic without a line, column or message clears
// the flag for good, since nothing sets it again.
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
    // The reported count is held against a walk of the chain, so a wrong count and a broken chain
    // both show.
    Check(first.clipCount == e.clips && ChainLength(first.first) == e.clips, about, "the clips");
    // The count in the result and the number of callback calls must both match the row.
    Check(first.warningCount == e.warnings && diagnostics.count == e.warnings &&
              diagnostics.eachSaysWhereAndWhat,
          about, "the warnings, each with its line, column and message");
    Check(first.rate == e.rate, about, "the rate");

    OtioWriteResult result{};
    Check(OtioWrite(first.first, first.rate, name, first.nameLength, written, kWrittenSize,
                    &result) == EDL_OK,
          about, "the clips read write");
    // Kept apart because the second write reuses `result` and overwrites its length.
    const std::uint64_t writtenLength = result.length;
    OtioReadResult second{};
    Check(OtioRead(written, writtenLength, nullptr, nullptr, &second, &options) == EDL_OK &&
              second.warningCount == 0,
          about, "what was written reads without a word");
    Check(SameClips(first.first, second.first) && second.rate == first.rate, about,
          "read, written and read again: the same clips");
    // The lengths are compared first, so memcmp runs over writtenLength bytes only when both texts
    // have that length.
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
    // Refuses allocation 1, then 2, and so on, until a read succeeds because its calls ran out
    // before the n-th. A read of three allocations would fail for n = 1, 2 and 3 and end the loop
    // at n = 4.
    for (std::uint32_t n = 1;; ++n) {
        LedgerRefuseAllocation(n);
        OtioReadResult result{};
        const std::int32_t status =
            OtioRead(fixture.bytes, fixture.length, nullptr, nullptr, &result);
        // On the last pass the refusal has not been used up; left set, it would strike a later
        // allocation.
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
    // The chain just read stays live as the writer's input, so this count, not `live`, is what a
    // write must come back to.
    const std::uint32_t chain = LedgerLiveBlockCount();
    for (std::uint32_t n = 1;; ++n) {
        LedgerRefuseAllocation(n);
        OtioWriteResult result{};
        const std::int32_t status =
            OtioWrite(read.first, read.rate, nullptr, 0, nullptr, 0, &result);
        LedgerRefuseAllocation(0);
        // Checked before the loop can end, so the successful write is held to it as well as the
        // refused ones.
        Check(LedgerLiveBlockCount() == chain, fixture.name, "a write leaves no block");
        if (status == EDL_OK) break;
        Check(status == EDL_NO_MEMORY, fixture.name, "a refused block in a write: EDL_NO_MEMORY");
    }
    EdlDeleteChain(read.first);
}

// Numbers the run-time's strtod must round correctly, each beside the
// kept JSON the writer's digits give for the double it should read as:
// RapidJSON's own digits, alike on every run-time.
struct KeptNumber {
    const char* number;
    const char* kept;
};

// Most rows sit on or beside a rounding boundary. 9007199254740993 is 2^53 + 1, halfway between
// two doubles, and goes to the even one, ...992. The second row is exactly 1 + 2^-53 and ties to
// 1.0, while the third, one digit higher, goes up to the next double. The last digit 3 kept there
// still names that double, as it lies within half a step of it.
const KeptNumber kKeptNumbers[] = {
    {"1e23", "9.999999999999999e22"},
    {"1.00000000000000011102230246251565404236316680908203125", "1.0"},
    {"1.00000000000000011102230246251565404236316680908203126", "1.0000000000000003"},
    {"9007199254740993.0", "9007199254740992.0"},
    {"1234567890123456e-5", "12345678901.23456"},
    {"2.2250738585072011e-308", "2.225073858507201e-308"},
    {"2.2250738585072012e-308", "2.2250738585072014e-308"},
    {"1.7976931348623158e308", "1.7976931348623157e308"},
    {"2.4703282292062328e-324", "5e-324"},
    {"2.4703282292062327e-324", "0.0"},
    {"0.1", "0.1"},
};

void CheckNumbers() {
    char text[1024];
    char kept[128];
    for (const KeptNumber& n : kKeptNumbers) {
        // The number is pasted unquoted into the metadata of a single ten-frame clip. The read is
        // expected to keep that metadata in the clip's comment, which is where the double's digits
        // can be seen.
        const int length = std::snprintf(
            text, sizeof text,
            "{\"OTIO_SCHEMA\": \"Timeline.1\", \"tracks\": {\"OTIO_SCHEMA\": \"Stack.1\", "
            "\"children\": [{\"OTIO_SCHEMA\": \"Track.1\", \"kind\": \"Video\", \"children\": "
            "[{\"OTIO_SCHEMA\": \"Clip.1\", \"metadata\": {\"x\": %s}, \"source_range\": "
            "{\"OTIO_SCHEMA\": \"TimeRange.1\", \"start_time\": {\"OTIO_SCHEMA\": "
            "\"RationalTime.1\", \"rate\": 24, \"value\": 0}, \"duration\": {\"OTIO_SCHEMA\": "
            "\"RationalTime.1\", \"rate\": 24, \"value\": 10}}}]}]}}",
            n.number);
        std::snprintf(kept, sizeof kept, "* OTIO: {\"otio\":{\"clip\":{\"metadata\":{\"x\":%s}}}}",
                      n.kept);
        OtioReadResult read{};
        const std::int32_t status =
            OtioRead(text, static_cast<std::uint64_t>(length), nullptr, nullptr, &read);
        // The order matters: a failed read or a missing comment ends the test before strcmp would
        // follow a null pointer.
        Check(status == EDL_OK && read.first != nullptr && read.first->pszComment != nullptr &&
                  std::strcmp(read.first->pszComment, kept) == 0,
              n.number, "reads as the double it names, correctly rounded");
        EdlDeleteChain(read.first);
    }
}

}  // namespace

int main() {
    CheckNumbers();
    const std::size_t expected = sizeof kExpectations / sizeof kExpectations[0];
    Check(kOtioFixtureCount == expected, "tests/otio/data", "every fixture has a row");
    for (std::size_t i = 0; i < kOtioFixtureCount; ++i) {
        const Expectation* e = nullptr;
        for (const Expectation& row : kExpectations) {
            if (std::strcmp(row.name, kOtioFixtures[i].name) == 0) e = &row;
        }
        // With the count check above, this catches a fixture that was renamed or added without its
        // row; CheckFixture is then skipped, as it needs one.
        Check(e != nullptr, kOtioFixtures[i].name, "the fixture has a row");
        if (e != nullptr) CheckFixture(kOtioFixtures[i], *e);
        if (std::strcmp(kOtioFixtures[i].name, "kept-data.otio") == 0) {
            RefusedBlocks(kOtioFixtures[i]);
        }
    }
    return Verdict("every timeline crossed the library boundary as expected");
}

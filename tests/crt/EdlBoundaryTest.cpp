// SPDX-License-Identifier: Apache-2.0
// A host of the EDL companion library, on the C run-time alone, so that it
// runs in every build, the MSVC-ABI one included: each example list (built
// into the program) reads through the library with the status and counts it
// should, writes back and keeps both round-trip promises; timecode formats
// and parses at every rate; and a refused block partway through a read leaves
// no clip and no block on the ledger host. Exit status 0 when all holds.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "Checks.h"
#include "ExampleListExpectations.h"
#include "ExampleLists.h"
#include "HostLedger.h"
#include "SameClips.h"
#include "TimecodeTable.h"
#include "VantorelEdl.h"

namespace {

struct Diagnostics {
    std::uint32_t count = 0;
    bool eachSaysWhereAndWhat = true;
};

void CountDiagnostic(void* context, const EdlDiagnostic* diagnostic) {
    auto* seen = static_cast<Diagnostics*>(context);
    ++seen->count;
    if (diagnostic->line == 0 || diagnostic->message == nullptr || diagnostic->message[0] == '\0') {
        seen->eachSaysWhereAndWhat = false;
    }
}

// Far more than the longest example list takes written.
constexpr std::uint64_t kWrittenSize = 16384;
char written[kWrittenSize];
char again[kWrittenSize];

// Writes the chain with the title at `text` + result's title offset into
// `out`; its length goes to *length.
std::int32_t Write(const CClip* first, const char* text, const EdlReadResult& read, char* out,
                   std::uint64_t* length, const EdlWriteOptions* options) {
    EdlWriteResult result{};
    const std::int32_t status = EdlWrite(first, read.rate, text + read.titleOffset,
                                         read.titleLength, out, kWrittenSize, &result, options);
    *length = result.length;
    return status;
}

// Both round-trip promises on a chain read, with the options given: what
// was written reads without error into the same clips and writes back
// byte for byte.
void CheckRoundTrip(const char* about, const char* text, const EdlReadResult& first, EdlRate rate,
                    const EdlWriteOptions* options) {
    std::uint64_t writtenLength = 0;
    Check(Write(first.first, text, first, written, &writtenLength, options) == EDL_OK, about,
          "the clips read write");
    EdlReadResult second{};
    Check(EdlRead(written, writtenLength, rate, nullptr, nullptr, &second) == EDL_OK &&
              second.errorCount == 0,
          about, "what was written reads without error");
    Check(SameClips(first.first, second.first, true) && second.rate == first.rate, about,
          "read, written and read again: the same clips");
    std::uint64_t againLength = 0;
    Check(Write(second.first, written, second, again, &againLength, options) == EDL_OK &&
              againLength == writtenLength && std::memcmp(again, written, writtenLength) == 0,
          about, "what was written writes back byte for byte");
    EdlDeleteChain(second.first);
}

void CheckList(const ExampleList& list, const ExampleExpectation& e) {
    const char* about = list.name;
    Diagnostics diagnostics;
    EdlReadResult first{};
    const std::int32_t status =
        EdlRead(list.bytes, list.length, e.rate, CountDiagnostic, &diagnostics, &first);
    Check(status == e.status, about, "the read's status");
    Check(first.clipCount == e.clips && ChainLength(first.first) == e.clips, about,
          "the clips in the chain");
    Check(EventCount(first.first) == e.events, about, "the events of the chain");
    Check(first.errorCount == e.errors && first.warningCount == e.warnings, about,
          "the errors and warnings");
    Check(diagnostics.count == e.errors + e.warnings && diagnostics.eachSaysWhereAndWhat, about,
          "each diagnostic reached the sink with its line and a message");
    Check(first.titleLength == std::strlen(e.title) &&
              std::memcmp(list.bytes + first.titleOffset, e.title, first.titleLength) == 0,
          about, "the title");
    if (status != EDL_OK) {
        // Lenient, a list with errors gives the events it could read, and
        // they keep both promises.
        EdlReadResult partial{};
        EdlReadOptions options{};
        options.mode = EdlReadMode::Lenient;
        const std::int32_t lenient =
            EdlRead(list.bytes, list.length, e.rate, nullptr, nullptr, &partial, &options);
        Check(lenient == EDL_LIST_PARTIAL && partial.errorCount == e.errors &&
                  partial.skippedEvents != 0,
              about, "a lenient read leaves the unreadable events out");
        if (lenient == EDL_LIST_PARTIAL)
            CheckRoundTrip(about, list.bytes, partial, e.rate, nullptr);
        EdlDeleteChain(partial.first);
        return;
    }
    const EdlWriteOptions strict{EdlLineEnd::CrLf, 8};
    CheckRoundTrip(about, list.bytes, first, e.rate, nullptr);
    CheckRoundTrip(about, list.bytes, first, e.rate, &strict);
    EdlDeleteChain(first.first);
}

void CheckEveryList() {
    Check(kExampleListCount == kExampleExpectationCount, "tests/edl/data",
          "every example list has a row");
    for (std::size_t i = 0; i < kExampleListCount; ++i) {
        const ExampleExpectation* e = FindExampleExpectation(kExampleLists[i].name);
        Check(e != nullptr, kExampleLists[i].name, "the list has a row");
        if (e != nullptr) CheckList(kExampleLists[i], *e);
    }
}

void Timecodes() {
    for (const KnownPair& pair : kKnownPairs) {
        char label[EDL_TIMECODE_SIZE] = "";
        std::uint32_t frame = 0;
        Check(EdlFormatTimecode(pair.frame, pair.rate, label, sizeof label) == EDL_OK &&
                  std::strcmp(label, pair.label) == 0,
              pair.label, pair.why);
        Check(EdlParseTimecode(pair.label, 11, pair.rate, &frame) == EDL_OK && frame == pair.frame,
              pair.label, pair.why);
    }
    for (const TimecodeRefusal& refusal : kTimecodeRefusals) {
        std::uint32_t frame = 77;
        Check(EdlParseTimecode(refusal.text, std::strlen(refusal.text), refusal.rate, &frame) ==
                      refusal.status &&
                  frame == 77,
              refusal.text, refusal.why);
    }
    // Every frame up to 40000 (past minute 10 at 29.97 and 59.94 alike, so
    // every kind of drop-frame minute boundary), then a prime stride up to
    // the ceiling, and the ceiling itself.
    for (const EdlRate rate : kAllRates) {
        const char* about = EdlRateName(rate);
        const std::uint32_t last = EdlLastTimecodeFrame(rate);
        const bool drop = rate == EdlRate::Fps29_97DF || rate == EdlRate::Fps59_94DF;
        std::uint32_t bad = 0;
        for (std::uint32_t f = 0; f <= last; f += f < 40000 ? 1 : 1009) {
            char label[EDL_TIMECODE_SIZE];
            std::uint32_t back = 0xFFFFFFFF;
            if (EdlFormatTimecode(f, rate, label, sizeof label) != EDL_OK ||
                label[8] != (drop ? ';' : ':') ||
                EdlParseTimecode(label, 11, rate, &back) != EDL_OK || back != f) {
                ++bad;
            }
        }
        char label[EDL_TIMECODE_SIZE];
        std::uint32_t back = 0;
        Check(bad == 0, about, "a sample of frames formats and parses back");
        Check(EdlFormatTimecode(last, rate, label, sizeof label) == EDL_OK &&
                  EdlParseTimecode(label, 11, rate, &back) == EDL_OK && back == last &&
                  EdlFormatTimecode(last + 1, rate, label, sizeof label) == EDL_TC_CEILING,
              about, "the ceiling is the last frame with a label");
    }
}

// Each OrvAlloc of one list's read refused in turn: the read says so and
// leaves no clip and no block.
void RefusedBlock() {
    const ExampleList* list = FindExampleList("notes.edl");
    const ExampleExpectation* e = FindExampleExpectation("notes.edl");
    Check(list != nullptr && e != nullptr, "notes.edl", "the list and its row");
    if (list == nullptr || e == nullptr) return;
    const std::uint32_t live = LedgerLiveBlockCount();
    const std::uint32_t before = LedgerAllocationCount();
    EdlReadResult whole{};
    Check(EdlRead(list->bytes, list->length, e->rate, nullptr, nullptr, &whole) == EDL_OK,
          "notes.edl", "reads");
    EdlDeleteChain(whole.first);
    const std::uint32_t allocations = LedgerAllocationCount() - before;
    Check(allocations > 0, "notes.edl", "the read takes blocks");
    for (std::uint32_t n = 1; n <= allocations; ++n) {
        LedgerRefuseAllocation(n);
        EdlReadResult result{};
        const std::int32_t status =
            EdlRead(list->bytes, list->length, e->rate, nullptr, nullptr, &result);
        LedgerRefuseAllocation(0);
        Check(status == EDL_NO_MEMORY && result.first == nullptr && result.clipCount == 0 &&
                  LedgerLiveBlockCount() == live,
              "notes.edl", "a refused block gives EDL_NO_MEMORY and leaves nothing");
    }
}

}  // namespace

// Texts for every code, the counting along a chain, a chain that loops and
// the texts of a const clip.
void Interface() {
    for (std::int32_t status = 0; status >= EDL_BAD_OPTION; --status) {
        Check(EdlStatusText(status) != nullptr, "EdlStatusText", "a text for every status");
    }
    Check(std::strcmp(EdlProblemText(EdlProblem::Padding),
                      "^Z and NUL bytes after the list, ignored") == 0,
          "EdlProblemText", "the text of a problem");
    const ExampleList* list = FindExampleList("drop-frame.edl");
    EdlReadResult read{};
    Check(list != nullptr && EdlRead(list->bytes, list->length, EdlRate::Fps29_97, nullptr, nullptr,
                                     &read) == EDL_OK,
          "drop-frame.edl", "reads");
    // Drop frame, then non-drop from the third event, then drop frame again.
    const EdlRate expected[] = {EdlRate::Fps29_97DF, EdlRate::Fps29_97DF, EdlRate::Fps29_97,
                                EdlRate::Fps29_97,   EdlRate::Fps29_97DF, EdlRate::Fps29_97DF};
    EdlRate counting = read.rate;
    bool same = read.clipCount == 6;
    std::uint32_t index = 0;
    for (const CClip* c = read.first; c != nullptr && index < 6; c = c->pNext, ++index) {
        EdlRate asked = EdlRate::Fps24;
        same = same && EdlClipRate(read.first, c, read.rate, &asked) == EDL_OK &&
               asked == counting && counting == expected[index];
        counting = EdlRateAfter(c, counting);
    }
    Check(same, "drop-frame.edl", "the counting of each clip, as the FCM lines switch it");
    if (read.first != nullptr && read.last != read.first) {
        read.last->pNext = read.first;
        EdlWriteResult result{};
        Check(EdlWrite(read.first, read.rate, "", 0, nullptr, 0, &result) == EDL_UNWRITABLE &&
                  result.problem == EdlProblem::ChainLoop && result.failedClip == read.first,
              "drop-frame.edl", "a looping chain is refused at the clip it comes back to");
        read.last->pNext = nullptr;
    }
    EdlDeleteChain(read.first);

    CClip clip("CLIP");
    clip.SetReel("REEL7");
    clip.SetComment("* a note");
    const CClip* seen = &clip;
    Check(EdlClipClipName(seen) == clip.pszClipName && EdlClipReel(seen) == clip.pszReel &&
              EdlClipComment(seen) == clip.pszComment && EdlClipName(seen) == nullptr &&
              std::strcmp(EdlClipReel(seen), "REEL7") == 0 && EdlClipComment(nullptr) == nullptr,
          "EdlClipReel", "a const clip's texts are its own blocks, null where it has none");
}

int main() {
    CheckEveryList();
    Interface();
    Timecodes();
    RefusedBlock();
    return Verdict("every example list and timecode crossed the library boundary as expected");
}

// SPDX-License-Identifier: Apache-2.0
// The example lists of tests/edl/data: each reads with the diagnostics it
// should, both round-trip promises hold on each, the writer's layout is
// pinned by two lists as it writes them, and a refused block at any point
// of a read leaves nothing behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "EdlTesting.h"
#include "ExampleListExpectations.h"
#include "ExampleLists.h"
#include "SameClips.h"
#include "VantorelEdl.h"

namespace {

using edltest::ReadOutcome;

std::string Text(const ExampleList& list) { return std::string(list.bytes, list.length); }

const ExampleList& List(const char* name) {
    const ExampleList* list = FindExampleList(name);
    if (list != nullptr) return *list;
    ADD_FAILURE() << "no example list " << name;
    return kExampleLists[0];
}

class ExampleListsTest : public HostTest {};

TEST_F(ExampleListsTest, EachListReadsWithTheDiagnosticsItShould) {
    ASSERT_EQ(kExampleListCount, kExampleExpectationCount) << "every example list has a row";
    for (std::size_t i = 0; i < kExampleListCount; ++i) {
        const ExampleList& list = kExampleLists[i];
        SCOPED_TRACE(list.name);
        const ExampleExpectation* expected = FindExampleExpectation(list.name);
        ASSERT_NE(expected, nullptr);
        ReadOutcome read;
        edltest::Read(Text(list), expected->rate, &read);
        EXPECT_EQ(read.status, expected->status);
        EXPECT_EQ(read.result.clipCount, expected->clips);
        EXPECT_EQ(edltest::States(read.result.first).size(), expected->clips);
        EXPECT_EQ(EventCount(read.result.first), expected->events);
        EXPECT_EQ(read.result.errorCount, expected->errors);
        EXPECT_EQ(read.result.warningCount, expected->warnings);
        EXPECT_EQ(read.diagnostics.size(), expected->errors + expected->warnings);
        EXPECT_EQ(edltest::Title(Text(list), read.result), expected->title);
        for (const vedl::Diagnostic& d : read.diagnostics) {
            EXPECT_FALSE(d.message.empty()) << "line " << d.line;
        }
    }
}

// Read, written and read again: the same clips; and what the writer wrote
// writes back byte for byte.
TEST_F(ExampleListsTest, EveryListKeepsBothRoundTripPromises) {
    for (const ExampleExpectation& e : kExampleExpectations) {
        if (e.status != EDL_OK) continue;
        SCOPED_TRACE(e.name);
        const std::string text = Text(List(e.name));
        ReadOutcome first;
        edltest::Read(text, e.rate, &first);
        ASSERT_EQ(first.status, EDL_OK);
        std::int32_t status = 0;
        const std::string written = edltest::Write(first.result.first, first.result.rate,
                                                   edltest::Title(text, first.result), &status);
        ASSERT_EQ(status, EDL_OK);

        ReadOutcome second;
        edltest::Read(written, e.rate, &second);
        ASSERT_EQ(second.status, EDL_OK) << written;
        EXPECT_TRUE(second.diagnostics.empty() || e.warnings != 0) << written;
        // The same clips, each line of no CMX 3600 kind given back as a note.
        EXPECT_TRUE(SameClips(first.result.first, second.result.first, true)) << written;
        EXPECT_EQ(second.result.rate, first.result.rate);
        const std::string again = edltest::Write(second.result.first, second.result.rate,
                                                 edltest::Title(written, second.result), &status);
        ASSERT_EQ(status, EDL_OK);
        EXPECT_EQ(again, written);
    }
}

// What the writer makes of a list that is not laid out its way: the note
// before the first event after it, blanks around names and the title cut,
// a long reel pushing its line along, separators made the counting's own.
TEST_F(ExampleListsTest, WriterLaysListsOutAsPinned) {
    const std::pair<const char*, EdlRate> sources[] = {{"notes", EdlRate::Fps25},
                                                       {"drop-frame", EdlRate::Fps29_97}};
    for (const auto& [source, rate] : sources) {
        SCOPED_TRACE(source);
        const std::string text = Text(List((std::string(source) + ".edl").c_str()));
        ReadOutcome read;
        edltest::Read(text, rate, &read);
        ASSERT_EQ(read.status, EDL_OK);
        std::int32_t status = 0;
        EXPECT_EQ(edltest::Write(read.result.first, read.result.rate,
                                 edltest::Title(text, read.result), &status),
                  Text(List((std::string(source) + ".written.edl").c_str())));
        EXPECT_EQ(status, EDL_OK);
    }
}

struct Refused {
    std::uint32_t line;
    EdlProblem problem;
};

TEST_F(ExampleListsTest, MalformedLinesAreEachRefusedOnTheirLine) {
    const Refused expected[] = {
        {5, EdlProblem::EventFields},       {6, EdlProblem::EventFields},
        {7, EdlProblem::Channels},          {8, EdlProblem::Transition},
        {9, EdlProblem::Transition},        {10, EdlProblem::Transition},
        {11, EdlProblem::EventFields},      {12, EdlProblem::TransitionLength},
        {13, EdlProblem::TransitionLength}, {14, EdlProblem::Timecode},
        {15, EdlProblem::Timecode},         {16, EdlProblem::Timecode},
        {17, EdlProblem::RecordOrder},      {18, EdlProblem::FrameCodeMode},
        {19, EdlProblem::NulByte},          {20, EdlProblem::EventFields},
        {22, EdlProblem::Timecode},
    };
    ReadOutcome read;
    edltest::Read(Text(List("malformed.edl")), EdlRate::Fps29_97, &read);
    EXPECT_EQ(read.status, EDL_LIST_ERRORS);
    EXPECT_EQ(read.result.first, nullptr);
    ASSERT_EQ(read.diagnostics.size(), sizeof expected / sizeof expected[0]);
    for (std::size_t i = 0; i < read.diagnostics.size(); ++i) {
        const vedl::Diagnostic& d = read.diagnostics[i];
        SCOPED_TRACE("line " + std::to_string(d.line) + ": " + d.message);
        EXPECT_EQ(d.line, expected[i].line);
        EXPECT_EQ(d.problem, expected[i].problem);
        EXPECT_EQ(d.severity, EdlSeverity::Error);
    }
}

// Each OrvAlloc of a read refused in turn: the read reports it and leaves
// no clip and no block (the fixture checks the blocks; the sanitizers and
// valgrind the clips).
TEST_F(ExampleListsTest, RefusedBlockAtAnyPointLeavesNothing) {
    for (const ExampleExpectation& e : kExampleExpectations) {
        SCOPED_TRACE(e.name);
        const std::string text = Text(List(e.name));
        const std::size_t mark = TestHostAllocationCount();
        {
            ReadOutcome whole;
            edltest::Read(text, e.rate, &whole);
        }
        const std::size_t allocations = TestHostAllocationCount() - mark;
        ASSERT_GT(allocations, 0u);
        for (std::size_t n = 1; n <= allocations; ++n) {
            TestHostRefuseAllocation(n);
            ReadOutcome read;
            edltest::Read(text, e.rate, &read);
            EXPECT_EQ(read.status, EDL_NO_MEMORY) << "allocation " << n;
            EXPECT_EQ(read.result.first, nullptr);
            EXPECT_EQ(read.result.clipCount, 0u);
            EXPECT_EQ(TestHostLiveBlockCount(), 0u) << "allocation " << n;
        }
    }
}

}  // namespace

// SPDX-License-Identifier: Apache-2.0
// A list read from CMX 3600, written as .otio, read back and written as CMX
// 3600 is the list the EDL writer writes directly: every event, reel,
// channel set, transition, speed, name and note the same; lists whose
// events overlap in record time (keys, audio events beside video ones)
// too. And the .otio text reads and writes back byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "ExampleListExpectations.h"
#include "ExampleLists.h"
#include "OtioTesting.h"

namespace {

class EdlOtioEdlTest : public HostTest {};

TEST_F(EdlOtioEdlTest, EveryListComesBackAsTheEdlWriterWritesIt) {
    for (std::size_t i = 0; i < kExampleListCount; ++i) {
        const ExampleList& list = kExampleLists[i];
        SCOPED_TRACE(list.name);
        const ExampleExpectation* e = FindExampleExpectation(list.name);
        ASSERT_NE(e, nullptr);
        if (e->status != EDL_OK) continue;
        edltest::ReadOutcome edl;
        const std::string text(list.bytes, list.length);
        edltest::Read(text, e->rate, &edl);
        ASSERT_EQ(edl.status, EDL_OK);
        const std::string title = edltest::Title(text, edl.result);
        std::int32_t status = 0;
        const std::string direct =
            edltest::Write(edl.chain.first(), edl.result.rate, title, &status);
        ASSERT_EQ(status, EDL_OK);

        const std::string otio =
            otiotest::Write(edl.chain.first(), edl.result.rate, title, &status);
        ASSERT_EQ(status, EDL_OK);
        otiotest::Timeline timeline;
        otiotest::Read(otio, &timeline);
        ASSERT_EQ(timeline.status, EDL_OK);
        EXPECT_TRUE(timeline.diagnostics.empty()) << timeline.diagnostics[0].message;
        EXPECT_EQ(timeline.result.rate, edl.result.rate);
        EXPECT_EQ(timeline.name, title);
        EXPECT_EQ(edltest::States(timeline.chain.first()), edltest::States(edl.chain.first()));
        EXPECT_EQ(
            edltest::Write(timeline.chain.first(), timeline.result.rate, timeline.name, &status),
            direct);
        EXPECT_EQ(
            otiotest::Write(timeline.chain.first(), timeline.result.rate, timeline.name, &status),
            otio);
    }
}

}  // namespace

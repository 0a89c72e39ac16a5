// SPDX-License-Identifier: Apache-2.0
// A list read from CMX 3600, written as .otio, read back and written as CMX
// 3600 is the list the EDL writer writes directly: every event, reel,
// channel set, transition, speed, name and note the same. Lists the .otio
// writer refuses are named here, with why.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ExampleListExpectations.h"
#include "ExampleLists.h"
#include "OtioTesting.h"

namespace {

struct Refused {
    const char* name;
    OtioProblem problem;  // why the .otio writer refuses the chain
};

// Lists whose events overlap in record time (an audio event beside a video
// one, a key over its background): one video track cannot hold them.
const Refused kRefused[] = {
    {"audio-channels.edl", OtioProblem::RecordOrder},
    {"fcm-disagrees.edl", OtioProblem::RecordOrder},
    {"keys.edl", OtioProblem::RecordOrder},
};

const Refused* FindRefused(const char* name) {
    for (const Refused& refused : kRefused) {
        if (std::strcmp(refused.name, name) == 0) return &refused;
    }
    return nullptr;
}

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

        OtioWriteResult refusal{};
        status = OtioWrite(edl.chain.first(), edl.result.rate, title.data(), title.size(), nullptr,
                           0, &refusal);
        const Refused* refused = FindRefused(list.name);
        if (status == EDL_UNWRITABLE) {
            EXPECT_NE(refused, nullptr) << "refused: " << OtioProblemText(refusal.problem);
            if (refused != nullptr) {
                EXPECT_EQ(refusal.problem, refused->problem);
            }
            continue;
        }
        EXPECT_EQ(refused, nullptr) << "written, yet listed as refused";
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
    }
}

}  // namespace

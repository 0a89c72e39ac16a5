// SPDX-License-Identifier: Apache-2.0
// OtioWrite: the layout, and the round trips on every fixture.
#include <gtest/gtest.h>

#include <string>

#include "OtioTesting.h"

namespace {

using otiotest::Timeline;

class OtioWriterTest : public HostTest {};

// Every fixture that reads without error gives, written and read again,
// the same clips; and what was written writes back byte for byte.
TEST_F(OtioWriterTest, EveryFixtureKeepsBothRoundTrips) {
    for (std::size_t i = 0; i < kOtioFixtureCount; ++i) {
        SCOPED_TRACE(kOtioFixtures[i].name);
        Timeline first;
        otiotest::Read(std::string(kOtioFixtures[i].bytes, kOtioFixtures[i].length), &first);
        if (first.status != EDL_OK) continue;
        std::int32_t status = 0;
        const std::string written =
            otiotest::Write(first.chain.first(), first.result.rate, first.name, &status);
        ASSERT_EQ(status, EDL_OK);
        Timeline second;
        otiotest::Read(written, &second);
        ASSERT_EQ(second.status, EDL_OK) << written;
        EXPECT_TRUE(second.diagnostics.empty()) << second.diagnostics[0].message;
        EXPECT_EQ(edltest::States(second.chain.first()), edltest::States(first.chain.first()));
        EXPECT_EQ(second.name, first.name);
        EXPECT_EQ(second.result.rate, first.result.rate);
        const std::string again =
            otiotest::Write(second.chain.first(), second.result.rate, second.name, &status);
        EXPECT_EQ(again, written);
    }
}

}  // namespace

// SPDX-License-Identifier: Apache-2.0
// OtioRead: how each part of a timeline maps onto the chain, and what it
// refuses, with where.
#include <gtest/gtest.h>

#include <string>

#include "OtioTesting.h"

namespace {

using otiotest::Fixture;
using otiotest::Timeline;

class OtioReaderTest : public HostTest {};

TEST_F(OtioReaderTest, GapDissolveAndGlobalStartPlaceTheClips) {
    Timeline t;
    otiotest::Read(Fixture("harbour.otio"), &t);
    ASSERT_EQ(t.status, EDL_OK);
    EXPECT_TRUE(t.diagnostics.empty());
    EXPECT_EQ(t.name, "harbour");
    EXPECT_EQ(t.result.rate, EdlRate::Fps24);
    ASSERT_EQ(t.result.clipCount, 2u);
    const CClip* harbour = t.at(0);
    EXPECT_EQ(harbour->dwIn, 86424u);
    EXPECT_EQ(harbour->dwDur, 42u);  // ends where the dissolve starts
    EXPECT_EQ(harbour->dwClipIn, 1000u);
    EXPECT_EQ(harbour->dwClipOut, 1042u);
    EXPECT_STREQ(harbour->pszReel, "R017");
    EXPECT_STREQ(harbour->pszClipName, "R017    ");
    EXPECT_STREQ(harbour->pszName, "harbour");
    EXPECT_EQ(harbour->dwEffectLen, 0u);
    EXPECT_EQ(harbour->pszComment, nullptr);
    const CClip* lighthouse = t.at(1);
    EXPECT_EQ(lighthouse->dwIn, 86466u);
    EXPECT_EQ(lighthouse->dwDur, 42u);
    EXPECT_EQ(lighthouse->dwClipIn, 494u);
    EXPECT_EQ(lighthouse->dwEffectType, 0u);
    EXPECT_EQ(lighthouse->dwEffectLen, 12u);
    // The centred cut is kept, so that the writer gives the offsets back.
    ASSERT_NE(lighthouse->pszComment, nullptr);
    EXPECT_NE(std::string(lighthouse->pszComment).find("\"in_offset\""), std::string::npos);
}

}  // namespace

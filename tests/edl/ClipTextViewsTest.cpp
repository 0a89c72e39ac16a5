// SPDX-License-Identifier: Apache-2.0
// A const chain's texts through EdlClipClipName, EdlClipName, EdlClipReel
// and EdlClipComment: each clip's own block, or null where it has none.
#include <gtest/gtest.h>

#include <string>

#include "EdlTesting.h"
#include "VantorelEdl.h"

namespace {

class ClipTextViewsTest : public HostTest {};

TEST_F(ClipTextViewsTest, EachGivesTheClipsOwnBlockOrNull) {
    const std::string text =
        "001  REEL_ONE_LONG  V  C  01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00\n"
        "* FROM CLIP NAME: harbour at dawn\n"
        "* a note\n"
        "002  BL  V  C  00:00:00:00 00:00:01:00 01:00:01:00 01:00:02:00\n";
    edltest::ReadOutcome read;
    edltest::Read(text, EdlRate::Fps25, &read);
    ASSERT_EQ(read.status, EDL_OK);
    const CClip* first = read.result.first;
    const CClip* second = first->pNext;
    const struct {
        const char* (*view)(const CClip*);
        const char* (*block)(const CClip&);
        const char* first;
        const char* second;
    } cases[] = {
        {EdlClipClipName, [](const CClip& c) -> const char* { return c.pszClipName; }, "REEL_ONE",
         "::Black "},
        {EdlClipName, [](const CClip& c) -> const char* { return c.pszName; }, "harbour at dawn",
         nullptr},
        {EdlClipReel, [](const CClip& c) -> const char* { return c.pszReel; }, "REEL_ONE_LONG",
         "BL"},
        {EdlClipComment, [](const CClip& c) -> const char* { return c.pszComment; }, "* a note",
         nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.view(first), c.block(*first));
        EXPECT_EQ(c.view(second), c.block(*second));
        EXPECT_STREQ(c.view(first), c.first);  // two nulls are equal, null and "" not
        EXPECT_STREQ(c.view(second), c.second);
        EXPECT_EQ(c.view(nullptr), nullptr);
    }
    // A text set again is the new block.
    read.at(0)->SetReel("R2");
    EXPECT_EQ(EdlClipReel(first), read.at(0)->pszReel);
    EXPECT_STREQ(EdlClipReel(first), "R2");
}

}  // namespace

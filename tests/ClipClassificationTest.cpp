// SPDX-License-Identifier: Apache-2.0
// IsSpecialClip and IsWritableClip: the two prefix tables, case folding, and
// the one host call a path costs.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ClipTesting.h"
#include "Vantorel.h"

namespace {

class ClipClassificationTest : public HostTest {};

struct Case {
    const char* text;
    std::int32_t expected;
};

std::int32_t IsSpecialUnsigned(const std::string& name) {
    return IsSpecialClip(reinterpret_cast<const unsigned char*>(name.c_str()));
}

TEST_F(ClipClassificationTest, SpecialNamesBeginWithAPrefix) {
    const Case cases[] = {
        {"::Test", 1},
        {"::test pattern", 1},
        {"::TESTS", 1},
        {"::Tes", 0},  // the name ends before the prefix does
        {"::vtr_tc", 1},
        {"::VTR", 0},
        {"::Blackburst", 1},
        {"::Bars", 1},
        {"::FILM", 1},
        {"::Edit list", 1},
        {"::Special", 1},
        {"::Specia", 1},
        {"::Spec", 0},
        {":Test", 0},
        {"Test", 0},
        {" ::Test", 0},  // prefixes count from the first byte only
        {"", 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(IsSpecialClip(row.text), row.expected);
        EXPECT_EQ(IsSpecialUnsigned(row.text), row.expected);
    }
    EXPECT_EQ(IsSpecialClip(static_cast<const char*>(nullptr)), 0);
    EXPECT_EQ(IsSpecialClip(static_cast<const unsigned char*>(nullptr)), 0);
    EXPECT_EQ(TestHostCallCount(), 0u);
}

// Bytes 128 to 255 are characters of their own: they match no letter of a
// prefix and take the same path through both forms.
TEST_F(ClipClassificationTest, BothFormsAgreeOnEveryByte) {
    for (int value = 1; value <= 255; ++value) {
        const char byte = static_cast<char>(value);
        SCOPED_TRACE(value);
        const std::string inPrefix = std::string("::") + byte + "est";
        const std::int32_t expected = (byte == 'T' || byte == 't') ? 1 : 0;
        EXPECT_EQ(IsSpecialClip(inPrefix.c_str()), expected);
        EXPECT_EQ(IsSpecialUnsigned(inPrefix), expected);
        const std::string afterPrefix = std::string("::Bars") + byte;
        EXPECT_EQ(IsSpecialClip(afterPrefix.c_str()), 1);
        EXPECT_EQ(IsSpecialUnsigned(afterPrefix), 1);
    }
}

TEST_F(ClipClassificationTest, WritableFilesByExtensionWithOneHostCall) {
    const Case cases[] = {
        {"take1.hdr", 1},
        {"take1.HDR", 1},
        {"take1.hdrx", 1},
        {"take1.dhdr", 1},
        {"take1.DHdr", 1},
        {"take1.dhdrx", 0},  // ".dhdr" must be the whole extension
        {"take1.dhd", 0},
        {"take1.rtin", 1},
        {"take1.rtinfo", 1},
        {"take1.RTINDEX", 1},
        {"take1.rti", 0},
        {"take1.avi", 0},
        {"take1", 0},
        {"C:\\media\\take1.hdr", 1},
        {"/media/take1.hdr.avi", 0},    // the host's extension, from the last dot
        {"/media/clips.hdr/take1", 0},  // a dot in a folder is no extension
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.text);
        const std::size_t from = TestHostCallCount();
        EXPECT_EQ(IsWritableClip(row.text), row.expected);
        const std::vector<TestHostCall> splits = testhost::CallsSince(from, kHostSplitPath);
        ASSERT_EQ(splits.size(), 1u);
        EXPECT_STREQ(splits[0].path, row.text);
        EXPECT_TRUE(splits[0].partsNull) << "drive, dir and fname must be null";
        EXPECT_TRUE(splits[0].extGiven);
        EXPECT_EQ(TestHostCallCount() - from, 1u) << "nothing but the split";
    }
}

TEST_F(ClipClassificationTest, NoPathNoHostCall) {
    EXPECT_EQ(IsWritableClip(nullptr), 0);
    EXPECT_EQ(IsWritableClip(""), 0);
    EXPECT_EQ(TestHostCallCount(), 0u);
}

}  // namespace

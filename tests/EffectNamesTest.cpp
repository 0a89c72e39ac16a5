// The default effect names, as SetEffect hands them out.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "Vantorel.h"

namespace {

constexpr std::uint32_t kAllBits = 0xFFFFFFFF;

struct KindName {
    std::uint32_t kind;
    const char* name;
};

// Exactly as hosts have always stored them, misspellings included.
const KindName kDefaultNames[] = {
    {0, "Disolve"},
    {1, "Horizontal"},
    {2, "Vertical"},
    {3, "Upper left"},
    {4, "Upper right"},
    {5, "Lower right"},
    {6, "Lower left"},
    {7, "Four corners"},
    {8, "Four squares"},
    {21, "Barn doors vertical"},
    {22, "Barn doors horizontal"},
    {23, "Top center"},
    {24, "Right center"},
    {25, "Bottom center"},
    {26, "Left center"},
    {42, "Diagonal NE to SW"},
    {43, "Triangles top/bottom"},
    {44, "Triangles left/right"},
    {45, "Diagonal stripe SW to NE"},
    {46, "Diagonal stripe NW to SE"},
    {47, "Cross"},
    {48, "Diamond Box"},
    {61, "Wedge top"},
    {62, "Wedge right"},
    {63, "Wedge bottom"},
    {64, "Wedge left"},
    {65, "V"},
    {66, "V right"},
    {67, "V inverted"},
    {68, "V left"},
    {101, "Box"},
    {102, "Diamond"},
    {128, "4-point star"},
    {130, "Heart"},
    {201, "Radial 12 o'clock"},
    {202, "Radial 3 o'clock"},
    {203, "Radial 6 o'clock"},
    {204, "Radial 9 o'clock"},
    {241, "Radial top-left corner"},
    {242, "Radial bottom-left corner"},
    {243, "Radial bottom-right corner"},
    {244, "Radial top-right corner"},
    {245, "Radial top-left, bottom-right"},
    {246, "Radial bottom-left, top-right"},
    {500, "Disolve Inverted"},
    {501, "Horizontal Inverted"},
    {502, "Vertical Inverted"},
    {503, "Upper left Inverted"},
};

const char* TableName(std::uint32_t kind) {
    for (const KindName& row : kDefaultNames) {
        if (row.kind == kind) return row.name;
    }
    return "";
}

// The range holds the longest name a caller can store before each default
// name goes in, so a name copied without its NUL shows.
void SetDefault(CTCRange& r, std::uint32_t kind) {
    std::vector<char> longest(EFFECT_NAME_SIZE - 1, 'x');
    longest.push_back('\0');
    r.SetEffect(kind, longest.data(), 15);
    r.SetEffect(kind, nullptr, kAllBits);
}

TEST(EffectNames, EveryNamedKindGetsItsNameExactly) {
    CTCRange r;
    for (const KindName& row : kDefaultNames) {
        SCOPED_TRACE(::testing::Message() << "kind " << row.kind);
        SetDefault(r, row.kind);
        EXPECT_EQ(std::strlen(r.szEffectName), std::strlen(row.name));
        EXPECT_STREQ(r.szEffectName, row.name);
        EXPECT_EQ(r.dwEffectType, row.kind);
        EXPECT_TRUE(r.HasEffect());
    }
}

TEST(EffectNames, EveryKindAgreesWithTheTable) {
    std::vector<std::uint32_t> kinds;
    for (std::uint32_t kind = 0; kind < 1100; ++kind) kinds.push_back(kind);
    for (std::uint32_t kind : {0x10000u, 0x7FFFFFFFu, 0x80000000u, kAllBits - 1, kAllBits}) {
        kinds.push_back(kind);
    }
    CTCRange r;
    for (std::uint32_t kind : kinds) {
        SCOPED_TRACE(::testing::Message() << "kind " << kind);
        SetDefault(r, kind);
        EXPECT_STREQ(r.szEffectName, TableName(kind));
    }
}

}  // namespace

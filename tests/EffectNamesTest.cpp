// SPDX-License-Identifier: Apache-2.0
// The default effect names, as SetEffect hands them out.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "ExpectedEffectNames.h"
#include "Vantorel.h"

namespace {

using expected::kDefaultNames;
using expected::KindName;

constexpr std::uint32_t kAllBits = 0xFFFFFFFF;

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
        EXPECT_STREQ(r.szEffectName, expected::DefaultName(kind));
    }
}

}  // namespace

// SPDX-License-Identifier: Apache-2.0
// The clip object: its cleared state, accessors, Translate, clearing and the
// release of its texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "ClipTesting.h"
#include "Vantorel.h"

namespace {

// Opens the protected clearing to the tests.
class ClearableClip : public CClip {
public:
    using CClip::CClip;
    using CClip::ClearClip;
};

// The clip name has exactly eight characters, the most its field holds, and all four texts differ
// so that a mix-up shows.
constexpr ClipTexts kTexts{"CLIPNAME", "a name", "reel 12", "a comment"};

// The HostTest base resets the host's record before each test and afterwards fails it on a fault
// or a live block, so a clip must be gone by the end of the test body.
class ClipTest : public HostTest {};

TEST_F(ClipTest, NewClipIsClearedWithoutAskingTheHost) {
    CClip c;
    EXPECT_EQ(Snapshot(c), ClipSnapshot{});
    // Zero holds because the fixture has just reset the record; any allocation or release made by
    // constructing the clip would be counted.
    EXPECT_EQ(TestHostCallCount(), 0u);
    EXPECT_FALSE(c.HasEffect());
    EXPECT_FALSE(c.HasClipName());
    // A cleared range is empty, so even frame 0 lies outside it.
    for (std::uint32_t frame : {0u, 1u, TC_MAX_FRAME, 0xFFFFFFFFu}) {
        EXPECT_EQ(c.Translate(frame), TC_NOT_IN_RANGE) << frame;
    }
}

// Distinct values everywhere, so a getter or setter wired to a neighbouring
// field shows.
TEST_F(ClipTest, EveryAccessorPairReadsAndWritesItsOwnField) {
    // Declared before the clip so that the objects it points at outlive it.
    ClipLinks links;
    CClip c;
    c.ClipIn(1);
    c.ClipOut(2);
    c.ClipStart(3);
    c.ClipEnd(4);
    c.ClipAux(5);
    c.VidChan(7);
    c.AudChan(8);
    c.InfChan(9);
    c.Channel(10);
    c.Select(11);
    c.UserData(&links.data);
    c.Parent(&links.owner);
    c.Next(&links.next);
    c.Prev(&links.prev);
    EXPECT_EQ(c.SetCreationTime(12), 0u);

    ClipSnapshot want;
    want.numbers = {1, 2, 3, 4, 5, 0, 7, 8, 9};  // no accessor touches dwReserved
    want.channel = 10;
    want.select = 11;
    want.userData = &links.data;
    want.parent = &links.owner;
    want.next = &links.next;
    want.prev = &links.prev;
    want.creationTime = 12;
    // The snapshot reads the fields directly and so checks the setters alone. The getters follow
    // separately; a setter and getter crossed in the same way would pass a plain round trip.
    EXPECT_EQ(Snapshot(c), want);

    EXPECT_EQ(c.ClipIn(), 1u);
    EXPECT_EQ(c.ClipOut(), 2u);
    EXPECT_EQ(c.ClipStart(), 3u);
    EXPECT_EQ(c.ClipEnd(), 4u);
    EXPECT_EQ(c.ClipAux(), 5u);
    EXPECT_EQ(c.VidChan(), 7u);
    EXPECT_EQ(c.AudChan(), 8u);
    EXPECT_EQ(c.InfChan(), 9u);
    EXPECT_EQ(c.Channel(), 10u);
    EXPECT_EQ(c.Select(), 11u);
    EXPECT_EQ(c.UserData(), &links.data);
    EXPECT_EQ(c.Parent(), &links.owner);
    EXPECT_EQ(c.Next(), &links.next);
    EXPECT_EQ(c.Prev(), &links.prev);
    EXPECT_EQ(c.CreationTime(), 12);

    // Pointer setters store null as any other value.
    c.Next(nullptr);
    c.UserData(nullptr);
    EXPECT_EQ(c.Next(), nullptr);
    EXPECT_EQ(c.UserData(), nullptr);
}

TEST_F(ClipTest, CreationTimeIsStoredUnchanged) {
    CClip c;
    // Negative and extreme values are data here, not error marks, and the setter still returns 0.
    for (std::int64_t t : {std::int64_t{-1}, std::numeric_limits<std::int64_t>::min(),
                           std::numeric_limits<std::int64_t>::max()}) {
        EXPECT_EQ(c.SetCreationTime(t), 0u);
        EXPECT_EQ(c.CreationTime(), t);
    }
}

// The first four numbers are stored fields; clipDur and clipMaxLen are what the getters work out
// from them, out minus in and end minus start. So in 20 with out 10 reads back as 0xFFFFFFF6.
struct DerivedCase {
    const char* what;
    void (*apply)(CClip&);
    std::uint32_t clipIn, clipOut, clipStart, clipEnd, clipDur, clipMaxLen;
};

// The sums and differences wrap; nothing is limited or ordered, and neither
// the range part nor dwReserved is touched.
const DerivedCase kDerivedCases[] = {
    {"ClipInDur(100, 50)", [](CClip& c) { c.ClipInDur(100, 50); }, 100, 150, 0, 0, 50, 0},
    {"ClipOutDur(5, 10) wraps the in point", [](CClip& c) { c.ClipOutDur(5, 10); }, 0xFFFFFFFB, 5,
     0, 0, 10, 0},
    {"ClipInOut(20, 10) keeps its order", [](CClip& c) { c.ClipInOut(20, 10); }, 20, 10, 0, 0,
     0xFFFFFFF6, 0},
    {"ClipDur(30) after ClipIn(0xFFFFFFF0) wraps the out point",
     [](CClip& c) {
         // The in point must come first, because ClipDur sets the out point from it: 0xFFFFFFF0 +
         // 30 wraps to 14.
         c.ClipIn(0xFFFFFFF0);
         c.ClipDur(30);
     },
     0xFFFFFFF0, 14, 0, 0, 30, 0},
    {"ClipMaxLen(1000) after ClipStart(500)",
     [](CClip& c) {
         c.ClipStart(500);
         c.ClipMaxLen(1000);
     },
     0, 0, 500, 1500, 0, 1000},
    {"a later ClipStart(600) leaves the end where it was",
     [](CClip& c) {
         // ClipMaxLen fixes the end at 500 + 1000 = 1500 at once. Moving the start to 600
         // afterwards shortens the length to 900.
         c.ClipStart(500);
         c.ClipMaxLen(1000);
         c.ClipStart(600);
     },
     0, 0, 600, 1500, 0, 900},
};

TEST_F(ClipTest, DerivedAccessorsComputeWrappedSumsAndLeaveTheRangeAlone) {
    for (const DerivedCase& row : kDerivedCases) {
        SCOPED_TRACE(row.what);
        CClip c;
        // The range and dwReserved get nonzero values before the call, so a method that cleared
        // them would be caught as well as one that wrote to them.
        c.InDur(7, 3);
        c.dwReserved = 99;
        row.apply(c);
        EXPECT_EQ(c.dwClipIn, row.clipIn);
        EXPECT_EQ(c.dwClipOut, row.clipOut);
        EXPECT_EQ(c.dwClipStart, row.clipStart);
        EXPECT_EQ(c.dwClipEnd, row.clipEnd);
        EXPECT_EQ(c.ClipDur(), row.clipDur);
        EXPECT_EQ(c.ClipMaxLen(), row.clipMaxLen);
        EXPECT_EQ(c.dwIn, 7u);
        EXPECT_EQ(c.dwDur, 3u);
        EXPECT_EQ(c.dwReserved, 99u);
    }
}

// The result wanted is the frame's offset in the range plus the distance between clipIn and
// clipStart, whichever is larger. For in 100, clipIn 900, clipStart 1000 and frame 149 that is 49
// + 100 = 149.
struct TranslateCase {
    const char* what;
    std::uint32_t in, dur, clipIn, clipStart, frame, result;
};

// The wrapping rows rest on unsigned arithmetic: 5 - 0xFFFFFFF0 is 0x15, below the duration 0x20
// and so inside, while 99 - 100 is huge and so outside. A sum may wrap as well: 0xFFFFFFFF + 1
// gives 0 as an ordinary position.
const TranslateCase kTranslateCases[] = {
    {"first frame, in point after media start", 100, 50, 1000, 900, 100, 100},
    {"last frame", 100, 50, 1000, 900, 149, 149},
    {"frame before the range", 100, 50, 1000, 900, 99, TC_NOT_IN_RANGE},
    {"frame after the range", 100, 50, 1000, 900, 150, TC_NOT_IN_RANGE},
    {"in point before media start: the same distance", 100, 50, 900, 1000, 100, 100},
    {"in point before media start, last frame", 100, 50, 900, 1000, 149, 149},
    {"in point before media start, frame before", 100, 50, 900, 1000, 99, TC_NOT_IN_RANGE},
    {"in point before media start, frame after", 100, 50, 900, 1000, 150, TC_NOT_IN_RANGE},
    {"in point at media start", 100, 50, 500, 500, 120, 20},
    {"empty range holds no frame", 100, 0, 500, 500, 100, TC_NOT_IN_RANGE},
    {"frame below the range wraps to a large position", 0, 10, 0, 0, 0xFFFFFFFF, TC_NOT_IN_RANGE},
    {"range wrapping past 2^32 holds frame 5", 0xFFFFFFF0, 0x20, 0, 0, 5, 0x15},
    {"sum with the distance wraps", 0, 10, 0xFFFFFFFF, 0, 1, 0},
};

TEST_F(ClipTest, TranslateAddsTheDistanceBetweenInPointAndMediaStart) {
    for (const TranslateCase& row : kTranslateCases) {
        SCOPED_TRACE(row.what);
        CClip c;
        // Written straight to the fields, so the range is exactly the row's.
        c.dwIn = row.in;
        c.dwDur = row.dur;
        c.ClipIn(row.clipIn);
        c.ClipStart(row.clipStart);
        EXPECT_EQ(c.Translate(row.frame), row.result);
    }
}

TEST_F(ClipTest, ClearClipKeepsTheEffectAndReleasesTextsInOrder) {
    ClipLinks links;
    auto c = std::make_unique<ClearableClip>();
    FillClip(*c, 100, kTexts, links);
    // Set here because FillClip leaves the effect alone. With no name given and 0xFFFFFFFF as the
    // length, the clip ends up with "Horizontal" and 20, as the snapshot below expects.
    c->SetEffect(1, nullptr, 0xFFFFFFFF);
    // Noted before clearing, which nulls the pointers. Clearing releases the comment before the
    // reel; destruction, tested next, does it the other way round.
    const std::vector<void*> order{c->pClipName(), c->pName(), c->pComment(), c->pReel()};

    // A mark in the call record, so that the allocations made by FillClip are left out of the
    // checks.
    const std::size_t from = TestHostCallCount();
    c->ClearClip();
    EXPECT_EQ(testhost::ReleasedBlocks(from), order);
    EXPECT_TRUE(testhost::AskedSizes(from).empty());

    // Everything not set here must be back at its empty state, including the range, the links and
    // the caller's values.
    ClipSnapshot want;
    want.effectType = 1;
    want.effectLen = 20;
    want.effectName = "Horizontal";
    EXPECT_EQ(Snapshot(*c), want);
    EXPECT_TRUE(c->HasEffect());

    // Every pointer was nulled, so destruction releases nothing again.
    const std::size_t cleared = TestHostCallCount();
    c.reset();
    EXPECT_EQ(TestHostCallCount(), cleared);
}

// Through the range's virtual destructor, as a host holding a list of ranges
// would destroy a clip.
TEST_F(ClipTest, DestructionThroughTheRangeReleasesTextsInOrder) {
    ClipLinks links;
    auto clip = std::make_unique<CClip>();
    FillClip(*clip, 100, kTexts, links);
    const std::vector<void*> order{clip->pClipName(), clip->pName(), clip->pReel(),
                                   clip->pComment()};
    // Hands over the same object without a copy, so the blocks noted above are the ones its
    // destructor must release.
    std::unique_ptr<CTCRange> range(clip.release());

    const std::size_t from = TestHostCallCount();
    range.reset();
    EXPECT_EQ(testhost::ReleasedBlocks(from), order);
    // Four releases and no other host call: destruction allocates nothing on the way.
    EXPECT_EQ(TestHostCallCount() - from, order.size());
}

// No accessor reads or writes dwReserved (see the tests above); the record
// copies carry it and clearing zeroes it.
TEST_F(ClipTest, ReservedValueTravelsWithRecordCopiesAndClearingZeroesIt) {
    ClearableClip c;
    // All zero but the reserved value, so its text pointers are null and the clip takes on no
    // texts.
    DCLIP record{};
    record.dwReserved = 7;
    c.SetClip(&record);
    EXPECT_EQ(c.dwReserved, 7u);
    DCLIP out{};
    c.GetClip(&out);
    EXPECT_EQ(out.dwReserved, 7u);
    // The copy constructor is checked while the source still holds 7, before clearing sets it to
    // 0.
    const CClip copy(c);
    EXPECT_EQ(copy.dwReserved, 7u);

    c.ClearClip();
    EXPECT_EQ(c.dwReserved, 0u);
}

}  // namespace

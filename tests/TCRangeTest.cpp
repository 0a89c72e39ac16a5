// SPDX-License-Identifier: Apache-2.0
// CTCRange: the range store rule, the setters and queries in wrapping
// arithmetic, copying, and the transition effect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "Vantorel.h"

namespace {

// Checks the range class in two ways: tables of calls with the fields they must leave, and a
// comparison with slow models that list frames one by one. Raw supplies ranges the constructor
// would limit, so the queries also meet wrapped and oversized ones. Frame arithmetic is unsigned
// 32-bit and wraps, which many expected values rely on. Effect names pass through NameBuffer into
// SetEffect, and GetEffect's output is compared byte for byte with a guard-filled buffer. Each
// case builds its own range, so rows are independent.
constexpr std::uint32_t kAllBits = 0xFFFFFFFF;
constexpr char kGuard = '\x7E';

// A range with fields set directly, past what the store rule would allow.
CTCRange Raw(std::uint32_t in, std::uint32_t dur) {
    CTCRange r;
    // Plain field writes skip every limit. Raw(0xFFFFFFFB, 10) therefore covers 0xFFFFFFFB to
    // 0xFFFFFFFF and then frames 0 to 4.
    r.dwIn = in;
    r.dwDur = dur;
    return r;
}

// A writable copy of a name, as SetEffect wants; null stays null.
struct NameBuffer {
    explicit NameBuffer(const char* text) {
        // The + 1 copies the NUL too, so an empty string still fills one byte. That keeps it apart
        // from null, which leaves the vector empty and makes get() return null.
        if (text != nullptr) bytes.assign(text, text + std::strlen(text) + 1);
    }
    char* get() { return bytes.empty() ? nullptr : bytes.data(); }
    std::vector<char> bytes;
};

void ExpectEffect(const CTCRange& r, std::uint32_t kind, std::uint32_t len, const char* name) {
    EXPECT_EQ(r.dwEffectType, kind);
    EXPECT_EQ(r.dwEffectLen, len);
    EXPECT_STREQ(r.szEffectName, name);
}

// ---- Range store rule and setters -------------------------------------------

struct StoreCase {
    std::uint32_t in, dur;
    std::uint32_t wantIn, wantDur;
    const char* why;
};

// The first frame is limited to TC_MAX_FRAME, and then the out point, first frame plus count, may
// be at most TC_MAX_FRAME + 1. From (5, TC_MAX_FRAME - 1) the out point would be TC_MAX_FRAME + 4,
// so the count drops to TC_MAX_FRAME - 4. The sum is taken after wrapping, so a huge count with a
// small wrapped end stays. A count of exactly TC_MAX_FRAME also stays, even when its end lies past
// the limit.
const StoreCase kStoreRule[] = {
    {10, 20, 10, 20, "well under the ceiling"},
    {TC_MAX_FRAME, 1, TC_MAX_FRAME, 1, "last frame is the ceiling"},
    {TC_MAX_FRAME + 5, 10, TC_MAX_FRAME, 1, "first frame limited, count cut"},
    {5, TC_MAX_FRAME - 1, 5, TC_MAX_FRAME - 4, "cut to end at the ceiling"},
    {5, TC_MAX_FRAME, 5, TC_MAX_FRAME, "a count of exactly TC_MAX_FRAME stays"},
    {0, TC_MAX_FRAME, 0, TC_MAX_FRAME, "ends one before the ceiling"},
    {0, TC_MAX_FRAME + 1, 0, TC_MAX_FRAME + 1, "ends at the ceiling"},
    {0, TC_MAX_FRAME + 2, 0, TC_MAX_FRAME + 1, "one past the ceiling is cut"},
    {0, kAllBits, 0, TC_MAX_FRAME + 1, "frames 0 to the ceiling"},
    {100, 0xFFFFFFFD, 100, 0xFFFFFFFD, "the end wraps to 97 and the count stays"},
    {TC_MAX_FRAME, kAllBits, TC_MAX_FRAME, kAllBits, "the end wraps to the ceiling - 1"},
    {TC_MAX_FRAME + 100, 0, TC_MAX_FRAME, 0, "empty range at the ceiling"},
    {kAllBits, kAllBits, TC_MAX_FRAME, kAllBits, "both all bits: the end wraps below"},
};

TEST(TCRangeStoreRule, ConstructorAppliesIt) {
    for (const StoreCase& c : kStoreRule) {
        SCOPED_TRACE(c.why);
        const CTCRange r(c.in, c.dur);
        EXPECT_EQ(r.In(), c.wantIn);
        EXPECT_EQ(r.Dur(), c.wantDur);
        // Whatever the frames, a new range has kind 0, length 0 and an empty name.
        ExpectEffect(r, 0, 0, "");
    }
}

TEST(TCRangeStoreRule, InDurAppliesItAndKeepsTheEffect) {
    for (const StoreCase& c : kStoreRule) {
        SCOPED_TRACE(c.why);
        // No row expects (3, 4), so an InDur that stored nothing would fail in each of them.
        CTCRange r(3, 4);
        // With a null name, kind 47 takes its default name, "Cross". Kind, length and name must
        // all survive the change of frames.
        r.SetEffect(47, nullptr, 15);
        r.InDur(c.in, c.dur);
        EXPECT_EQ(r.dwIn, c.wantIn);
        EXPECT_EQ(r.dwDur, c.wantDur);
        ExpectEffect(r, 47, 15, "Cross");
    }
}

// InOut takes its two frames in either order: the lower becomes the first frame and the difference
// the count, and then the store rule applies. InOut(TC_MAX_FRAME + 100, 10) starts at 10 with a
// count of TC_MAX_FRAME + 90, which is cut to TC_MAX_FRAME - 9 so that the out point is
// TC_MAX_FRAME + 1.
struct SetterCase {
    const char* call;
    // A lambda without captures converts to this plain pointer, so a row can use constants but no
    // local variables.
    void (*apply)(CTCRange&);
    std::uint32_t wantIn, wantDur;
};

// Each starts from the range (0, 100) with an effect.
const SetterCase kSetters[] = {
    {"InOut(10, 20)", [](CTCRange& r) { r.InOut(10, 20); }, 10, 10},
    {"InOut(20, 10)", [](CTCRange& r) { r.InOut(20, 10); }, 10, 10},
    {"InOut(7, 7)", [](CTCRange& r) { r.InOut(7, 7); }, 7, 0},
    {"InOut(MAX + 5, MAX + 10)", [](CTCRange& r) { r.InOut(TC_MAX_FRAME + 5, TC_MAX_FRAME + 10); },
     TC_MAX_FRAME, 1},
    // The count comes from the frames as given, before the first is limited.
    {"InOut(MAX + 100, 10)", [](CTCRange& r) { r.InOut(TC_MAX_FRAME + 100, 10); }, 10,
     TC_MAX_FRAME - 9},
    {"InOut(0, all bits)", [](CTCRange& r) { r.InOut(0, kAllBits); }, 0, TC_MAX_FRAME + 1},
    {"OutDur(50, 10)", [](CTCRange& r) { r.OutDur(50, 10); }, 40, 10},
    {"OutDur(MAX + 100, 10)", [](CTCRange& r) { r.OutDur(TC_MAX_FRAME + 100, 10); },
     TC_MAX_FRAME - 10, 10},
    {"OutDur(5, 10) wraps the first frame", [](CTCRange& r) { r.OutDur(5, 10); }, 0xFFFFFFFB, 10},
    {"OutDur keeps an unlimited count", [](CTCRange& r) { r.OutDur(0, kAllBits); }, 1, kAllBits},
    {"SetIn(MAX + 100) keeps the count", [](CTCRange& r) { r.SetIn(TC_MAX_FRAME + 100); },
     TC_MAX_FRAME, 100},
    {"SetIn(MAX)", [](CTCRange& r) { r.SetIn(TC_MAX_FRAME); }, TC_MAX_FRAME, 100},
    {"SetIn(42)", [](CTCRange& r) { r.SetIn(42); }, 42, 100},
};

// OutDur limits the out point, not the first frame, and then subtracts the count: (TC_MAX_FRAME +
// 100, 10) gives TC_MAX_FRAME - 10. The subtraction may wrap, as 5 - 10 gives 0xFFFFFFFB, and the
// count is stored as given. SetIn limits the new first frame and leaves the count alone.
TEST(TCRangeSetters, SetTheRangeAndKeepTheEffect) {
    for (const SetterCase& c : kSetters) {
        SCOPED_TRACE(c.call);
        CTCRange r(0, 100);
        // The temporary NameBuffer lives until the end of this statement, long enough for
        // SetEffect to read the name. The pointer must not be kept beyond it.
        r.SetEffect(9, NameBuffer("Wipe").get(), 12);
        c.apply(r);
        EXPECT_EQ(r.dwIn, c.wantIn);
        EXPECT_EQ(r.dwDur, c.wantDur);
        ExpectEffect(r, 9, 12, "Wipe");
    }
}

TEST(TCRangeSetters, SetInMayPushTheOutPointPastTheCeiling) {
    CTCRange r(0, 100);
    // The first frame stops at TC_MAX_FRAME while the count stays 100, which puts the out point at
    // TC_MAX_FRAME + 100. InDur with the same values would cut the count to 1.
    r.SetIn(TC_MAX_FRAME + 100);
    EXPECT_EQ(r.Out(), TC_MAX_FRAME + 100);
}

// ---- Queries ----------------------------------------------------------------

struct EndsCase {
    CTCRange range;
    std::uint32_t out, last;
    const char* why;
};

// Out is the first frame plus the count and Last is one less, both wrapping: 0xFFFFFFFB + 10 gives
// 5 and 4. The empty range at frame 0 and the single frame 0xFFFFFFFF give the same pair, 0 and
// all bits, so only the count tells them apart.
TEST(TCRangeQueries, OutAndLastWrap) {
    const EndsCase cases[] = {
        {Raw(10, 10), 20, 19, "frames 10 to 19"},
        {Raw(10, 0), 10, 9, "empty: last is the first frame - 1"},
        {Raw(0, 0), 0, kAllBits, "empty at frame 0"},
        {Raw(0xFFFFFFFB, 10), 5, 4, "wraps through frame 0"},
        {Raw(kAllBits, 1), 0, kAllBits, "the very last frame"},
    };
    for (const EndsCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.range.Out(), c.out);
        EXPECT_EQ(c.range.Last(), c.last);
    }
}

TEST(TCRangeQueries, IndexIsUncheckedDistance) {
    const CTCRange r = Raw(10, 10);
    EXPECT_EQ(r.Index(10), 0u);
    EXPECT_EQ(r.Index(19), 9u);
    // Frame 25 lies outside the range, yet its distance comes back as is. A caller has to compare
    // the result with the count to learn whether the frame is inside.
    EXPECT_EQ(r.Index(25), 15u);
    // 5 - 10 wraps to a huge value, so a frame before the range also gives an index at or above
    // the count.
    EXPECT_EQ(r.Index(5), 0xFFFFFFFBu);
    // The distance holds across the wrap: five frames from 0xFFFFFFFB to 0xFFFFFFFF, then 0 and 1,
    // put frame 2 at index 7.
    EXPECT_EQ(Raw(0xFFFFFFFB, 10).Index(2), 7u);
}

struct FrameCase {
    CTCRange range;
    std::uint32_t frame;
    bool in;
};

// A frame is inside when its wrapped distance from the first frame is below the count. For
// (0xFFFFFFFB, 10), frame 4 is at distance 9 and inside, and frame 5 is at 10 and outside. An
// empty range holds no frame. Even an all-bits count leaves one frame out, the one just before the
// first.
TEST(TCRangeQueries, IntersectFrame) {
    const FrameCase cases[] = {
        {Raw(10, 10), 9, false},
        {Raw(10, 10), 10, true},
        {Raw(10, 10), 19, true},
        {Raw(10, 10), 20, false},
        {Raw(10, 0), 10, false},
        {Raw(10, 0), 9, false},
        {Raw(0xFFFFFFFB, 10), 0xFFFFFFFA, false},
        {Raw(0xFFFFFFFB, 10), 0xFFFFFFFB, true},
        {Raw(0xFFFFFFFB, 10), 0, true},
        {Raw(0xFFFFFFFB, 10), 4, true},
        {Raw(0xFFFFFFFB, 10), 5, false},
        {Raw(0, kAllBits), kAllBits - 1, true},
        {Raw(0, kAllBits), kAllBits, false},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "range (" << c.range.dwIn << ", " << c.range.dwDur
                                          << "), frame " << c.frame);
        EXPECT_EQ(c.range.Intersect(c.frame), c.in);
    }
}

struct PairCase {
    CTCRange a, b;
    bool want;
    const char* why;
};

// An empty range meets another if either its first frame or the frame before it lies there: (20,
// 0) meets 10 to 19 through frame 19, while (21, 0) looks at 21 and 20 and does not. Across the
// wrap, (0xFFFFFFF0, 12) ends on 0xFFFFFFFB and meets the range starting there; with 11 frames it
// ends one short.
TEST(TCRangeQueries, IntersectRangeBothWays) {
    const CTCRange ten = Raw(10, 10);
    const PairCase cases[] = {
        {ten, Raw(15, 10), true, "overlaps the end"},
        {ten, Raw(5, 6), true, "overlaps the start by one frame"},
        {ten, Raw(5, 5), false, "ends just before"},
        {ten, Raw(20, 5), false, "starts just after"},
        {ten, Raw(12, 3), true, "inside"},
        {ten, Raw(0, 100), true, "around"},
        {ten, ten, true, "itself"},
        {ten, Raw(10, 0), true, "empty at the first frame"},
        {ten, Raw(20, 0), true, "empty at the out point: its frame - 1 is the last"},
        {ten, Raw(9, 0), false, "empty before"},
        {ten, Raw(21, 0), false, "empty after the out point"},
        {Raw(10, 0), Raw(10, 0), false, "two empty ranges never meet"},
        {Raw(0xFFFFFFFB, 10), Raw(2, 5), true, "wrapped range meets one after frame 0"},
        {Raw(0xFFFFFFFB, 10), Raw(5, 5), false, "wrapped range ends at 4"},
        {Raw(0xFFFFFFFB, 10), Raw(0xFFFFFFF0, 12), true, "wrapped range meets one before"},
        {Raw(0xFFFFFFFB, 10), Raw(0xFFFFFFF0, 11), false, "one that ends just before it"},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.a.Intersect(c.b), c.want);
        // The swapped call matters for rows such as "around": neither end of (0, 100) lies in 10
        // to 19, but both ends of 10 to 19 lie in (0, 100).
        EXPECT_EQ(c.b.Intersect(c.a), c.want);
    }
}

// For an empty inner range both its first frame and the frame before it must be held, where
// Intersect needs just one. So (10, 0) meets 10 to 19 but is not encompassed by it, because frame
// 9 is outside.
TEST(TCRangeQueries, Encompass) {
    const CTCRange ten = Raw(10, 10);
    const PairCase cases[] = {
        {ten, Raw(12, 5), true, "inside"},
        {ten, Raw(10, 10), true, "itself"},
        {ten, Raw(15, 10), false, "runs past the end"},
        {ten, Raw(5, 10), false, "starts before"},
        {ten, Raw(0, 100), false, "around"},
        {ten, Raw(11, 0), true, "empty inside: frames 11 and 10 are in"},
        {ten, Raw(19, 0), true, "empty at the last frame"},
        {ten, Raw(10, 0), false, "empty at the first frame: frame 9 is out"},
        {ten, Raw(20, 0), false, "empty at the out point"},
        {Raw(10, 0), Raw(10, 0), false, "an empty range encompasses nothing, itself included"},
        {Raw(10, 0), Raw(10, 1), false, "an empty range encompasses nothing"},
        {Raw(0xFFFFFFFB, 10), Raw(kAllBits, 3), true, "across frame 0"},
        {Raw(0xFFFFFFFB, 10), Raw(3, 3), false, "past the wrapped end"},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.why);
        // Asked one way only, since the relation is not symmetric: 10 to 19 encompasses (12, 5),
        // not the reverse.
        EXPECT_EQ(c.a.Encompass(c.b), c.want);
    }
}

// Every small range near frame 0, the ceiling and the wrap point, empty ones
// included; small counts let frames be listed one by one.
std::vector<CTCRange> SmallRanges() {
    // Ten first frames with five counts each give 50 ranges, or 2500 ordered pairs in the tests
    // that use them. Raw is needed because the constructor would move the first frames above
    // TC_MAX_FRAME down to it.
    const std::uint32_t firsts[] = {
        0, 1, 2, 3, 5, TC_MAX_FRAME - 1, TC_MAX_FRAME, TC_MAX_FRAME + 1, kAllBits - 1, kAllBits};
    std::vector<CTCRange> ranges;
    for (std::uint32_t in : firsts) {
        for (std::uint32_t dur = 0; dur <= 4; ++dur) ranges.push_back(Raw(in, dur));
    }
    return ranges;
}

// Walks the range frame by frame, so its time grows with the count; keep it to small counts. It is
// the plain definition of membership that the class's arithmetic is measured against, and it is
// false for an empty range.
bool Holds(const CTCRange& r, std::uint32_t f) {
    for (std::uint32_t i = 0; i < r.dwDur; ++i) {
        // The sum wraps as the class's does: (0xFFFFFFFF, 4) holds 0xFFFFFFFF, 0, 1 and 2.
        if (r.dwIn + i == f) return true;
    }
    return false;
}

// The frames a range stands for in a comparison: its own, or for an empty
// range its first frame and the frame before it.
bool SharesFrame(const CTCRange& a, const CTCRange& b) {
    if (a.dwDur == 0 && b.dwDur == 0) return false;
    // For an empty range at frame 0 the frame before wraps to 0xFFFFFFFF, so it shares a frame
    // with a range that ends there.
    if (a.dwDur == 0) return Holds(b, a.dwIn) || Holds(b, a.dwIn - 1);
    if (b.dwDur == 0) return Holds(a, b.dwIn) || Holds(a, b.dwIn - 1);
    for (std::uint32_t i = 0; i < a.dwDur; ++i) {
        if (Holds(b, a.dwIn + i)) return true;
    }
    return false;
}

// The model for Encompass. The outer range is tested first because an empty one encompasses
// nothing, not even another empty range.
bool HoldsAll(const CTCRange& outer, const CTCRange& inner) {
    if (outer.dwDur == 0) return false;
    // Both neighbouring frames are required here, where SharesFrame accepts either one.
    if (inner.dwDur == 0) return Holds(outer, inner.dwIn) && Holds(outer, inner.dwIn - 1);
    for (std::uint32_t i = 0; i < inner.dwDur; ++i) {
        if (!Holds(outer, inner.dwIn + i)) return false;
    }
    return true;
}

TEST(TCRangeQueries, IntersectIsSymmetricAndMatchesSharedFrames) {
    const std::vector<CTCRange> ranges = SmallRanges();
    for (const CTCRange& a : ranges) {
        for (const CTCRange& b : ranges) {
            SCOPED_TRACE(::testing::Message() << "(" << a.dwIn << ", " << a.dwDur << ") and ("
                                              << b.dwIn << ", " << b.dwDur << ")");
            // Checked apart from the model, so a failure shows whether the two orders disagree or
            // both give the same wrong answer.
            EXPECT_EQ(a.Intersect(b), b.Intersect(a));
            EXPECT_EQ(a.Intersect(b), SharesFrame(a, b));
        }
    }
}

TEST(TCRangeQueries, EncompassMatchesHeldFrames) {
    const std::vector<CTCRange> ranges = SmallRanges();
    for (const CTCRange& a : ranges) {
        for (const CTCRange& b : ranges) {
            SCOPED_TRACE(::testing::Message() << "(" << a.dwIn << ", " << a.dwDur << ") around ("
                                              << b.dwIn << ", " << b.dwDur << ")");
            // The loops visit every ordered pair, so each range takes its turn as the outer and as
            // the inner one, and meets itself as well.
            EXPECT_EQ(a.Encompass(b), HoldsAll(a, b));
        }
    }
}

// ---- Construction and copying ------------------------------------------------

TEST(TCRangeCopy, DefaultIsEmptyAtZeroWithNoEffect) {
    CTCRange r;
    EXPECT_EQ(r.In(), 0u);
    EXPECT_EQ(r.Dur(), 0u);
    ExpectEffect(r, 0, 0, "");
    EXPECT_FALSE(r.HasEffect());
}

// A range no setter could make, with bytes after the name's NUL.
CTCRange Unusual() {
    // The first frame lies past the ceiling, so a copy that ran the store rule again would show up
    // as a changed dwIn.
    CTCRange r = Raw(TC_MAX_FRAME + 500, kAllBits);
    r.dwEffectType = 0xABCD;
    r.dwEffectLen = kAllBits;
    for (std::uint32_t i = 0; i < EFFECT_NAME_SIZE; ++i) {
        // The values run from 1 to 251 and are never 0, so the NUL set below at index 3 is the
        // only one in the buffer.
        r.szEffectName[i] = static_cast<char>(i % 251 + 1);
    }
    r.szEffectName[3] = '\0';
    return r;
}

void ExpectSameFields(const CTCRange& got, const CTCRange& want) {
    EXPECT_EQ(got.dwIn, want.dwIn);
    EXPECT_EQ(got.dwDur, want.dwDur);
    EXPECT_EQ(got.dwEffectType, want.dwEffectType);
    EXPECT_EQ(got.dwEffectLen, want.dwEffectLen);
    // Compares the whole name buffer and not just the string. A copy that stopped at the NUL would
    // take four bytes of Unusual's name and fail here.
    EXPECT_EQ(std::memcmp(got.szEffectName, want.szEffectName, EFFECT_NAME_SIZE), 0);
}

TEST(TCRangeCopy, CopyConstructionTakesEveryByteUnchanged) {
    const CTCRange source = Unusual();
    const CTCRange copy(source);
    ExpectSameFields(copy, source);
}

TEST(TCRangeCopy, AssignmentTakesEveryByteUnchanged) {
    const CTCRange source = Unusual();
    CTCRange target(5, 5);
    // Gives the target the name "Horizontal", longer than the source's three characters, so bytes
    // left over from it would be noticed.
    target.SetEffect(1, nullptr, kAllBits);
    CTCRange& result = (target = source);
    // Assignment must return the target itself, not a copy, for chained assignments to work.
    EXPECT_EQ(&result, &target);
    ExpectSameFields(target, source);
}

TEST(TCRangeCopy, SelfAssignmentChangesNothing) {
    CTCRange r = Unusual();
    CTCRange& same = r;
    r = same;
    // The comparison is with a second Unusual(), which builds the same bytes on every call,
    // because r itself may have been altered.
    ExpectSameFields(r, Unusual());
}

// ---- Transition effect ---------------------------------------------------------

struct EffectCase {
    std::uint32_t kind;
    const char* name;
    std::uint32_t len;
    std::uint32_t wantLen;
    const char* wantName;
    bool hasEffect;
    const char* why;
};

// An all-bits length means "not given" and becomes 20 on a fresh range. A null or empty name asks
// for the kind's default, which is dropped again when the length is 0. Kind all bits drops even a
// caller's name but still stores the length. In all these rows HasEffect is true exactly when the
// stored length is not 0 and the stored name is not empty.
const EffectCase kFreshEffects[] = {
    {1, nullptr, kAllBits, 20, "Horizontal", true, "default length and name"},
    {0, nullptr, kAllBits, 20, "Disolve", true, "kind 0 has a name"},
    {0, nullptr, 0, 0, "", false, "length 0 empties the name"},
    {47, "", 15, 15, "Cross", true, "an empty name counts as none"},
    {9, nullptr, 15, 15, "", false, "a kind without a default name"},
    {21, "Mine", 0, 0, "Mine", false, "a caller's name is kept even at length 0"},
    {9, "Mine", 15, 15, "Mine", true, "a caller's name for a kind without one"},
    {1, "Mine", kAllBits, 20, "Mine", true, "a caller's name replaces the default"},
    {kAllBits, "Mine", 25, 25, "", false, "kind all bits drops the name"},
    {kAllBits, nullptr, kAllBits, 20, "", false, "kind all bits has no default name"},
    {503, nullptr, kAllBits, 20, "Upper left Inverted", true, "the highest named kind"},
    {504, nullptr, kAllBits, 20, "", false, "just past the highest named kind"},
    {247, nullptr, kAllBits, 20, "", false, "a gap in the table"},
};

TEST(TCRangeEffect, SetEffectOnAFreshRange) {
    for (const EffectCase& c : kFreshEffects) {
        SCOPED_TRACE(c.why);
        CTCRange r(10, 10);
        NameBuffer name(c.name);
        r.SetEffect(c.kind, name.get(), c.len);
        ExpectEffect(r, c.kind, c.wantLen, c.wantName);
        EXPECT_EQ(r.HasEffect(), c.hasEffect);
        // The frames set at construction must come through SetEffect unchanged.
        EXPECT_EQ(r.dwIn, 10u);
        EXPECT_EQ(r.dwDur, 10u);
    }
}

struct EffectStep {
    std::uint32_t kind;
    const char* name;
    std::uint32_t len;
};

// Each sequence needs at least one step, because the test reads the last one for the expected
// kind.
struct EffectSequence {
    const char* why;
    std::vector<EffectStep> steps;
    std::uint32_t wantLen;
    const char* wantName;
};

// An all-bits length keeps the length already stored, unless that is 0: after 30 it stays 30,
// after 0 it becomes 20. The name is not kept in this way: a later call with a null name puts the
// new kind's default, or nothing, in place of a caller's name.
TEST(TCRangeEffect, SequencesOfSetEffect) {
    const EffectSequence sequences[] = {
        {"an all-bits length keeps 30", {{1, nullptr, 30}, {2, nullptr, kAllBits}}, 30, "Vertical"},
        {"an all-bits length after 0 gives 20",
         {{1, nullptr, 0}, {500, nullptr, kAllBits}},
         20,
         "Disolve Inverted"},
        {"the default name replaces a caller's",
         {{9, "Mine", 15}, {1, nullptr, kAllBits}},
         15,
         "Horizontal"},
        {"a shorter default name ends with its NUL",
         {{9, "A long caller's name", 15}, {65, nullptr, kAllBits}},
         15,
         "V"},
        {"length 0 later empties the name", {{47, nullptr, 15}, {47, nullptr, 0}}, 0, ""},
        {"kind all bits empties the name, the length stays",
         {{47, nullptr, 15}, {kAllBits, nullptr, kAllBits}},
         15,
         ""},
    };
    for (const EffectSequence& s : sequences) {
        SCOPED_TRACE(s.why);
        // One range serves all the steps, since what an earlier call stored is what the later one
        // depends on.
        CTCRange r;
        for (const EffectStep& step : s.steps) {
            NameBuffer name(step.name);
            r.SetEffect(step.kind, name.get(), step.len);
        }
        const EffectStep& last = s.steps.back();
        ExpectEffect(r, last.kind, s.wantLen, s.wantName);
    }
}

TEST(TCRangeEffect, AllBitsLengthReplacesAnAllBitsLength) {
    CTCRange r;
    // Written directly because SetEffect turns an all-bits length into a real one. If the stored
    // value were simply kept, the range would still hold all bits; it must become 20, as it does
    // after 0.
    r.dwEffectLen = kAllBits;
    r.SetEffect(3, nullptr, kAllBits);
    ExpectEffect(r, 3, 20, "Upper left");
}

// SetEffect ends an overlong name by writing a NUL into the caller's own text, so its argument has
// to be writable memory. A name of 259 characters fits with its NUL and is left alone; at 260
// characters the last one, at index 259, is overwritten.
TEST(TCRangeEffect, LongNameIsCutInTheCallersBuffer) {
    struct LongCase {
        std::size_t length;
        bool cut;
    };
    const LongCase cases[] = {{258, false}, {259, false}, {260, true}, {300, true}};
    for (const LongCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.length << " characters");
        std::string text;
        for (std::size_t i = 0; i < c.length; ++i) text += static_cast<char>('a' + i % 26);
        std::vector<char> name(text.begin(), text.end());
        name.push_back('\0');
        // A guard byte behind the NUL shows a write past the end of the name.
        name.push_back(kGuard);
        const std::vector<char> before = name;

        CTCRange r;
        r.SetEffect(9, name.data(), 15);

        const std::size_t kept = c.cut ? EFFECT_NAME_SIZE - 1 : c.length;
        EXPECT_EQ(std::strlen(r.szEffectName), kept);
        EXPECT_EQ(std::string(r.szEffectName), text.substr(0, kept));
        std::vector<char> expected = before;
        // The full buffers are compared, so the characters after the cut must still be there: for
        // 300 characters, those from index 260 on.
        if (c.cut) expected[EFFECT_NAME_SIZE - 1] = '\0';
        EXPECT_EQ(name, expected) << "only the byte at 259 may change";
    }
}

// The name lies in the range's own buffer, as when a host trims a prefix off
// the effect name: the copy overlaps its source. The fuzzer found the last
// row.
TEST(TCRangeEffect, NameFromItsOwnBuffer) {
    struct OwnNameCase {
        const char* held;
        std::uint32_t kind, len;
        std::size_t offset;
        const char* want;
    };
    const OwnNameCase cases[] = {
        {"Crossfade", 9, 15, 0, "Crossfade"},
        {"Crossfade", 9, 15, 2, "ossfade"},
        {"Barn doors vertical", 21, 20, 5, "doors vertical"},
    };
    for (const OwnNameCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << '"' << c.held << "\" + " << c.offset);
        CTCRange r;
        r.SetEffect(c.kind, NameBuffer(c.held).get(), c.len);
        // The source starts c.offset bytes into the buffer being written. With offset 5, "doors
        // vertical" moves to the front over bytes that are still to be read unless the copy allows
        // for overlap. Offset 0 makes source and target the same.
        r.SetEffect(c.kind, r.szEffectName + c.offset, c.len);
        ExpectEffect(r, c.kind, c.len, c.want);
    }
}

// Larger than the longest name with its NUL, 260 bytes, so at least 40 guard bytes remain in every
// case.
constexpr std::size_t kOutSize = 300;

// An output buffer of guard bytes, to see exactly what GetEffect writes.
std::vector<char> Guarded() { return std::vector<char>(kOutSize, kGuard); }

std::vector<char> Expected(const std::string& written) {
    std::vector<char> bytes = Guarded();
    // Copies by the string's length and not up to a NUL, so a NUL inside `written` counts as a
    // byte GetEffect must write.
    std::copy(written.begin(), written.end(), bytes.begin());
    return bytes;
}

// What GetEffect writes for each name and size: at most `size` characters,
// the NUL only after the whole name, nothing at all for a negative size.
TEST(TCRangeEffect, GetEffectWritesNoMoreThanSizeAllows) {
    struct SizeCase {
        const char* why;
        std::uint32_t kind;  // stored with SetEffect(kind, name, len)
        const char* name;
        std::uint32_t len;
        // Counts characters without the NUL. "Cross" at size 5 writes six bytes, so a caller's
        // buffer needs size + 1. At size 4 only "Cros" is written, with no NUL, and the caller has
        // to end the text itself.
        std::int32_t size;
        // The rows with a NUL pass an explicit length, since a string built from a bare literal
        // would stop before it.
        std::string written;  // NUL included where one is written
    };
    const std::string longest(EFFECT_NAME_SIZE - 1, 'x');
    const SizeCase cases[] = {
        {"cut to the size", 47, nullptr, 15, 3, "Cro"},
        {"one character short", 47, nullptr, 15, 4, "Cros"},
        {"the whole name and its NUL", 47, nullptr, 15, 5, std::string("Cross\0", 6)},
        {"room to spare", 47, nullptr, 15, 6, std::string("Cross\0", 6)},
        {"room to spare, more", 47, nullptr, 15, 10, std::string("Cross\0", 6)},
        {"size 0", 47, nullptr, 15, 0, ""},
        {"size -1", 47, nullptr, 15, -1, ""},
        {"the lowest size", 47, nullptr, 15, INT32_MIN, ""},
        // A cleared range's empty name: its NUL fits in size 0.
        {"empty name, size 0", 0, nullptr, 0, 0, std::string(1, '\0')},
        {"empty name, size -1", 0, nullptr, 0, -1, ""},
        {"the longest name", 9, longest.c_str(), 15, EFFECT_NAME_SIZE - 1,
         longest + std::string(1, '\0')},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.why << ", size " << c.size);
        CTCRange r;
        NameBuffer name(c.name);
        r.SetEffect(c.kind, name.get(), c.len);
        std::vector<char> out = Guarded();
        // No row stores 0xABAB, so a value GetEffect failed to write would show. Kind and length
        // are expected even where a negative size suppresses the name.
        std::uint32_t kind = 0xABAB;
        std::uint32_t len = 0xABAB;
        r.GetEffect(&kind, &len, out.data(), c.size);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(len, c.len);
        EXPECT_EQ(out, Expected(c.written));
    }
}

// pName inside the range's own szEffectName: what a separate buffer gets,
// whole or cut to the size.
TEST(TCRangeEffect, GetEffectIntoItsOwnNameGivesWhatASeparateBufferGets) {
    for (const std::size_t offset : {0u, 1u, 4u}) {
        for (const std::int32_t size : {3, 10, 20}) {
            SCOPED_TRACE(::testing::Message() << "at " << offset << ", size " << size);
            // A new range for each combination, because the call into its own buffer changes the
            // name it holds.
            CTCRange r;
            r.SetEffect(1, nullptr, 20);  // "Horizontal"
            std::vector<char> separate = Guarded();
            // Has to run first: the second call overwrites the name that both read.
            r.GetEffect(nullptr, nullptr, separate.data(), size);
            // "Horizontal" has 10 characters. Size 3 writes 3 bytes without a NUL, while sizes 10
            // and 20 write all 10 and the NUL, 11 bytes.
            const auto written = static_cast<std::size_t>(size < 10 ? size : 11);
            char* const into = r.szEffectName + offset;
            r.GetEffect(nullptr, nullptr, into, size);
            // Views with a given length compare just the written bytes; at size 3 there is no NUL
            // to stop a string comparison.
            EXPECT_EQ(std::string_view(into, written), std::string_view(separate.data(), written));
        }
    }
}

TEST(TCRangeEffect, GetEffectSkipsNullPointers) {
    CTCRange r;
    r.SetEffect(47, nullptr, 15);
    // With every pointer null the call has nothing to write and only has to return. The two calls
    // below then ask for one value each, so each pointer is tested independently of the others.
    r.GetEffect(nullptr, nullptr, nullptr, 10);
    std::uint32_t kind = 0;
    std::uint32_t len = 0;
    r.GetEffect(&kind, nullptr, nullptr, 10);
    r.GetEffect(nullptr, &len, nullptr, 10);
    EXPECT_EQ(kind, 47u);
    EXPECT_EQ(len, 15u);
}

}  // namespace

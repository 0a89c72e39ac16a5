// SPDX-License-Identifier: Apache-2.0
// Copying a clip as a whole: which groups of state each constructor, SetClip
// and assignment carries, GetClip, copies from a clip's own texts, and what
// a refused block leaves behind.
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "ClipTesting.h"
#include "Vantorel.h"

namespace {

constexpr ClipTexts kSourceTexts{"SRCCLIP1", "source name", "source reel", "source comment"};
constexpr ClipTexts kTargetTexts{"TARGET01", "target name", "target reel", "target comment"};

// The source's range lies past the ceiling (SetIn does not cut the count),
// so a copy that applies the range store rule shows: 1000 frames become 11.
constexpr std::uint32_t kSourceIn = TC_MAX_FRAME - 10;
constexpr std::uint32_t kSourceDur = 1000;
constexpr std::uint32_t kSourceDurByRule = 11;
// The first frame given to the record constructors; the record's source
// length is 1000 frames, which the rule cuts to 6.
constexpr std::uint32_t kGivenIn = TC_MAX_FRAME - 5;
constexpr std::uint32_t kGivenDurByRule = 6;
constexpr std::uint32_t kRecordLength = 1000;
constexpr std::uint32_t kGivenChannel = 77;
int givenData = 0;
void* const kGivenUserData = &givenData;

// What the caller fields point at: the same for every set of subjects, so
// that runs on different subjects compare equal.
ClipLinks sourceLinks;
ClipLinks targetLinks;

// What a copy works on: a source clip, a caller's record holding the same
// numbers and texts (in the caller's own buffers), and a target clip that
// differs from the source in every field, its effect included.
struct Subjects {
    std::unique_ptr<CClip> source = std::make_unique<CClip>();
    std::unique_ptr<CClip> target = std::make_unique<CClip>();
    std::unique_ptr<CClip> made;  // what a constructor under test builds
    char recordClipName[16] = "SRCCLIP1";
    char recordName[16] = "source name";
    char recordReel[16] = "source reel";
    char recordComment[16] = "source comment";
    DCLIP record{};

    Subjects() {
        FillClip(*source, 100, kSourceTexts, sourceLinks);
        source->InDur(0, kSourceDur);
        source->SetIn(kSourceIn);
        char effectName[] = "Wipe left";
        source->SetEffect(1, effectName, 30);

        FillClip(*target, 300, kTargetTexts, targetLinks);
        target->SetEffect(2, nullptr, 15);

        source->GetClip(&record);
        record.pszClipName = recordClipName;
        record.pszName = recordName;
        record.pszReel = recordReel;
        record.pszComment = recordComment;
    }
    Subjects(const Subjects&) = delete;
    Subjects& operator=(const Subjects&) = delete;
};

using Operation = CClip& (*)(Subjects&);

CClip& CopyConstruct(Subjects& s) {
    s.made = std::make_unique<CClip>(*s.source);
    return *s.made;
}
CClip& ConstructFromPointer(Subjects& s) {
    s.made = std::make_unique<CClip>(s.source.get());
    return *s.made;
}
CClip& ConstructFromRecord(Subjects& s) {
    s.made = std::make_unique<CClip>(&s.record, kGivenIn);
    return *s.made;
}
CClip& ConstructFromRecordWithChannel(Subjects& s) {
    s.made = std::make_unique<CClip>(&s.record, kGivenIn, kGivenChannel, kGivenUserData);
    return *s.made;
}
CClip& SetClipByReference(Subjects& s) {
    s.target->SetClip(*s.source);
    return *s.target;
}
CClip& SetClipByPointer(Subjects& s) {
    s.target->SetClip(static_cast<const CClip*>(s.source.get()));
    return *s.target;
}
CClip& SetClipFromRecord(Subjects& s) {
    s.target->SetClip(&s.record);
    return *s.target;
}
CClip& Assign(Subjects& s) {
    *s.target = *s.source;
    return *s.target;
}
CClip& SetClipFromItsOwnRecord(Subjects& s) {
    DCLIP lent;
    s.target->GetClip(&lent);
    s.target->SetClip(&lent);
    return *s.target;
}

class ClipCopyTest : public HostTest {};

// --- The carry table -------------------------------------------------------

enum class Carry { kSource, kGiven, kKept, kNone };
enum class RangeBy { kRuleOnSourceRange, kRuleOnGivenFrame, kFrameZero };

// One row of the carry table. Record numbers, texts and the creation time
// are the source's (or the record's) in every row.
struct CarryRow {
    const char* name;
    Operation op;
    RangeBy range;
    Carry effect, userData, channel, select, linkage;
};

void PrintTo(const CarryRow& row, std::ostream* os) { *os << row.name; }

constexpr Carry kSource = Carry::kSource, kGiven = Carry::kGiven, kKept = Carry::kKept,
                kNone = Carry::kNone;
constexpr RangeBy kSourceRange = RangeBy::kRuleOnSourceRange,
                  kGivenFrame = RangeBy::kRuleOnGivenFrame, kFrameZero = RangeBy::kFrameZero;

const CarryRow kCarryTable[] = {
    // clang-format off
    // name                              operation                       range          effect   userData channel  select   linkage
    {"CopyConstructor",                  CopyConstruct,                  kSourceRange,  kNone,   kSource, kSource, kSource, kNone},
    {"ConstructorFromPointer",           ConstructFromPointer,           kSourceRange,  kSource, kSource, kSource, kNone,   kNone},
    {"ConstructorFromRecord",            ConstructFromRecord,            kGivenFrame,   kNone,   kNone,   kNone,   kNone,   kNone},
    {"ConstructorFromRecordWithChannel", ConstructFromRecordWithChannel, kGivenFrame,   kNone,   kGiven,  kGiven,  kNone,   kNone},
    {"SetClipByReference",               SetClipByReference,             kSourceRange,  kKept,   kSource, kSource, kSource, kKept},
    {"SetClipByPointer",                 SetClipByPointer,               kSourceRange,  kSource, kSource, kSource, kKept,   kKept},
    {"SetClipFromRecord",                SetClipFromRecord,              kFrameZero,    kKept,   kKept,   kKept,   kKept,   kKept},
    {"Assignment",                       Assign,                         kSourceRange,  kKept,   kSource, kSource, kSource, kKept},
    // clang-format on
};

ClipSnapshot Expected(const CarryRow& row, const ClipSnapshot& source, const ClipSnapshot& target) {
    const ClipSnapshot none;
    auto from = [&](Carry c) -> const ClipSnapshot& {
        return c == Carry::kSource ? source : c == Carry::kKept ? target : none;
    };
    ClipSnapshot want = source;
    switch (row.range) {
        case RangeBy::kRuleOnSourceRange:
            want.in = kSourceIn;
            want.dur = kSourceDurByRule;
            break;
        case RangeBy::kRuleOnGivenFrame:
            want.in = kGivenIn;
            want.dur = kGivenDurByRule;
            break;
        case RangeBy::kFrameZero:
            want.in = 0;
            want.dur = kRecordLength;
            break;
    }
    want.effectType = from(row.effect).effectType;
    want.effectLen = from(row.effect).effectLen;
    want.effectName = from(row.effect).effectName;
    want.userData = row.userData == Carry::kGiven ? kGivenUserData : from(row.userData).userData;
    want.channel = row.channel == Carry::kGiven ? kGivenChannel : from(row.channel).channel;
    want.select = from(row.select).select;
    want.parent = from(row.linkage).parent;
    want.next = from(row.linkage).next;
    want.prev = from(row.linkage).prev;
    return want;
}

class CarryTable : public HostTest, public ::testing::WithParamInterface<CarryRow> {};

TEST_P(CarryTable, CarriesEachGroupAsItsRowSays) {
    const CarryRow& row = GetParam();
    Subjects s;
    const ClipSnapshot source = Snapshot(*s.source);
    const ClipSnapshot target = Snapshot(*s.target);
    ASSERT_EQ(source.dur, kSourceDur);
    ASSERT_EQ(source.numbers[1] - source.numbers[0], kRecordLength);

    CClip& result = row.op(s);
    s.source.reset();  // the result must not lean on the source's blocks
    EXPECT_EQ(Snapshot(result), Expected(row, source, target));

    // Each text in a block of the result's own: live, and of its own size.
    const std::array<char*, 4> held = HeldPointers(result);
    for (std::size_t t = 0; t < held.size(); ++t) {
        ASSERT_NE(held[t], nullptr) << t;
        EXPECT_EQ(TestHostLiveBlockSize(held[t]), BlockSizeFor(static_cast<Text>(t), held[t])) << t;
    }
}

std::string RowName(const ::testing::TestParamInfo<CarryRow>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Operations, CarryTable, ::testing::ValuesIn(kCarryTable), RowName);

// --- Edge cases of the copies ----------------------------------------------

TEST_F(ClipCopyTest, SetClipByPointerFromAClipWithoutEffectRemovesTheEffect) {
    CClip plain("PLAIN");
    CClip c;
    c.SetEffect(1, nullptr, 0xFFFFFFFF);
    ASSERT_TRUE(c.HasEffect());
    c.SetClip(static_cast<const CClip*>(&plain));
    EXPECT_FALSE(c.HasEffect());
    EXPECT_EQ(c.dwEffectType, 0u);
    EXPECT_EQ(c.dwEffectLen, 0u);
    EXPECT_STREQ(c.szEffectName, "");
}

// An effect name that fills all 260 bytes without a NUL: the copy takes 259
// of them, and the cut never lands in the source.
TEST_F(ClipCopyTest, SetClipByPointerCutsAFullEffectNameOnItsOwnCopy) {
    CClip source;
    source.dwEffectType = 1;
    source.dwEffectLen = 20;
    std::memset(source.szEffectName, 'x', EFFECT_NAME_SIZE);
    CClip c;
    c.SetClip(static_cast<const CClip*>(&source));
    EXPECT_EQ(std::string(c.szEffectName), std::string(EFFECT_NAME_SIZE - 1, 'x'));
    EXPECT_EQ(std::string(source.szEffectName, EFFECT_NAME_SIZE),
              std::string(EFFECT_NAME_SIZE, 'x'));
}

TEST_F(ClipCopyTest, SetClipFromASourceWithoutClipNameKeepsTheClipsOwn) {
    const CClip source(0, 0, 0, 0, 0, nullptr, "only a name", nullptr, 0, nullptr, nullptr);
    CClip c(0, 0, 0, 0, 0, "ABCDEFGH", "name", nullptr, 0, "reel", "comment");
    char* const clipName = c.pClipName();
    c.SetClip(source);
    EXPECT_EQ(c.pClipName(), clipName);
    EXPECT_STREQ(c.pClipName(), "ABCDEFGH");
    EXPECT_STREQ(c.pName(), "only a name");
    EXPECT_FALSE(c.HasReel());
    EXPECT_FALSE(c.HasComment());
}

TEST_F(ClipCopyTest, SetClipFromARecordWithNullTexts) {
    CClip c(0, 0, 0, 0, 0, "ABCDEFGH", "name", nullptr, 0, "reel", "comment");
    char name[] = "record name";
    DCLIP record{};
    record.pszName = name;
    c.SetClip(&record);
    EXPECT_STREQ(c.pClipName(), "ABCDEFGH");
    EXPECT_STREQ(c.pName(), "record name");
    EXPECT_FALSE(c.HasReel());
    EXPECT_FALSE(c.HasComment());

    char empty[] = "";
    record.pszClipName = empty;
    c.SetClip(&record);
    EXPECT_STREQ(c.pClipName(), "????????");
}

struct RecordRangeCase {
    const char* what;
    std::uint32_t clipIn, clipOut, in;
    std::uint32_t madeIn, madeDur;  // CClip(DCLIP* const, in)
    std::uint32_t setDur;           // SetClip(const DCLIP*): first frame 0
};

const RecordRangeCase kRecordRanges[] = {
    {"a count of TC_MAX_FRAME is kept whole", 0, TC_MAX_FRAME, 5, 5, TC_MAX_FRAME, TC_MAX_FRAME},
    {"one frame more is cut", 0, TC_MAX_FRAME + 1, 5, 5, TC_MAX_FRAME - 4, TC_MAX_FRAME + 1},
    {"far past the ceiling", 0, TC_MAX_FRAME + 100, 0, 0, TC_MAX_FRAME + 1, TC_MAX_FRAME + 1},
    {"first frame at the ceiling", 0, 10, TC_MAX_FRAME, TC_MAX_FRAME, 1, 10},
    {"first frame past the ceiling", 0, 10, 0xFFFFFFFF, TC_MAX_FRAME, 1, 10},
    {"out before in: the end wraps under the ceiling", 50, 40, 100, 100, 0xFFFFFFF6,
     TC_MAX_FRAME + 1},
    {"out before in from frame 0", 100, 40, 0, 0, TC_MAX_FRAME + 1, TC_MAX_FRAME + 1},
    {"empty source", 7, 7, 3, 3, 0, 0},
};

TEST_F(ClipCopyTest, RecordCopiesSetTheRangeByTheStoreRule) {
    for (const RecordRangeCase& row : kRecordRanges) {
        SCOPED_TRACE(row.what);
        DCLIP record{};
        record.dwClipIn = row.clipIn;
        record.dwClipOut = row.clipOut;

        const CClip made(&record, row.in);
        EXPECT_EQ(made.dwIn, row.madeIn);
        EXPECT_EQ(made.dwDur, row.madeDur);
        EXPECT_EQ(made.dwClipOut, row.clipOut);
        EXPECT_EQ(made.ClipDur(), row.clipOut - row.clipIn);

        CClip set;
        set.InDur(500, 3);
        set.SetClip(&record);
        EXPECT_EQ(set.dwIn, 0u);
        EXPECT_EQ(set.dwDur, row.setDur);
    }
}

TEST_F(ClipCopyTest, GetClipLendsTheClipsOwnTexts) {
    Subjects s;
    CClip& c = *s.source;
    DCLIP record;
    std::memset(&record, 0xAB, sizeof record);
    const std::size_t from = TestHostCallCount();
    c.GetClip(&record);
    EXPECT_EQ(TestHostCallCount(), from);

    EXPECT_EQ(RecordNumbers(record), RecordNumbers(c));
    const std::int64_t time = record.llCreationTime;
    EXPECT_EQ(time, c.CreationTime());
    const std::array<char*, 4> lent{record.pszClipName, record.pszName, record.pszReel,
                                    record.pszComment};
    EXPECT_EQ(lent, HeldPointers(c));

    // An absent text is lent as null.
    c.SetReel(nullptr);
    c.GetClip(&record);
    const char* const reel = record.pszReel;
    EXPECT_EQ(reel, nullptr);

    // The lent name goes with the clip's next SetName.
    char* const name = record.pszName;
    const std::size_t before = TestHostCallCount();
    c.SetName("another name");
    EXPECT_EQ(testhost::ReleasedBlocks(before), std::vector<void*>{name});
}

TEST_F(ClipCopyTest, AssigningAClipToItselfChangesNothing) {
    Subjects s;
    CClip& a = *s.source;
    const CClip& alias = a;
    const ClipSnapshot before = Snapshot(a);
    const std::array<char*, 4> held = HeldPointers(a);
    const std::size_t from = TestHostCallCount();
    CClip& result = (a = alias);
    EXPECT_EQ(&result, &a);
    EXPECT_EQ(Snapshot(a), before);
    EXPECT_EQ(HeldPointers(a), held);
    EXPECT_EQ(TestHostCallCount(), from);
}

// --- Copies from the clip's own texts --------------------------------------

struct SelfCopy {
    const char* name;
    void (*copy)(CClip&);
};

void PrintTo(const SelfCopy& row, std::ostream* os) { *os << row.name; }

const SelfCopy kSelfCopies[] = {
    {"SetClipByReference", [](CClip& c) { c.SetClip(c); }},
    {"SetClipByPointer", [](CClip& c) { c.SetClip(static_cast<const CClip*>(&c)); }},
};

class SelfCopyTest : public HostTest, public ::testing::WithParamInterface<SelfCopy> {};

// Each text is read before its old block goes and lands in a new block of
// length + 3; the clip name stays in its block; every other group is what
// copying from an identical clip would give. (A record from GetClip of the
// clip itself is pinned call by call below.)
TEST_P(SelfCopyTest, KeepsEveryTextInABlockOfItsOwn) {
    Subjects s;
    CClip& c = *s.target;
    const ClipSnapshot want = Snapshot(c);
    const std::array<char*, 4> old = HeldPointers(c);
    const std::size_t from = TestHostCallCount();

    GetParam().copy(c);
    EXPECT_EQ(Snapshot(c), want);
    const std::array<char*, 4> now = HeldPointers(c);
    EXPECT_EQ(now[0], old[0]);
    std::vector<std::uint32_t> sizes;
    for (std::size_t t = 1; t < now.size(); ++t) {
        EXPECT_NE(now[t], old[t]) << t;
        EXPECT_EQ(TestHostLiveBlockSize(now[t]), std::strlen(now[t]) + 3) << t;
        sizes.push_back(BlockSizeFor(static_cast<Text>(t), *want.texts[t]));
    }
    EXPECT_EQ(testhost::ReleasedBlocks(from), (std::vector<void*>{old[1], old[2], old[3]}));
    EXPECT_EQ(testhost::AskedSizes(from), sizes);
}

std::string SelfCopyName(const ::testing::TestParamInfo<SelfCopy>& param) {
    return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Operations, SelfCopyTest, ::testing::ValuesIn(kSelfCopies), SelfCopyName);

// A host that edits what GetClip lent it may hand the clip's own blocks back
// in other fields than their own. Each text is read before any setter's
// release takes its block, and lands in a block of its own; when the early
// copy of a text is refused, that text alone is absent. Here the reel holds
// the name's block and the comment the reel's, both set after the block's
// own field: their early copies are the first two allocations, the reel's
// first. The clip name and the name lie in their own blocks, for their
// setters.
TEST_F(ClipCopyTest, SetClipFromARecordWithTheClipsTextsCrossed) {
    for (const bool refuseReelCopy : {false, true}) {
        SCOPED_TRACE(refuseReelCopy ? "the reel's copy refused" : "all blocks given");
        {
            CClip c(0, 0, 0, 0, 0, "CROSSED1", "the name", nullptr, 0, "the reel", "the comment");
            DCLIP record;
            c.GetClip(&record);
            char* const name = record.pszName;
            char* const reel = record.pszReel;
            record.pszReel = name;
            record.pszComment = reel;

            TestHostRefuseAllocation(refuseReelCopy ? 1 : 0);
            c.SetClip(&record);
            TestHostRefuseAllocation(0);
            EXPECT_STREQ(c.pName(), "the name");
            EXPECT_EQ(HeldText(c.pReel()),
                      refuseReelCopy ? std::nullopt : std::optional<std::string>("the name"));
            EXPECT_STREQ(c.pComment(), "the reel");
            for (char* text : {c.pName(), c.pReel(), c.pComment()}) {
                if (text != nullptr) {
                    EXPECT_EQ(TestHostLiveBlockSize(text), std::strlen(text) + 3);
                }
            }
        }
        EXPECT_EQ(TestHostLiveBlockCount(), 0u);
    }
}

// --- Refused blocks --------------------------------------------------------

CClip& ConstructFromFields(Subjects& s) {
    s.made = std::make_unique<CClip>(5u, 10u, 100u, 90u, 600u, "FIELDS01", "field name",
                                     &sourceLinks.data, 3u, "field reel", "field comment");
    return *s.made;
}
CClip& ConstructFromClipName(Subjects& s) {
    s.made = std::make_unique<CClip>("NAMEONLY");
    return *s.made;
}
CClip& SetClipOntoAClipWithoutClipName(Subjects& s) {
    s.made = std::make_unique<CClip>();
    s.made->SetClip(*s.source);
    return *s.made;
}
CClip& SetClipNameOntoAClipWithoutOne(Subjects& s) {
    s.made = std::make_unique<CClip>();
    s.made->SetClipName("NEWCLIP1");
    return *s.made;
}
CClip& SetName(Subjects& s) {
    s.target->SetName("new name");
    return *s.target;
}
CClip& SetReel(Subjects& s) {
    s.target->SetReel("new reel");
    return *s.target;
}
CClip& SetComment(Subjects& s) {
    s.target->SetComment("new comment");
    return *s.target;
}

struct SweepRow {
    const char* name;
    Operation op;
    std::vector<Text> allocations;  // the texts whose blocks it takes, in order
};

void PrintTo(const SweepRow& row, std::ostream* os) { *os << row.name; }

const std::vector<Text> kAllTexts{Text::kClipName, Text::kName, Text::kReel, Text::kComment};
// A target that has a clip name keeps its block: no clip-name allocation.
const std::vector<Text> kNamedTargetTexts{Text::kName, Text::kReel, Text::kComment};

const SweepRow kSweep[] = {
    {"ConstructorFromFields", ConstructFromFields, kAllTexts},
    {"ConstructorFromClipName", ConstructFromClipName, {Text::kClipName}},
    {"CopyConstructor", CopyConstruct, kAllTexts},
    {"ConstructorFromPointer", ConstructFromPointer, kAllTexts},
    {"ConstructorFromRecord", ConstructFromRecord, kAllTexts},
    {"ConstructorFromRecordWithChannel", ConstructFromRecordWithChannel, kAllTexts},
    {"Assignment", Assign, kNamedTargetTexts},
    {"SetClipByReference", SetClipByReference, kNamedTargetTexts},
    {"SetClipByPointer", SetClipByPointer, kNamedTargetTexts},
    {"SetClipFromRecord", SetClipFromRecord, kNamedTargetTexts},
    {"SetClipFromItsOwnRecord", SetClipFromItsOwnRecord, kNamedTargetTexts},
    {"SetClipOntoAClipWithoutClipName", SetClipOntoAClipWithoutClipName, kAllTexts},
    {"SetClipName", SetClipNameOntoAClipWithoutOne, {Text::kClipName}},
    {"SetName", SetName, {Text::kName}},
    {"SetReel", SetReel, {Text::kReel}},
    {"SetComment", SetComment, {Text::kComment}},
};

class RefusedBlockSweep : public HostTest, public ::testing::WithParamInterface<SweepRow> {};

// Refuses the operation's 1st, 2nd, ... allocation in turn, until a run
// makes no refused call. Each refusal must leave exactly the text concerned
// absent, every other group as an unrefused run leaves it, nothing leaked
// and nothing released twice.
TEST_P(RefusedBlockSweep, LeavesOnlyTheRefusedTextAbsent) {
    const SweepRow& row = GetParam();
    ClipSnapshot reference;
    {
        Subjects s;
        reference = Snapshot(row.op(s));
    }
    for (std::size_t n = 1; n <= row.allocations.size() + 1; ++n) {
        SCOPED_TRACE(::testing::Message() << "refusing allocation " << n);
        bool refused = false;
        {
            Subjects s;
            const std::size_t from = TestHostCallCount();
            TestHostRefuseAllocation(n);
            CClip& result = row.op(s);
            TestHostRefuseAllocation(0);
            const std::vector<TestHostCall> asked = testhost::CallsSince(from, kHostAlloc);
            refused = asked.size() >= n;
            ClipSnapshot want = reference;
            if (refused) {
                ASSERT_LE(n, row.allocations.size()) << "an allocation the row does not list";
                const Text text = row.allocations[n - 1];
                EXPECT_EQ(asked[n - 1].block, nullptr);
                EXPECT_EQ(asked[n - 1].bytes, BlockSizeFor(text, *reference.text(text)));
                want.text(text).reset();
            }
            EXPECT_EQ(Snapshot(result), want);
        }
        EXPECT_EQ(TestHostLiveBlockCount(), 0u);
        EXPECT_EQ(TestHostFaultCount(), 0u) << testhost::Faults();
        if (!refused) {
            EXPECT_EQ(n, row.allocations.size() + 1) << "fewer allocations than the row lists";
            return;
        }
    }
}

std::string SweepName(const ::testing::TestParamInfo<SweepRow>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Operations, RefusedBlockSweep, ::testing::ValuesIn(kSweep), SweepName);

// --- A record holding the clip's own blocks --------------------------------

constexpr ClipTexts kHeldTexts{"HELDCLIP", "held name", "held reel", "held comment"};
constexpr ClipTexts kCallerTexts{"CALLER01", "caller name", "caller reel", "caller comment"};
constexpr Text kEveryText[] = {Text::kClipName, Text::kName, Text::kReel, Text::kComment};

const char* TextOf(const ClipTexts& texts, Text t) {
    const char* const all[] = {texts.clipName, texts.name, texts.reel, texts.comment};
    return all[static_cast<std::size_t>(t)];
}

void SetRecordText(DCLIP& record, Text t, char* text) {
    switch (t) {
        case Text::kClipName:
            record.pszClipName = text;
            break;
        case Text::kName:
            record.pszName = text;
            break;
        case Text::kReel:
            record.pszReel = text;
            break;
        case Text::kComment:
            record.pszComment = text;
            break;
    }
}

// The clip-name field made from a text of printable characters, written out
// here rather than asked of strcpyClip: its first 8, padded with spaces.
std::string FittedClipName(const std::string& text) {
    std::string field = text.substr(0, CLIP_NAME_LEN);
    field.resize(CLIP_NAME_LEN, ' ');
    return field;
}

// The clip's blocks as BlockCalls names them: "old name" and so on.
std::map<const void*, std::string> OldBlocks(const std::array<char*, 4>& held) {
    std::map<const void*, std::string> named;
    for (const Text t : kEveryText) {
        std::ostringstream name;
        name << "old " << t;
        named[held[static_cast<std::size_t>(t)]] = name.str();
    }
    return named;
}

// One record field pointing into the block of another of the clip's fields,
// or (no block) a record of the caller's texts alone. A field in its own
// block is its setter's case (ClipTextTest) and the round trip's (below).
struct Crossing {
    Text field;
    std::optional<Text> block;

    // The block's field is set first and may release or rewrite it before
    // this field's text is read (the setters run in Text order).
    bool SetBeforeItsReader() const { return block && *block < field; }
};

void PrintTo(const Crossing& row, std::ostream* os) {
    *os << row.field << " in ";
    if (row.block) {
        *os << "the " << *row.block << " block";
    } else {
        *os << "no held block";
    }
}

std::vector<Crossing> EveryCrossing() {
    std::vector<Crossing> rows{{Text::kClipName, std::nullopt}};
    for (const Text field : kEveryText) {
        for (const Text block : kEveryText) {
            if (block != field) rows.push_back({field, block});
        }
    }
    return rows;
}

class CrossedRecordTable : public HostTest, public ::testing::WithParamInterface<Crossing> {};

// The clip holds "HELDCLIP", "held name", "held reel", "held comment"; the
// record holds the caller's texts but for one field, which points into the
// block of another field, at its start or 3 characters in. The crossed text
// ends up in its field as the caller's texts end up in theirs. It is copied
// before the first setter runs, and that copy released once they are done,
// only when its block's field is set first; otherwise its setter reads it
// where it is, and the setters make the calls of an ordinary record copy
// alone. A refused early copy leaves its text as a null one would: a name,
// reel or comment absent.
TEST_P(CrossedRecordTable, CopiesATextFirstOnlyFromTheBlockOfAFieldSetBefore) {
    const Crossing row = GetParam();
    const bool early = row.SetBeforeItsReader();
    for (const std::size_t offset : {0u, 3u}) {
        for (const bool refuse : {false, true}) {
            if (!row.block && offset != 0) continue;
            if (!early && refuse) continue;
            SCOPED_TRACE(::testing::Message()
                         << offset << " characters in" << (refuse ? ", early copy refused" : ""));
            {
                CClip c(0, 0, 0, 0, 0, kHeldTexts.clipName, kHeldTexts.name, nullptr, 0,
                        kHeldTexts.reel, kHeldTexts.comment);
                const std::array<char*, 4> old = HeldPointers(c);
                std::array<std::string, 4> callers;
                DCLIP record{};
                record.dwClipOut = 25;
                for (const Text t : kEveryText) {
                    std::string& text = callers[static_cast<std::size_t>(t)];
                    text = TextOf(kCallerTexts, t);
                    SetRecordText(record, t, text.data());
                }
                std::string crossedText;
                if (row.block) {
                    char* const into = old[static_cast<std::size_t>(*row.block)] + offset;
                    crossedText = into;
                    SetRecordText(record, row.field, into);
                }

                // What each field holds afterwards.
                std::array<std::optional<std::string>, 4> want;
                for (const Text t : kEveryText) {
                    want[static_cast<std::size_t>(t)] = TextOf(kCallerTexts, t);
                }
                auto& wantCrossed = want[static_cast<std::size_t>(row.field)];
                if (row.block) wantCrossed = crossedText;
                if (refuse) wantCrossed.reset();
                want[0] = FittedClipName(*want[0]);

                // The calls: the early copy, then the setters' (the clip-name
                // block is rewritten in place), then the copy released.
                std::vector<std::string> calls;
                if (early) {
                    calls.push_back("alloc " + std::to_string(crossedText.size() + 3) +
                                    (refuse ? " refused" : ""));
                }
                for (const Text t : {Text::kName, Text::kReel, Text::kComment}) {
                    std::ostringstream release;
                    release << "free old " << t;
                    calls.push_back(release.str());
                    const auto& text = want[static_cast<std::size_t>(t)];
                    if (text) calls.push_back("alloc " + std::to_string(text->size() + 3));
                }
                if (early && !refuse) calls.push_back("free #1");

                const std::size_t from = TestHostCallCount();
                if (refuse) TestHostRefuseAllocation(1);
                c.SetClip(&record);
                TestHostRefuseAllocation(0);
                for (const Text t : kEveryText) {
                    const auto i = static_cast<std::size_t>(t);
                    EXPECT_EQ(HeldText(HeldPointers(c)[i]), want[i]) << t;
                }
                EXPECT_EQ(c.pClipName(), old[0]);
                EXPECT_EQ(testhost::BlockCalls(from, OldBlocks(old)), calls);
            }
            testhost::ExpectClean();
        }
    }
}

std::string CrossingName(const ::testing::TestParamInfo<Crossing>& param) {
    std::ostringstream name;
    PrintTo(param.param, &name);
    std::string text;
    bool upper = true;
    for (const char ch : name.str()) {
        if (ch == ' ') {
            upper = true;
        } else {
            text += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
            upper = false;
        }
    }
    return text;
}

INSTANTIATE_TEST_SUITE_P(Fields, CrossedRecordTable, ::testing::ValuesIn(EveryCrossing()),
                         CrossingName);

// The round trip of a host editing what the bin lent it: GetClip, then
// SetClip of that record. Every text lies in its own field's block, so no
// early copy is taken: the clip name is rewritten in place with itself (no
// call), and each other setter takes its own text as SetName(pName()) does,
// its new block asked for before the old one goes. The clip-name block
// stays; every other group is what copying from an identical record gives.
TEST_F(ClipCopyTest, SetClipFromItsOwnRecordMakesOnlyTheSettersCalls) {
    Subjects s;
    CClip& c = *s.target;
    ClipSnapshot want = Snapshot(c);
    want.in = 0;
    want.dur = c.ClipDur();
    const std::array<char*, 4> old = HeldPointers(c);
    DCLIP record;
    c.GetClip(&record);
    const std::size_t from = TestHostCallCount();

    c.SetClip(&record);
    EXPECT_EQ(Snapshot(c), want);
    const std::array<char*, 4> now = HeldPointers(c);
    EXPECT_EQ(now[0], old[0]);
    for (std::size_t t = 1; t < now.size(); ++t) {
        EXPECT_EQ(TestHostLiveBlockSize(now[t]), std::strlen(now[t]) + 3) << t;
    }
    // "target name", "target reel", "target comment".
    EXPECT_EQ(testhost::BlockCalls(from, OldBlocks(old)),
              (std::vector<std::string>{"alloc 14", "free old name", "alloc 14", "free old reel",
                                        "alloc 17", "free old comment"}));
}

}  // namespace

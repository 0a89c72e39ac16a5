// SPDX-License-Identifier: Apache-2.0
// The clip's four texts: their blocks, setters, getters, Has tests, held
// pointers and the constructors that take texts.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ClipTesting.h"
#include "HugeText.h"
#include "Vantorel.h"

namespace {

constexpr std::uint32_t kNullOutput = 0xFFFFFFFE;
constexpr std::uint32_t kNoBlock = 0xFFFFFFFD;
constexpr std::uint32_t kOutputTooShort = 0xFFFFFFFC;

// Opens the protected text members to the tests. `extra` is a text of the
// derived class's own, the use SetString and GetString are there for.
class TextProbe : public CClip {
public:
    using CClip::CClip;
    using CClip::GetString;
    using CClip::SetString;
    char* extra = nullptr;
    ~TextProbe() override { SetString(&extra, nullptr); }
    std::array<char*, 4> ConstHeld() const { return {pClipName(), pName(), pReel(), pComment()}; }
};

class ClipTextTest : public HostTest {};

// --- The clip name ---------------------------------------------------------

struct ClipNameCase {
    const char* what;
    const char* text;
    const char field[CLIP_NAME_LEN + 1];
};

const ClipNameCase kClipNameCases[] = {
    {"short text padded with spaces", "AB", "AB      "},
    {"long text cut to eight", "ABCDEFGHIJ", "ABCDEFGH"},
    {"control bytes become spaces", "A\tB", "A B     "},
    {"control byte first", "\x01Z", " Z      "},
    {"bytes above 127 are characters", "\xE9t\xE9\xFF", "\xE9t\xE9\xFF    "},
    {"empty text", "", "????????"},
};

TEST_F(ClipTextTest, SetClipNameFillsANineByteField) {
    for (const ClipNameCase& row : kClipNameCases) {
        SCOPED_TRACE(row.what);
        const std::size_t from = TestHostCallCount();
        {
            CClip c;
            EXPECT_EQ(c.SetClipName(row.text), 0u);
            ASSERT_TRUE(c.HasClipName());
            EXPECT_EQ(std::memcmp(c.pClipName(), row.field, sizeof row.field), 0) << c.pClipName();
            EXPECT_EQ(TestHostLiveBlockSize(c.pClipName()), CLIP_NAME_LEN + 1);
        }
        EXPECT_EQ(testhost::AskedSizes(from), std::vector<std::uint32_t>{CLIP_NAME_LEN + 1});
    }
}

TEST_F(ClipTextTest, SetClipNameRewritesItsOneBlockInPlace) {
    CClip c;
    ASSERT_EQ(c.SetClipName("FIRST"), 0u);
    char* const block = c.pClipName();
    const std::size_t from = TestHostCallCount();

    EXPECT_EQ(c.SetClipName("SECOND"), 0u);
    EXPECT_EQ(c.pClipName(), block);
    EXPECT_STREQ(block, "SECOND  ");
    EXPECT_EQ(c.SetClipName(""), 0u);
    EXPECT_EQ(c.pClipName(), block);
    EXPECT_STREQ(block, "????????");
    EXPECT_EQ(c.SetClipName(nullptr), 0u);
    EXPECT_STREQ(c.pClipName(), "????????");
    EXPECT_EQ(TestHostCallCount(), from);
}

TEST_F(ClipTextTest, NullClipNameOnANewClipChangesNothing) {
    CClip c;
    EXPECT_EQ(c.SetClipName(nullptr), 0u);
    EXPECT_FALSE(c.HasClipName());
    EXPECT_EQ(c.pClipName(), nullptr);
    EXPECT_EQ(TestHostCallCount(), 0u);
}

TEST_F(ClipTextTest, RefusedClipNameBlockLeavesNoClipName) {
    CClip c;
    TestHostRefuseAllocation(1);
    EXPECT_EQ(c.SetClipName("TAKE1"), kNoBlock);
    EXPECT_FALSE(c.HasClipName());
    EXPECT_EQ(c.pClipName(), nullptr);
    EXPECT_EQ(Snapshot(c), ClipSnapshot{});

    // The next call asks again, and once a block is held none is asked for.
    EXPECT_EQ(c.SetClipName("TAKE1"), 0u);
    EXPECT_STREQ(c.pClipName(), "TAKE1   ");
    TestHostRefuseAllocation(1);
    const std::size_t asked = TestHostAllocationCount();
    EXPECT_EQ(c.SetClipName("TAKE2"), 0u);
    EXPECT_EQ(TestHostAllocationCount(), asked);
    EXPECT_STREQ(c.pClipName(), "TAKE2   ");
    TestHostRefuseAllocation(0);
}

TEST_F(ClipTextTest, SetClipNameReadsItsOwnField) {
    CClip c;
    ASSERT_EQ(c.SetClipName("ABCDEFGH"), 0u);
    EXPECT_EQ(c.SetClipName(c.pClipName()), 0u);
    EXPECT_STREQ(c.pClipName(), "ABCDEFGH");
    EXPECT_EQ(c.SetClipName(c.pClipName() + 1), 0u);
    EXPECT_STREQ(c.pClipName(), "BCDEFGH ");
}

TEST_F(ClipTextTest, ClipNameNeedsRoomForEightCharacters) {
    CClip c;
    ASSERT_EQ(c.SetClipName("AB"), 0u);
    char out[CLIP_NAME_LEN + 1];
    EXPECT_EQ(c.ClipName(out, CLIP_NAME_LEN), 0u);
    EXPECT_STREQ(out, "AB      ");
    EXPECT_EQ(c.ClipName(out, CLIP_NAME_LEN - 1), kOutputTooShort);
    EXPECT_STREQ(out, "");
}

// --- Name, reel and comment ------------------------------------------------

struct TextField {
    const char* name;
    Text text;
    std::uint32_t (CClip::*set)(const char*);
    std::uint32_t (CClip::*get)(char*, std::uint64_t);
    char* (CClip::*held)();
    bool (CClip::*has)() const;
};

const TextField kTextFields[] = {
    {"Name", Text::kName, &CClip::SetName, &CClip::Name,
     static_cast<char* (CClip::*)()>(&CClip::pName), &CClip::HasName},
    {"Reel", Text::kReel, &CClip::SetReel, &CClip::Reel,
     static_cast<char* (CClip::*)()>(&CClip::pReel), &CClip::HasReel},
    {"Comment", Text::kComment, &CClip::SetComment, &CClip::Comment,
     static_cast<char* (CClip::*)()>(&CClip::pComment), &CClip::HasComment},
};

void PrintTo(const TextField& field, std::ostream* os) { *os << field.name; }

std::string FieldName(const ::testing::TestParamInfo<TextField>& param) { return param.param.name; }

// One field under test, on a clip whose other texts are all set, so that a
// setter reaching beyond its own field shows in the snapshot. The clip is
// made after the host's reset and gone before its checks.
class TextFieldTest : public HostTest, public ::testing::WithParamInterface<TextField> {
protected:
    void SetUp() override {
        HostTest::SetUp();
        held_.emplace(0u, 0u, 0u, 0u, 0u, "OTHERS01", "other name", nullptr, 0u, "other reel",
                      "other comment");
    }
    void TearDown() override {
        held_.reset();
        HostTest::TearDown();
    }

    CClip& clip() { return *held_; }
    const CClip& clip() const { return *held_; }

    std::uint32_t Set(const char* text) { return (clip().*GetParam().set)(text); }
    char* Held() { return (clip().*GetParam().held)(); }
    bool Has() const { return (clip().*GetParam().has)(); }

    // The clip as it should be with `text` in this field and the others
    // untouched.
    ClipSnapshot With(const std::optional<std::string>& text) const {
        ClipSnapshot want = Snapshot(clip());
        want.text(GetParam().text) = text;
        return want;
    }

private:
    std::optional<CClip> held_;
};

TEST_P(TextFieldTest, TakesABlockOfLengthPlusThreeForEachText) {
    const std::string longText(300, 'x');
    for (const std::string& text : {std::string("x"), std::string("abc"), longText}) {
        const std::size_t from = TestHostCallCount();
        const ClipSnapshot want = With(text);
        EXPECT_EQ(Set(text.c_str()), 0u);
        EXPECT_EQ(Snapshot(clip()), want);
        EXPECT_TRUE(Has());
        EXPECT_NE(Held(), text.c_str());
        EXPECT_EQ(testhost::AskedSizes(from),
                  std::vector<std::uint32_t>{static_cast<std::uint32_t>(text.size() + 3)});
        EXPECT_EQ(TestHostLiveBlockSize(Held()), text.size() + 3);
    }
}

TEST_P(TextFieldTest, ReleasesTheOldTextBeforeTakingTheNew) {
    char* const old = Held();
    const std::size_t from = TestHostCallCount();
    ASSERT_EQ(Set("new text"), 0u);
    ASSERT_EQ(TestHostCallCount() - from, 2u);
    EXPECT_EQ(TestHostCallAt(from)->kind, kHostFree);
    EXPECT_EQ(TestHostCallAt(from)->block, old);
    EXPECT_EQ(TestHostCallAt(from + 1)->kind, kHostAlloc);
    EXPECT_EQ(TestHostCallAt(from + 1)->bytes, 11u);
}

TEST_P(TextFieldTest, EmptyOrNullTextLeavesTheFieldAbsent) {
    for (const char* text : {"", static_cast<const char*>(nullptr)}) {
        ASSERT_EQ(Set("x"), 0u);
        char* const old = Held();
        const std::size_t from = TestHostCallCount();
        const ClipSnapshot want = With(std::nullopt);
        EXPECT_EQ(Set(text), 0u);
        EXPECT_EQ(Snapshot(clip()), want);
        EXPECT_FALSE(Has());
        EXPECT_EQ(Held(), nullptr);
        EXPECT_EQ(testhost::ReleasedBlocks(from), std::vector<void*>{old});
        EXPECT_TRUE(testhost::AskedSizes(from).empty());

        // Nothing held and nothing to hold: no host call at all.
        const std::size_t absent = TestHostCallCount();
        EXPECT_EQ(Set(text), 0u);
        EXPECT_EQ(TestHostCallCount(), absent);
    }
}

TEST_P(TextFieldTest, RefusedBlockReportsAndLeavesTheFieldAbsent) {
    char* const old = Held();
    const ClipSnapshot want = With(std::nullopt);
    const std::size_t from = TestHostCallCount();
    TestHostRefuseAllocation(1);
    EXPECT_EQ(Set("new text"), kNoBlock);
    EXPECT_EQ(Snapshot(clip()), want);
    EXPECT_FALSE(Has());
    EXPECT_EQ(Held(), nullptr);
    EXPECT_EQ(testhost::ReleasedBlocks(from), std::vector<void*>{old});
}

// The text lies in the block the field holds: it is read before that block
// goes, and lands in a block of its own.
TEST_P(TextFieldTest, TakesATextFromItsOwnBlock) {
    ASSERT_EQ(Set("abcdef"), 0u);
    struct {
        std::size_t offset;
        std::optional<std::string> result;
    } const steps[] = {{0, "abcdef"}, {2, "cdef"}, {4, std::nullopt}};  // "", at the NUL
    for (const auto& step : steps) {
        char* const old = Held();
        const std::size_t from = TestHostCallCount();
        const ClipSnapshot want = With(step.result);
        EXPECT_EQ(Set(old + step.offset), 0u);
        EXPECT_EQ(Snapshot(clip()), want);
        EXPECT_EQ(testhost::ReleasedBlocks(from), std::vector<void*>{old});
        if (step.result) {
            EXPECT_NE(Held(), old);
            EXPECT_EQ(TestHostLiveBlockSize(Held()), step.result->size() + 3);
        }
    }
}

TEST_P(TextFieldTest, RefusedBlockForItsOwnTextLeavesTheFieldAbsent) {
    char* const old = Held();
    const ClipSnapshot want = With(std::nullopt);
    const std::size_t from = TestHostCallCount();
    TestHostRefuseAllocation(1);
    EXPECT_EQ(Set(old + 1), kNoBlock);
    EXPECT_EQ(Snapshot(clip()), want);
    EXPECT_EQ(testhost::ReleasedBlocks(from), std::vector<void*>{old});
}

// The getter's output lies in the field's own block (a 9-byte one, for
// "abcdef"): it gets what a separate buffer gets, and the clip then holds
// what that wrote over its block, in the same block.
TEST_P(TextFieldTest, GetterIntoItsOwnBlockGivesWhatASeparateBufferGets) {
    struct {
        std::size_t offset;
        std::uint64_t length;
        const char* holds;
    } const cases[] = {
        {0, 6, "abcdef"},    // in place, an exact fit
        {0, 8, "abcdef"},    // in place, the block's last bytes zeroed
        {1, 6, "aabcdef"},   // one byte on: the text is moved, not smeared
        {2, 6, "ababcdef"},  // to the block's last byte
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at " << c.offset << ", length " << c.length);
        ASSERT_EQ(Set("abcdef"), 0u);
        char separate[9];
        std::memset(separate, '#', sizeof separate);
        ASSERT_EQ((clip().*GetParam().get)(separate, c.length), 0u);
        char* const block = Held();
        EXPECT_EQ((clip().*GetParam().get)(block + c.offset, c.length), 0u);
        const auto written = static_cast<std::size_t>(c.length > 7 ? c.length : 7);
        EXPECT_EQ(std::string(block + c.offset, written), std::string(separate, written));
        EXPECT_EQ(Held(), block);
        EXPECT_STREQ(Held(), c.holds);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, TextFieldTest, ::testing::ValuesIn(kTextFields), FieldName);

// --- The getters -----------------------------------------------------------

struct GetCase {
    const char* what;
    const char* text;
    std::uint64_t length;
    std::uint32_t status;
    const char out[12];  // what the 11-byte buffer then holds: '#' is untouched
};

const GetCase kGetCases[] = {
    {"exact fit", "abc", 3, 0, "abc\0#######"},
    {"the first length bytes zeroed past the text", "abc", 10, 0, "abc\0\0\0\0\0\0\0#"},
    {"one byte to spare", "abc", 4, 0, "abc\0#######"},
    {"one character too long", "abcd", 3, kOutputTooShort, "\0##########"},
    {"one character short of the text", "abc", 2, kOutputTooShort, "\0##########"},
    {"no room at all", "abc", 0, kOutputTooShort, "\0##########"},
    {"no text", nullptr, 10, 0, "\0##########"},
    {"empty text", "", 10, 0, "\0##########"},
    {"bytes above 127", "\xE9\xFF", 2, 0, "\xE9\xFF\0########"},
};

// Reads `text` with GetString when `field` is null; else holds it in that
// field, an empty text as none, and reads it with the field's getter.
std::uint32_t ReadBack(TextProbe& probe, const TextField* field, const char* text, char* out,
                       std::uint64_t length) {
    if (field == nullptr) return probe.GetString(out, text, length);
    EXPECT_EQ((probe.*field->set)(text), 0u);
    return (probe.*field->get)(out, length);
}

// GetString, and each getter that hands out a held text through it.
TEST_F(ClipTextTest, GettersWriteAFittingTextOrAnEmptyOne) {
    const TextField* const readers[] = {nullptr, &kTextFields[0], &kTextFields[1], &kTextFields[2]};
    for (const TextField* field : readers) {
        SCOPED_TRACE(field != nullptr ? field->name : "GetString");
        TextProbe probe;
        for (const GetCase& row : kGetCases) {
            SCOPED_TRACE(row.what);
            char out[11];
            std::memset(out, '#', sizeof out);
            EXPECT_EQ(ReadBack(probe, field, row.text, out, row.length), row.status);
            EXPECT_EQ(std::string(out, sizeof out), std::string(row.out, sizeof out));
        }
        EXPECT_EQ(ReadBack(probe, field, "abc", nullptr, 10), kNullOutput);
        EXPECT_EQ(ReadBack(probe, field, nullptr, nullptr, 0), kNullOutput);
    }
}

// GetString on a derived class's text, its output overlapping the text on
// either side: what a separate buffer gets, status included.
TEST_F(ClipTextTest, GetStringIntoItsOwnTextGivesWhatASeparateBufferGets) {
    TextProbe probe;
    for (const int shift : {-3, -1, 1, 3}) {
        for (const std::uint64_t length : {std::uint64_t{5}, std::uint64_t{6}, std::uint64_t{10}}) {
            SCOPED_TRACE(::testing::Message() << "shift " << shift << ", length " << length);
            char separate[12];
            std::memset(separate, '#', sizeof separate);
            const std::uint32_t status = probe.GetString(separate, "abcdef", length);
            char buffer[32];
            std::memset(buffer, '#', sizeof buffer);
            char* const text = buffer + 8;
            std::memcpy(text, "abcdef", 7);
            EXPECT_EQ(probe.GetString(text + shift, text, length), status);
            // An output too short gets a NUL alone; else the text, its NUL
            // and zeros up to `length`.
            std::size_t written = 1;
            if (status == 0) written = static_cast<std::size_t>(length > 7 ? length : 7);
            EXPECT_EQ(std::string(text + shift, written), std::string(separate, written));
        }
    }
}

// --- The common setter on other fields -------------------------------------

TEST_F(ClipTextTest, SetStringServesATextOfADerivedClass) {
    TextProbe probe("TAKE1");
    const ClipSnapshot before = Snapshot(probe);
    const std::size_t from = TestHostCallCount();
    EXPECT_EQ(probe.SetString(&probe.extra, "extra"), 0u);
    EXPECT_STREQ(probe.extra, "extra");
    EXPECT_EQ(testhost::AskedSizes(from), std::vector<std::uint32_t>{8});

    TestHostRefuseAllocation(1);
    EXPECT_EQ(probe.SetString(&probe.extra, "more"), kNoBlock);
    EXPECT_EQ(probe.extra, nullptr);
    EXPECT_EQ(Snapshot(probe), before);
}

// A host may pass the address of a field of the packed record, which is not
// aligned for a char*: the library must move it by value.
TEST_F(ClipTextTest, SetStringTakesAFieldOfThePackedRecord) {
    TextProbe probe;
    auto* record = reinterpret_cast<unsigned char*>(static_cast<DCLIP*>(&probe));
    auto* field = reinterpret_cast<char**>(record + offsetof(DCLIP, pszReel));
    EXPECT_EQ(probe.SetString(field, "reel"), 0u);
    EXPECT_STREQ(probe.pReel(), "reel");
    EXPECT_EQ(probe.SetString(field, "reel 2"), 0u);
    EXPECT_STREQ(probe.pReel(), "reel 2");
    EXPECT_EQ(TestHostLiveBlockCount(), 1u);
}

// --- Has tests and held pointers -------------------------------------------

TEST_F(ClipTextTest, HasTestsAndBothPointerFormsFollowTheHeldTexts) {
    TextProbe probe;
    EXPECT_FALSE(probe.HasClipName() || probe.HasName() || probe.HasReel() || probe.HasComment());
    EXPECT_EQ(probe.ConstHeld(), (std::array<char*, 4>{}));

    ASSERT_EQ(probe.SetClipName(""), 0u);
    ASSERT_EQ(probe.SetName("n"), 0u);
    ASSERT_EQ(probe.SetReel("r"), 0u);
    ASSERT_EQ(probe.SetComment("c"), 0u);
    EXPECT_TRUE(probe.HasClipName() && probe.HasName() && probe.HasReel() && probe.HasComment());
    const std::array<char*, 4> held{probe.pClipName(), probe.pName(), probe.pReel(),
                                    probe.pComment()};
    EXPECT_EQ(held, HeldPointers(probe));
    EXPECT_EQ(probe.ConstHeld(), held);
    EXPECT_STREQ(held[0], "????????");
}

// --- Constructors that take texts ------------------------------------------

TEST_F(ClipTextTest, ConstructorFromAClipNameSetsOnlyTheClipName) {
    {
        const CClip c("TAKE1");
        ClipSnapshot want;
        want.text(Text::kClipName) = "TAKE1   ";
        EXPECT_EQ(Snapshot(c), want);
        EXPECT_EQ(testhost::AskedSizes(), std::vector<std::uint32_t>{CLIP_NAME_LEN + 1});
    }
    const std::size_t from = TestHostCallCount();
    const CClip unnamed(static_cast<const char*>(nullptr));
    EXPECT_EQ(Snapshot(unnamed), ClipSnapshot{});
    EXPECT_EQ(TestHostCallCount(), from);
    const CClip empty("");
    EXPECT_STREQ(empty.pszClipName, "????????");
}

TEST_F(ClipTextTest, ElevenArgumentConstructorSetsItsFieldsAndNothingElse) {
    int data = 0;
    const CClip c(TC_MAX_FRAME, 10, 100, 0xFFFFFFF0, 0x20, "ELEVEN", "names", &data, 7, "R1",
                  "the comment");
    ClipSnapshot want;
    want.in = TC_MAX_FRAME;
    want.dur = 1;           // cut at the ceiling
    want.numbers[0] = 100;  // dwClipIn
    want.numbers[1] = 110;  // dwClipOut: clipIn + the uncut dur
    want.numbers[2] = 0xFFFFFFF0;
    want.numbers[3] = 0x10;  // dwClipEnd: clipStart + maxLen, wrapped
    want.userData = &data;
    want.channel = 7;
    want.text(Text::kClipName) = "ELEVEN  ";
    want.text(Text::kName) = "names";
    want.text(Text::kReel) = "R1";
    want.text(Text::kComment) = "the comment";
    EXPECT_EQ(Snapshot(c), want);
    // Clip name, name, reel, comment: in that order.
    EXPECT_EQ(testhost::AskedSizes(), (std::vector<std::uint32_t>{9, 8, 5, 14}));
}

TEST_F(ClipTextTest, ElevenArgumentConstructorLeavesNullAndEmptyTextsAbsent) {
    const CClip c(5, 10, 0, 0, 0, nullptr, "", nullptr, 0, nullptr, "");
    EXPECT_FALSE(c.HasClipName());
    EXPECT_FALSE(c.HasName());
    EXPECT_FALSE(c.HasReel());
    EXPECT_FALSE(c.HasComment());
    EXPECT_EQ(TestHostCallCount(), 0u);
}

// --- A text too long for a 32-bit block size -------------------------------

// The shortest text whose length + 3 passes 2^32 - 1: refused before the host
// is asked, with the old text released as for any refused block.
TEST_F(ClipTextTest, TextTooLongForABlockSizeIsRefusedUnasked) {
#if defined(__linux__)
    if (UnderValgrind()) GTEST_SKIP() << "scanning 4 GiB is too slow under valgrind";
    const HugeText huge(std::uint64_t{0xFFFFFFFF} - 2);
    ASSERT_TRUE(huge.ok());
    CClip c(0, 0, 0, 0, 0, nullptr, nullptr, nullptr, 0, "old reel", nullptr);
    const std::size_t asked = TestHostAllocationCount();
    EXPECT_EQ(c.SetReel(huge.text()), kNoBlock);
    EXPECT_EQ(TestHostAllocationCount(), asked);
    EXPECT_FALSE(c.HasReel());
    EXPECT_EQ(c.SetClipName(huge.text()), 0u);
    EXPECT_STREQ(c.pClipName(), "aaaaaaaa");
#else
    GTEST_SKIP() << "needs Linux mappings to make a 4 GiB text cheaply";
#endif
}

}  // namespace

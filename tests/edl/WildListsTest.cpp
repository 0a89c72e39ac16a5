// SPDX-License-Identifier: Apache-2.0
// Lists as editing systems write them, from tests/edl/data: what the reader
// makes of each quirk (line ends, framing, tracks past A2, keys, drop-frame
// labels, event numbers, pairing by number, notes before the first event,
// motion, lines that look like events), what the writer gives back, the
// messages that point at the real fault, and the lenient mode.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "EdlTesting.h"
#include "ExampleListExpectations.h"
#include "ExampleLists.h"
#include "VantorelEdl.h"

namespace {

using edltest::ReadOutcome;

// Reads awkward edit lists and checks the clips, the diagnostics and the text written back. Most
// tests start with ReadList, which looks up the fixture's rate, keeps its text in text_ and puts
// the outcome in read_; Clip, Problems and WrittenBack then look at that last outcome. A test with
// a list of its own passes it straight to edltest::Read, and must set text_ itself before
// WrittenBack, which takes the title from there. The chain in read_ holds host blocks, so it must
// be gone before the base fixture counts them.
std::string Text(const char* name) {
    const ExampleList* list = FindExampleList(name);
    EXPECT_NE(list, nullptr) << name;
    // The length is passed because a fixture may hold NUL bytes, at which a plain C string would
    // stop. An unknown name has already failed the test above, and gives an empty text instead of
    // a null dereference.
    return list != nullptr ? std::string(list->bytes, list->length) : std::string();
}

class WildListsTest : public HostTest {
protected:
    void TearDown() override {
        // Must come before the base TearDown, which expects no live block and then resets the
        // host. read_ is a member, so its destructor would run only after that count.
        read_.chain.reset();
        HostTest::TearDown();
    }
    // Reads the fixture at its row's rate; it must read without error.
    void ReadList(const char* name) {
        // A failed ASSERT here leaves ReadList alone, not the test that called it: the test body
        // goes on with whatever read_ then holds.
        const ExampleExpectation* e = FindExampleExpectation(name);
        ASSERT_NE(e, nullptr) << name;
        text_ = Text(name);
        edltest::Read(text_, e->rate, &read_);
        ASSERT_EQ(read_.status, EDL_OK) << name;
    }
    // The writer's text of what was read.
    std::string WrittenBack(const EdlWriteOptions* options = nullptr) {
        std::int32_t status = 0;
        // The title is cut out of text_ by what read_.result says, so the two must come from the
        // same list.
        const std::string written =
            edltest::Write(read_.result.first, read_.result.rate,
                           edltest::Title(text_, read_.result), &status, options);
        EXPECT_EQ(status, EDL_OK);
        return written;
    }
    // Dereferenced unchecked: the index must be that of a clip in the last read.
    CClip& Clip(std::size_t index) { return *read_.at(index); }
    // Kinds alone, in the order reported, so that one comparison checks number, kind and order;
    // lines and wording are checked apart.
    std::vector<EdlProblem> Problems() const {
        std::vector<EdlProblem> problems;
        for (const vedl::Diagnostic& d : read_.diagnostics) problems.push_back(d.problem);
        return problems;
    }

    std::string text_;
    ReadOutcome read_;
};

// The label's frame count, by default at 30 non-drop: "01:00:08:00" is 3608 seconds, so 108240. A
// label that fails to parse fails the test and gives 0.
std::uint32_t Frame(const char* label, EdlRate rate = EdlRate::Fps30) {
    std::uint32_t frame = 0;
    EXPECT_EQ(EdlParseTimecode(label, std::strlen(label), rate, &frame), EDL_OK) << label;
    return frame;
}

TEST_F(WildListsTest, CrLfAndLoneCrAllEndLines) {
    // The order matters: the checks just after the loop are on the list read last,
    // mixed-line-ends.edl, until mac-cr.edl is read again.
    for (const char* name : {"mac-cr.edl", "mixed-line-ends.edl"}) {
        SCOPED_TRACE(name);
        ReadList(name);
        ASSERT_EQ(read_.result.clipCount, 3u);
        EXPECT_TRUE(read_.diagnostics.empty());
        EXPECT_EQ(Clip(2).dwIn,
                  Frame(std::strcmp(name, "mac-cr.edl") == 0 ? "01:00:08:00" : "01:00:02:00"));
    }
    EXPECT_STREQ(Clip(0).pszComment, "* COMMENT: A CR ALONE ENDS THIS ONE");
    EXPECT_STREQ(Clip(1).pszName, "LF HERE");
    ReadList("mac-cr.edl");
    EXPECT_STREQ(Clip(0).pszName, "OPENING WIDE");
    EXPECT_EQ(Clip(2).dwEffectLen, 15u);
    EXPECT_EQ(WrittenBack().find('\r'), std::string::npos) << "written with LF";
}

TEST_F(WildListsTest, ByteOrderMarkIsSkippedAndTrailingPaddingIgnoredWithAWarning) {
    ReadList("bom-padding.edl");
    EXPECT_EQ(edltest::Title(text_, read_.result), "SAVED WITH A BYTE ORDER MARK");
    ASSERT_EQ(read_.result.clipCount, 2u);
    // The escapes are the UTF-8 bytes of an accented e on either side of a plain t; they must come
    // through unchanged.
    EXPECT_STREQ(Clip(0).pszName, "A001C003_UTF8_NAME_\xc3\xa9t\xc3\xa9.MOV");
    ASSERT_EQ(Problems(), std::vector<EdlProblem>{EdlProblem::Padding});
    EXPECT_EQ(read_.diagnostics[0].line, 7u);

    // A NUL anywhere but in the trailing run stays an error.
    std::string nul = "001  A  V  C  01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00\n* a";
    // Appended as a character, since a NUL inside the literal would end the string there. The "b"
    // after it keeps it out of the trailing run, while the final 0x1A still counts as padding.
    nul += '\0';
    nul += "b\n\x1a";
    edltest::Read(nul, EdlRate::Fps30, &read_);
    EXPECT_EQ(read_.status, EDL_LIST_ERRORS);
    EXPECT_EQ(Problems(), (std::vector<EdlProblem>{EdlProblem::NulByte, EdlProblem::Padding}));
}

TEST_F(WildListsTest, TracksPastA2GetOneBitEachAndAboveA32AreKeptInANote) {
    ReadList("audio-channels.edl");
    // Track An is bit n-1 of dwAudChan: A3 is 1 << 2, A12 is 1 << 11, and A5 with A6 is 3 << 4.
    // A32 takes the top bit, hence the unsigned literals. A40 has no bit, so the channel field is
    // kept whole in the comment.
    const struct {
        std::uint32_t vid, aud;
        const char* comment;
    } expected[] = {
        {0, 1u << 2, nullptr},     {0, 1u << 3, nullptr},
        {1, 1u << 2, nullptr},     {0, 3u << 2, nullptr},
        {0, 3u << 2, nullptr},     {0, 1u << 11, nullptr},
        {1, 3u << 4, nullptr},     {0, 1u << 31, nullptr},
        {0, 0, "* CHANNELS: A40"}, {1, 3u << 2, "* CHANNELS: A3A40/V"},
    };
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(Clip(i).dwVidChan, expected[i].vid);
        EXPECT_EQ(Clip(i).dwAudChan, expected[i].aud);
        if (expected[i].comment == nullptr) {
            EXPECT_EQ(Clip(i).pszComment, nullptr);
        } else {
            EXPECT_STREQ(Clip(i).pszComment, expected[i].comment);
        }
    }
    // One warning for each of the two events that name A40; tracks up to A32 give none.
    EXPECT_EQ(Problems(), (std::vector<EdlProblem>{EdlProblem::HighTrack, EdlProblem::HighTrack}));
    const std::string written = WrittenBack();
    // Tracks given on an AUD line go back on one. In event 010 the mask 3 << 2 is A3 from the
    // channel field and A4 from the AUD line, and each returns to its own place.
    for (const char* line : {
             "001  MUSIC    NONE  C        01:00:00:00 01:00:10:00 01:00:00:00 01:00:10:00\n"
             "AUD   3\n",
             "006  STEMS    A12   C ",
             "007  STEMS    A5A6/V C ",
             "009  ATMOS    A40   C ",
             "010  ATMOS    A3A40/V C        05:00:05:00 05:00:10:00 01:00:45:00 01:00:50:00\n"
             "AUD   4\n",
         }) {
        EXPECT_NE(written.find(line), std::string::npos) << line << "\n" << written;
    }
    EXPECT_EQ(written.find("* CHANNELS:"), std::string::npos) << "the note goes back in the field";
}

TEST_F(WildListsTest, KeysAreReadAtAnyLengthAndWrittenBack) {
    ReadList("keys.edl");
    // Row i belongs to clip i. Row 0 only fills the place of the first clip, which the loop skips
    // by starting at 1.
    const struct {
        std::uint32_t kind, length;
        const char* name;
    } expected[] = {
        {0, 0, ""},
        {EDL_KEY_BACKGROUND_KIND, 0, "Key Background"},
        {EDL_KEY_KIND, 0, "Key"},
        {EDL_KEY_BACKGROUND_KIND, 0, "Key Background"},
        {EDL_KEY_KIND, 10, "Key"},
        {EDL_KEY_OUT_KIND, 10, "Key Out"},
        {EDL_KEY_OUT_KIND, 5, "Key Out"},
    };
    for (std::size_t i = 1; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Clip(i).dwEffectType, expected[i].kind);
        EXPECT_EQ(Clip(i).dwEffectLen, expected[i].length);
        EXPECT_STREQ(Clip(i).szEffectName, expected[i].name);
    }
    // A two-line event is two neighbouring clips; EdlEventLast leads from the first to the second.
    EXPECT_EQ(EdlEventLast(&Clip(3)), &Clip(4)) << "the background line and its key";
    const std::string written = WrittenBack();
    EXPECT_NE(written.find("002  BG01     V     K B  000 "), std::string::npos) << written;
    EXPECT_NE(written.find("005  TITLE2   V     K O  005 "), std::string::npos) << written;
}

TEST_F(WildListsTest, SemicolonLabelsChooseDropFrameWithoutAnFcmLine) {
    ReadList("drop-frame-labels.edl");
    EXPECT_EQ(read_.result.rate, EdlRate::Fps29_97DF);
    // Drop frame skips labels 00 and 01 in each minute not divisible by ten, so ;02 is the first
    // frame of this minute: 109802 by plain count, less 2 x 55, is 109692.
    EXPECT_EQ(Clip(2).dwClipIn, Frame("01:01:00;02", EdlRate::Fps29_97DF));
    ASSERT_EQ(Problems(), std::vector<EdlProblem>{EdlProblem::DropFrameLabel});
    EXPECT_EQ(read_.diagnostics[0].line, 3u);
    const std::string written = WrittenBack();
    EXPECT_NE(written.find("FCM: DROP FRAME\n"), std::string::npos);
    EXPECT_NE(written.find("01:01:00;02"), std::string::npos) << "';' stays ';'";
}

TEST_F(WildListsTest, FcmLineHoldsOverDisagreeingLabelsInAnyLetterCase) {
    ReadList("fcm-disagrees.edl");
    // The rate of the result is the one the list opens with; clip 2 below is already counted as
    // drop frame.
    EXPECT_EQ(read_.result.rate, EdlRate::Fps29_97);
    // 1802 is 60 x 30 + 2, the plain count of 00:01:00:02; drop-frame counting would make it 1800.
    EXPECT_EQ(Clip(0).dwClipIn, 1802u) << "non-drop, as the FCM line says";
    EXPECT_EQ(Clip(2).dwClipIn, Frame("00:03:00;02", EdlRate::Fps29_97DF));
    EXPECT_EQ(Problems(),
              (std::vector<EdlProblem>{EdlProblem::DropFrameLabel, EdlProblem::DropFrameLabel}));
    EXPECT_EQ(read_.diagnostics[0].line, 4u);
    EXPECT_EQ(read_.diagnostics[1].line, 7u);
    EXPECT_NE(WrittenBack().find("003  CAM_A    V     C        00:03:00;02"), std::string::npos)
        << "the counting in force gives the labels";
}

TEST_F(WildListsTest, EventNumbersAreKeptAsWrittenAndWrittenBack) {
    ReadList("event-numbers.edl");
    const char* numbers[] = {"0001", "0002", "10", "7", "123456", "000"};
    // Compared as text, because leading zeros are part of what is kept: "0001" and "10" stand in
    // one list.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(vedl::EventNumber(Clip(i)), numbers[i]);
    const std::string written = WrittenBack();
    // The leading line end ties the match to the start of a line, so that "010" would not pass for
    // "10".
    EXPECT_NE(written.find("\n10  REEL2 "), std::string::npos) << written;
    EXPECT_NE(written.find("\n123456  REEL3 "), std::string::npos) << written;

    // The writer numbers afresh only clips without a number, after the last.
    Clip(3).dwClipAux = 0;
    // The new number follows the clip before, not the highest in the list: 10 + 1, padded to three
    // digits, although 123456 comes later.
    EXPECT_NE(WrittenBack().find("\n011  REEL2 "), std::string::npos);

    edltest::Read("1234567890123456  A  V  C  01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00\n",
                  EdlRate::Fps30, &read_);
    ASSERT_EQ(Problems(), std::vector<EdlProblem>{EdlProblem::EventNumber});
    EXPECT_NE(read_.diagnostics[0].message.find("found 16 digits"), std::string::npos);
}

TEST_F(WildListsTest, TwoLinesPairOnlyUnderOneEventNumber) {
    ReadList("two-line-numbers.edl");
    // For a one-line event EdlEventLast gives back the clip itself.
    EXPECT_EQ(EdlEventLast(&Clip(0)), &Clip(0)) << "010 and 020 are two events";
    EXPECT_STREQ(Clip(1).pszName, "TWENTY");
    EXPECT_EQ(EdlEventLast(&Clip(2)), &Clip(3));
    EXPECT_STREQ(Clip(2).pszName, "THIRTY OUT");
    EXPECT_STREQ(Clip(3).pszName, "THIRTY IN");
    EXPECT_EQ(EdlEventLast(&Clip(4)), &Clip(5)) << "040's numbers pair a line with length";
    EXPECT_EQ(Problems(), (std::vector<EdlProblem>{EdlProblem::TransitionPairing,
                                                   EdlProblem::TransitionPairing}));
    EXPECT_EQ(read_.diagnostics[0].line, 5u);
    EXPECT_EQ(read_.diagnostics[1].line, 12u);
}

TEST_F(WildListsTest, LinesBeforeTheFirstEventAreWrittenBeforeIt) {
    ReadList("before-first-event.edl");
    // The empty line parts the comment in two: what stood before the event, then what followed it.
    // The writer uses this to put the first part above the event line and the second below.
    EXPECT_STREQ(Clip(0).pszComment,
                 "SPLIT:    AUDIO DELAY=  00:00:00:05\n* REEL LIST CHECKED 2026-12-01\n\n"
                 "TO CLIP NAME: A ONE-LINE EVENT HAS NO TO");
    EXPECT_STREQ(Clip(0).pszName, "NO STAR BEFORE ME") << "a name note without the star";
    EXPECT_TRUE(read_.diagnostics.empty());
    // The whole text is compared, so order counts too. The clip name gains its star because it is
    // written from pszName, while the TO line is a kept note and returns as it was.
    EXPECT_EQ(WrittenBack(),
              "TITLE: NOTES BEFORE THE FIRST EVENT\nFCM: NON-DROP FRAME\n\n"
              "SPLIT:    AUDIO DELAY=  00:00:00:05\n* REEL LIST CHECKED 2026-12-01\n"
              "001  REEL1    AA/V  C        01:00:00:00 01:00:05:00 01:00:00:00 01:00:05:00\n"
              "* FROM CLIP NAME: NO STAR BEFORE ME\n"
              "TO CLIP NAME: A ONE-LINE EVENT HAS NO TO\n"
              "002  REEL2    V     C        02:00:00:00 02:00:01:00 01:00:05:00 01:00:06:00\n");
}

TEST_F(WildListsTest, MotionSpeedsAccountForTheLengthsTheyGive) {
    ReadList("motion.edl");
    // The message is built only when the check fails, so an empty diagnostics vector is never
    // indexed.
    EXPECT_TRUE(read_.diagnostics.empty()) << read_.diagnostics[0].message;
    const std::int32_t speeds[] = {12500, 0, -30000, 60000};
    for (std::size_t i = 0; i < 4; ++i) {
        // Starts at a value none of the clips has, so that a speed of 0 must really have been
        // stored.
        std::int32_t speed = 1;
        EXPECT_EQ(EdlMotionSpeed(&Clip(i), &speed), EDL_OK);
        EXPECT_EQ(speed, speeds[i]);
    }
    CClip plain;
    // With no speed to give, the call must leave the output alone; the 7 shows that it did.
    std::int32_t speed = 7;
    EXPECT_EQ(EdlMotionSpeed(&plain, &speed), EDL_NOT_FOUND);
    EXPECT_EQ(speed, 7);
    EXPECT_EQ(EdlMotionSpeed(nullptr, &speed), EDL_NULL);
}

TEST_F(WildListsTest, LinesThatLookLikeEventsAreKeptAsNotesWithAWarning) {
    ReadList("mistyped-events.edl");
    EXPECT_EQ(Problems(),
              (std::vector<EdlProblem>{EdlProblem::NotAnEvent, EdlProblem::NotAnEvent}));
    EXPECT_NE(read_.diagnostics[0].message.find("'0O2'"), std::string::npos);
    // Both lines are kept word for word, in order, in the comment of the event above them.
    EXPECT_STREQ(Clip(0).pszComment,
                 "0O2  REEL2    V     C        01:00:01:00 01:00:02:00 01:00:01:00 01:00:02:00\n"
                 "#003 REEL3    V     C        01:00:02:00 01:00:03:00 01:00:02:00 01:00:03:00");
}

// One faulty event line, without its line end, and a part of the message expected first; the
// wording around that part is free to change.
struct FaultCase {
    std::string line;
    EdlProblem problem;
    const char* says;
};

TEST_F(WildListsTest, MessagesPointAtTheRealFault) {
    // In the second case the CR ends the line after two timecodes, so the event lacks fields, and
    // the message must name the CR as the cause. In the last, three tracks run together are
    // refused, though a pair such as A5A6 is read.
    const FaultCase cases[] = {
        {"001  MY REEL  V  C  01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00",
         EdlProblem::Channels, "'MY REEL' is read as reel and channels"},
        {"001  A  V  C  01:00:00:00 01:00:01:00\r01:00:00:00 01:00:01:00", EdlProblem::EventFields,
         "before a lone carriage return (CR)"},
        {"001  A  V  K X  01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00",
         EdlProblem::TransitionLength, "found 'X', expected a frame count"},
        {"001  A  A3A4A5  C  01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00", EdlProblem::Channels,
         "found 'A3A4A5', expected V, A, A2, AA, B, A3 to A32"},
    };
    for (const FaultCase& k : cases) {
        SCOPED_TRACE(k.line);
        edltest::Read(k.line + "\n", EdlRate::Fps30, &read_);
        EXPECT_EQ(read_.status, EDL_LIST_ERRORS);
        ASSERT_FALSE(read_.diagnostics.empty());
        EXPECT_EQ(read_.diagnostics[0].line, 1u);
        EXPECT_EQ(read_.diagnostics[0].problem, k.problem);
        EXPECT_NE(read_.diagnostics[0].message.find(k.says), std::string::npos)
            << read_.diagnostics[0].message;
    }
}

// Lenient: each unreadable event is left out with its notes, the rest is a
// chain that writes and reads back as the same clips.
TEST_F(WildListsTest, LenientModeKeepsWhatItCanAndCountsWhatItLeftOut) {
    // The one fault is frame 60 in 002's source out, past the 29 that this rate allows. The FCM
    // line after 002 changes the counting for 003.
    const std::string text =
        "TITLE: ONE BAD TIMECODE\n"
        "001  A  V  C  01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00\n"
        "002  B  V  C  01:00:01:00 01:00:02:60 01:00:01:00 01:00:02:00\n"
        "* FROM CLIP NAME: goes with 002\n"
        "FCM: DROP FRAME\n"
        "003  C  V  C  01:00:02;00 01:00:03;00 01:00:02;00 01:00:03;00\n";
    // Without a mode given, one error is enough to yield no clips, and nothing counts as skipped.
    edltest::Read(text, EdlRate::Fps29_97, &read_);
    EXPECT_EQ(read_.status, EDL_LIST_ERRORS);
    EXPECT_EQ(read_.result.first, nullptr);
    EXPECT_EQ(read_.result.skippedEvents, 0u);

    edltest::Read(text, EdlRate::Fps29_97, &read_, EdlReadMode::Lenient);
    EXPECT_EQ(read_.status, EDL_LIST_PARTIAL);
    EXPECT_EQ(read_.result.clipCount, 2u);
    EXPECT_EQ(read_.result.errorCount, 1u);
    EXPECT_EQ(read_.result.skippedEvents, 1u);
    EXPECT_NE(read_.diagnostics[0].message.find("left out"), std::string::npos);
    EXPECT_EQ(Clip(0).pszName, nullptr) << "the note of 002 went with it";
    // The change of counting is held in the comment of the clip before it. With 002 gone it moves
    // to clip 0; were it lost, 003 would be counted as non-drop.
    EXPECT_STREQ(Clip(0).pszComment, "FCM: DROP FRAME") << "the list's counting stays";
    EXPECT_EQ(Clip(1).dwClipIn, Frame("01:00:02;00", EdlRate::Fps29_97DF));
    // Preset to a rate the list does not use, so that the check below proves the call filled it
    // in.
    EdlRate counting = EdlRate::Fps24;
    EXPECT_EQ(EdlClipRate(read_.result.first, &Clip(1), read_.result.rate, &counting), EDL_OK);
    EXPECT_EQ(counting, EdlRate::Fps29_97DF);

    // The text was read without ReadList, so the title's source is set by hand.
    text_ = text;
    const std::string written = WrittenBack();
    // A second outcome keeps both chains alive for the comparison. As a local it is released when
    // the test body ends, ahead of the block count in TearDown.
    ReadOutcome again;
    edltest::Read(written, EdlRate::Fps29_97, &again);
    ASSERT_EQ(again.status, EDL_OK);
    EXPECT_EQ(edltest::States(again.result.first), edltest::States(read_.result.first));

    EdlReadResult result{};
    // The value 2 is no mode, and is refused even though the list is empty.
    const EdlReadOptions noMode{static_cast<EdlReadMode>(2)};
    EXPECT_EQ(EdlRead("", 0, EdlRate::Fps30, nullptr, nullptr, &result, &noMode), EDL_BAD_OPTION);
}

}  // namespace

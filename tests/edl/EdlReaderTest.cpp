// SPDX-License-Identifier: Apache-2.0
// EdlRead: how an event line maps onto a clip, the two-line transition,
// the lines kept in the comment, the diagnostics, and the promises about
// the text and the host's blocks.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "EdlTesting.h"
#include "VantorelEdl.h"

namespace {

using edltest::ReadOutcome;

// Fixture for the reader tests. A test hands list text to a read, which leaves the status, result,
// diagnostics and clip chain in one shared outcome, and then checks the clips by position. Clips
// own host blocks, so the chain has to be released before the base class ends the test; a test
// that counts live blocks midway drops the chain itself.
class EdlReaderTest : public HostTest {
protected:
    // The chain goes before the host is checked for live blocks.
    void TearDown() override {
        read_.chain.reset();
        HostTest::TearDown();
    }
    // Reads `text` at `rate` and expects it to read without error.
    void ReadOk(const std::string& text, EdlRate rate = EdlRate::Fps30) {
        // ASSERT_EQ needs a function returning void, and on failure it leaves this helper but not
        // the test that called it. Warnings do not fail the read, so tests that care about them
        // look at the diagnostics as well.
        edltest::Read(text, rate, &read_);
        ASSERT_EQ(read_.status, EDL_OK);
    }
    // The index counts clips from 0 in list order, and both lines of a two-line transition count.
    // It must lie below the clip count of the latest read.
    CClip& Clip(std::size_t index) { return *read_.at(index); }

    // Every read through the helpers reuses this object. Its diagnostics are those of the latest
    // read alone, which is why loops can expect exactly one on each pass.
    ReadOutcome read_;
};

// Turns a label into the frame number a clip should hold, so that tests can state times as the
// list writes them: 00:59:00:00 at 30 is 59 * 60 * 30 = 106200. The rate must be the one the list
// was read at. The check inside is EXPECT, since ASSERT cannot be used in a function that returns
// a value.
std::uint32_t Frame(const char* label, EdlRate rate = EdlRate::Fps30) {
    std::uint32_t frame = 0;
    EXPECT_EQ(EdlParseTimecode(label, std::strlen(label), rate, &frame), EDL_OK) << label;
    return frame;
}

// Pins where each column lands: the first pair of timecodes is the source range, the second the
// record range. Fields the line does not give must come out as zero, empty or null.
TEST_F(EdlReaderTest, EventLineMapsOntoOneClip) {
    ReadOk("001  TAPE_NUMBER_9 AA/V  C        01:00:10:00 01:00:12:00 00:59:00:00 00:59:02:00\n");
    ASSERT_EQ(read_.result.clipCount, 1u);
    CClip& c = Clip(0);
    EXPECT_EQ(c.dwIn, Frame("00:59:00:00"));
    // The duration is counted on the record side: 00:59:02:00 less 00:59:00:00 is 2 seconds, or 60
    // frames at 30.
    EXPECT_EQ(c.dwDur, 60u);
    EXPECT_EQ(c.dwClipIn, Frame("01:00:10:00"));
    EXPECT_EQ(c.dwClipOut, Frame("01:00:12:00"));
    // The line says nothing about how long the whole source is, so the clip's extent starts at 0
    // and ends at the source out.
    EXPECT_EQ(c.dwClipStart, 0u);
    EXPECT_EQ(c.dwClipEnd, c.dwClipOut);
    // Record in is frame 106200 and source in is frame 108300, so record frame 106205 must give
    // source frame 108305.
    EXPECT_EQ(c.Translate(c.dwIn + 5), c.dwClipIn + 5) << "record frame to source frame";
    EXPECT_STREQ(c.pszReel, "TAPE_NUMBER_9");
    // The clip name holds the first eight characters of the reel, while pszReel above keeps the
    // reel whole.
    EXPECT_STREQ(c.pszClipName, "TAPE_NUM");
    EXPECT_EQ(c.dwVidChan, 1u);
    EXPECT_EQ(c.dwAudChan, 3u);
    EXPECT_EQ(c.dwEffectLen, 0u);
    EXPECT_STREQ(c.szEffectName, "");
    EXPECT_EQ(c.pszName, nullptr);
    EXPECT_EQ(c.pszComment, nullptr);
    EXPECT_EQ(c.dwClipAux, EdlEventNumber(1, 3)) << "the event number as written";
    EXPECT_EQ(c.dwInfChan, 0u);
    EXPECT_EQ(c.pPrev, nullptr);
    EXPECT_EQ(c.pNext, nullptr);
    EXPECT_EQ(read_.result.first, read_.result.last);
}

// A line that must be refused, the problem it must raise and a piece of the message. Matching a
// piece leaves the rest of the wording free to change.
struct MessageCase {
    const char* line;
    EdlProblem problem;
    const char* says;  // what a person needs to fix it
};

// The fields are the same whatever blanks part them: one space between the
// timecodes, as most lists have it, or tabs, runs of blanks, a long reel.
TEST_F(EdlReaderTest, FieldsReadTheSameWhateverBlanksPartThem) {
    // Far more than the eight characters a clip name holds, to show that a long reel neither
    // shifts the later columns nor gets cut in pszReel.
    const std::string longReel(64, 'R');
    const std::string lines[] = {
        "001  AX AA/V  C        01:00:10:00 01:00:12:00 00:59:00:00 00:59:02:00",
        "001\tAX\tAA/V\tC\t01:00:10:00\t01:00:12:00\t00:59:00:00\t00:59:02:00\t",
        "001 AX AA/V C 01:00:10:00  01:00:12:00 00:59:00:00 00:59:02:00   ",
        "001 AX AA/V C\t01:00:10:00 01:00:12:00 00:59:00:00\t00:59:02:00",
        "001 AX AA/V C 01:00:10:00 01:00:12:00 00:59:00:00 00:59:02:00",
        "001 " + longReel + " AA/V C 01:00:10:00 01:00:12:00 00:59:00:00 00:59:02:00",
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        ReadOk(line + "\n");
        ASSERT_EQ(read_.result.clipCount, 1u);
        // Length tells the rows apart: the line with the long reel has 123 characters, and the
        // others stay well under 100.
        EXPECT_EQ(std::string(Clip(0).pszReel), line.size() > 100 ? longReel : "AX");
        EXPECT_EQ(Clip(0).dwAudChan, 3u);
        EXPECT_EQ(Clip(0).dwClipIn, Frame("01:00:10:00"));
        EXPECT_EQ(Clip(0).dwIn, Frame("00:59:00:00"));
        EXPECT_EQ(Clip(0).dwDur, 60u);
    }
    // A blank or a control byte inside a timecode is no timecode.
    const MessageCase wrong[] = {
        {"001  A  V  C  01:00:10:00 01:00 12:00 00:59:00:00 00:59:02:00", EdlProblem::EventFields,
         "9 fields"},
        {"001  A  V  C  01:00:10:00 01:00\x01"
         "12:00 00:59:00:00 00:59:02:00",
         EdlProblem::Timecode, "source out"},
    };
    // The blank splits one timecode in two, so the usual 8 fields become 9. The control byte does
    // not part fields, so the count stays 8 and the source out itself is refused. That literal is
    // written in two pieces because a hex escape would otherwise swallow the digits 12 after it.
    for (const MessageCase& k : wrong) {
        SCOPED_TRACE(k.line);
        // No line end is added here, so this also covers a last line that stops at the end of the
        // text.
        edltest::Read(k.line, EdlRate::Fps30, &read_);
        EXPECT_EQ(read_.status, EDL_LIST_ERRORS);
        ASSERT_EQ(read_.diagnostics.size(), 1u);
        EXPECT_EQ(read_.diagnostics[0].problem, k.problem);
        EXPECT_NE(read_.diagnostics[0].message.find(k.says), std::string::npos)
            << read_.diagnostics[0].message;
    }
}

// A reel is special by its whole name: BLACKOUT begins with BLACK and is still an ordinary reel.
// The special names are padded with blanks to eight characters, and a comparison has to include
// those blanks.
TEST_F(EdlReaderTest, BlackAndBarsGetSpecialClipNamesAndKeepTheirReel) {
    ReadOk(
        "001  BL       V     C        00:00:00:00 00:00:01:00 01:00:00:00 01:00:01:00\n"
        "002  BLK      V     C        00:00:00:00 00:00:01:00 01:00:01:00 01:00:02:00\n"
        "003  BLACK    V     C        00:00:00:00 00:00:01:00 01:00:02:00 01:00:03:00\n"
        "004  BARS     V     C        00:00:00:00 00:00:01:00 01:00:03:00 01:00:04:00\n"
        "005  BLACKOUT V     C        00:00:00:00 00:00:01:00 01:00:04:00 01:00:05:00\n");
    const char* reels[] = {"BL", "BLK", "BLACK", "BARS", "BLACKOUT"};
    const char* names[] = {"::Black ", "::Black ", "::Black ", "::Bars  ", "BLACKOUT"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_STREQ(Clip(i).pszReel, reels[i]);
        EXPECT_STREQ(Clip(i).pszClipName, names[i]);
        // The first four rows are the special ones; BLACKOUT, at index 4, must give 0.
        EXPECT_EQ(IsSpecialClip(Clip(i).pszClipName), i < 4 ? 1 : 0) << reels[i];
    }
}

// One channel field, optionally followed by an AUD line, and the two masks the clip must end up
// with.
struct ChannelCase {
    const char* field;
    const char* audLine;  // after the event line, or null
    // Audio track n is bit n - 1, so tracks 1 to 4 weigh 1, 2, 4 and 8. Video is a single bit.
    std::uint32_t vidChan, audChan;
};

// An AUD line adds to the tracks of the event line instead of replacing them: A with AUD 3 4 is 1
// + 4 + 8 = 13. Tracks are or-ed in, so the repeated 4 in "4 3 4" changes nothing and the result
// is 12.
TEST_F(EdlReaderTest, ChannelsGoToVideoAndOneBitPerAudioTrack) {
    const ChannelCase cases[] = {
        {"V", nullptr, 1, 0},
        {"A", nullptr, 0, 1},
        {"A2", nullptr, 0, 2},
        {"AA", nullptr, 0, 3},
        {"B", nullptr, 1, 1},
        {"A/V", nullptr, 1, 1},
        {"A2/V", nullptr, 1, 2},
        {"AA/V", nullptr, 1, 3},
        {"NONE", nullptr, 0, 0},
        {"AA/V", "AUD   3", 1, 7},
        {"V", "AUD 4", 1, 8},
        {"A", "AUD\t3\t4", 0, 13},
        {"NONE", "AUD  4  3  4", 0, 12},
    };
    for (const ChannelCase& k : cases) {
        SCOPED_TRACE(std::string(k.field) + " " + (k.audLine ? k.audLine : ""));
        std::string text = std::string("001  R        ") + k.field +
                           "  C        01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00\n";
        // The AUD line has to follow the event it belongs to, so it is appended after the complete
        // event line.
        if (k.audLine != nullptr) text += std::string(k.audLine) + "\n";
        ReadOk(text);
        EXPECT_EQ(Clip(0).dwVidChan, k.vidChan);
        EXPECT_EQ(Clip(0).dwAudChan, k.audChan);
        EXPECT_EQ(Clip(0).pszComment, nullptr) << "a track line is not kept";
    }
}

// Only tracks 3 and 4 are taken from an AUD line. Track 5 leaves the mask at 1, and the line goes
// into the comment so that its content is not lost; the read still succeeds.
TEST_F(EdlReaderTest, AudLineOfOtherTracksIsKeptWithAWarning) {
    ReadOk(
        "001  R        A     C        01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00\n"
        "AUD   5\n");
    EXPECT_EQ(Clip(0).dwAudChan, 1u);
    EXPECT_STREQ(Clip(0).pszComment, "AUD   5");
    ASSERT_EQ(read_.diagnostics.size(), 1u);
    EXPECT_EQ(read_.diagnostics[0].problem, EdlProblem::AudioLine);
    EXPECT_EQ(read_.diagnostics[0].line, 2u);
}

// The transition columns as written, and the kind, length in frames and default name they must
// give.
struct TransitionCase {
    const char* field;
    std::uint32_t kind, len;
    const char* name;
};

// D gives kind 0, W gives its number without leading zeros, and K gives EDL_KEY_KIND. The length
// is not held to three digits, as 1200 shows.
TEST_F(EdlReaderTest, TransitionsGoThroughSetEffectWithTheDefaultNames) {
    const TransitionCase cases[] = {
        {"D    030", 0, 30, "Disolve"},
        {"W001 015", 1, 15, "Horizontal"},
        {"W9   010", 9, 10, ""},  // no default name for kind 9: the kind and length carry it
        {"W47  1200", 47, 1200, "Cross"},
        {"W503 020", 503, 20, "Upper left Inverted"},
        {"K    010", EDL_KEY_KIND, 10, "Key"},
    };
    for (const TransitionCase& k : cases) {
        SCOPED_TRACE(k.field);
        ReadOk(std::string("001  R        V     ") + k.field +
               " 01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00\n");
        EXPECT_EQ(Clip(0).dwEffectType, k.kind);
        EXPECT_EQ(Clip(0).dwEffectLen, k.len);
        EXPECT_STREQ(Clip(0).szEffectName, k.name);
        // Neither a wipe without a default name nor a length beyond the event is reported: W47
        // runs 1200 frames on an event of 30.
        EXPECT_TRUE(read_.diagnostics.empty());
    }
}

// Kind 0 is also the dissolve, so a cut is known by its effect length of 0. A dissolve of no
// frames therefore cannot be told from a cut in the clip, and the warning is what records the
// difference.
TEST_F(EdlReaderTest, TransitionOfLengthZeroIsReadAsACutWithAWarning) {
    ReadOk("001  R        V     D    000 01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00\n");
    EXPECT_EQ(Clip(0).dwEffectLen, 0u);
    EXPECT_STREQ(Clip(0).szEffectName, "");
    ASSERT_EQ(read_.diagnostics.size(), 1u);
    EXPECT_EQ(read_.diagnostics[0].problem, EdlProblem::ZeroLengthTransition);
}

// Both lines of event 002 become clips, the first with in equal to out on both sides. With such a
// pair, FROM CLIP NAME goes to the outgoing clip and TO CLIP NAME to the incoming one, although
// both notes follow the second line.
TEST_F(EdlReaderTest, TwoLineTransitionKeepsTheOutgoingLineAsAnEmptyRange) {
    ReadOk(
        "001  A        V     C        01:00:00:00 01:00:04:00 01:00:00:00 01:00:04:00\n"
        "002  A        V     C        01:00:04:00 01:00:04:00 01:00:04:00 01:00:04:00\n"
        "002  B        V     D    030 02:00:00:00 02:00:05:00 01:00:04:00 01:00:09:00\n"
        "* FROM CLIP NAME: outgoing\n"
        "* TO CLIP NAME: incoming\n");
    ASSERT_EQ(read_.result.clipCount, 3u);
    CClip& outgoing = Clip(1);
    CClip& incoming = Clip(2);
    EXPECT_EQ(outgoing.dwIn, Frame("01:00:04:00"));
    EXPECT_EQ(outgoing.dwDur, 0u);
    EXPECT_EQ(outgoing.dwClipIn, Frame("01:00:04:00"));
    EXPECT_EQ(outgoing.dwClipOut, Frame("01:00:04:00"));
    EXPECT_EQ(outgoing.dwEffectLen, 0u);
    EXPECT_STREQ(outgoing.pszName, "outgoing");
    EXPECT_EQ(incoming.dwEffectLen, 30u) << "the transition belongs to the incoming clip";
    EXPECT_STREQ(incoming.pszName, "incoming");
    EXPECT_EQ(Clip(0).pszName, nullptr);
    // A one-line event is its own last clip, while the outgoing clip of a pair leads to the
    // incoming one.
    EXPECT_EQ(EdlEventLast(&Clip(0)), &Clip(0));
    EXPECT_EQ(EdlEventLast(&outgoing), &incoming);
}

// Checks the pairing through its two visible effects: which clip EdlEventLast returns, and which
// clip a FROM or TO note names.
TEST_F(EdlReaderTest, PairingNeedsAnEmptyOutgoingRangeNotAnIncomingOne) {
    // 001 has length, so 002's dissolve stands alone; 003 is empty and
    // pairs with 004; 004 is empty but incoming, so 005 stands alone.
    ReadOk(
        "001  A        V     C        01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00\n"
        "002  B        V     D    010 01:00:00:00 01:00:01:00 01:00:01:00 01:00:02:00\n"
        "* TO CLIP NAME: kept: 002 has no outgoing line\n"
        "003  C        V     C        01:00:00:00 01:00:00:00 01:00:02:00 01:00:02:00\n"
        "003  D        V     D    010 01:00:00:00 01:00:00:00 01:00:02:00 01:00:02:00\n"
        "005  E        V     D    010 01:00:00:00 01:00:01:00 01:00:02:00 01:00:03:00\n"
        "* FROM CLIP NAME: e\n");
    ASSERT_EQ(read_.result.clipCount, 5u);
    // With no outgoing line there is no pair for TO to speak of, so the note names nothing and is
    // kept word for word in the comment.
    EXPECT_EQ(Clip(1).pszName, nullptr);
    EXPECT_STREQ(Clip(1).pszComment, "* TO CLIP NAME: kept: 002 has no outgoing line");
    // Clips 2 and 3 are the two lines numbered 003. Clip 3 has an empty range as well, but it
    // already closes a pair and cannot open another with clip 4.
    EXPECT_EQ(EdlEventLast(&Clip(2)), &Clip(3));
    EXPECT_EQ(EdlEventLast(&Clip(4)), &Clip(4));
    EXPECT_STREQ(Clip(4).pszName, "e") << "005 is a one-line event: FROM names it";
    // The FROM note after 005 must not reach back to the outgoing clip of the earlier pair.
    EXPECT_EQ(Clip(2).pszName, nullptr);
}

// A line is either used up, as the first name is, or kept in the comment. Blank lines are the
// exception and are dropped.
TEST_F(EdlReaderTest, NotesNameOnceAndEveryOtherLineIsKeptInOrderUnchanged) {
    ReadOk(
        "001  A        V     C        01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00\n"
        "*FROM CLIP NAME:\t  first name  \t\n"
        "* FROM CLIP NAME: second name\n"
        "* COMMENT: keep   me  \n"
        "M2   A       050.0                01:00:00:00\r\n"
        "* LOC: 01:00:00:10 RED\tmarker\n"
        "SPLIT:    VIDEO DELAY=  00:00:00:10\n"
        "\n"
        "  \t\n"
        "* FROM CLIP NAME:\n"
        "FCM: NON-DROP FRAME\n"
        "TITLE: a late title\n"
        "something no editor wrote\n");
    // Blanks and tabs around the name are trimmed, and the star needs no space after it. The first
    // name wins; the second FROM line stays in the comment instead of overwriting it.
    EXPECT_STREQ(Clip(0).pszName, "first name");
    // Kept lines are joined by single newlines with none at the end. The carriage return before a
    // line end is removed, but blanks inside and at the end of a line stay. A FROM note without a
    // name is kept too, since it names nothing.
    EXPECT_STREQ(Clip(0).pszComment,
                 "* FROM CLIP NAME: second name\n"
                 "* COMMENT: keep   me  \n"
                 "M2   A       050.0                01:00:00:00\n"
                 "* LOC: 01:00:00:10 RED\tmarker\n"
                 "SPLIT:    VIDEO DELAY=  00:00:00:10\n"
                 "* FROM CLIP NAME:\n"
                 "FCM: NON-DROP FRAME\n"
                 "TITLE: a late title\n"
                 "something no editor wrote");
    // The one line of no CMX 3600 kind is said: a writer gives it as a note.
    ASSERT_EQ(read_.diagnostics.size(), 1u);
    EXPECT_EQ(read_.diagnostics[0].problem, EdlProblem::BareLine);
    // Dropped blank lines still count, so the number matches the text as given.
    EXPECT_EQ(read_.diagnostics[0].line, 13u);
    // A TITLE after the first event does not become the list's title; it was kept in the comment
    // above.
    EXPECT_EQ(edltest::Title("", read_.result), "");
}

// Notes before the first event stay before it: first in the first clip's
// comment, ended by an empty line. Those that act on an event (a name, AUD
// tracks) act on the first one, with a warning.
TEST_F(EdlReaderTest, LinesBeforeTheFirstEventStayBeforeItAndNotesActOnIt) {
    ReadOk(
        "* FROM CLIP NAME: named from above\n"
        "TITLE:  THE TITLE \n"
        "* a note\n"
        "AUD 3\n"
        "SPLIT:    VIDEO DELAY=  00:00:00:10\n"
        "TITLE: a second title\n"
        "001  A        V     C        01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00\n"
        "* after\n");
    EXPECT_STREQ(Clip(0).pszName, "named from above");
    // AUD 3 adds bit 4 to an event whose own field, V, has no audio.
    EXPECT_EQ(Clip(0).dwAudChan, 4u);
    EXPECT_STREQ(Clip(0).pszComment,
                 "* a note\nSPLIT:    VIDEO DELAY=  00:00:00:10\nTITLE: a second title\n\n* after");
    ASSERT_EQ(read_.diagnostics.size(), 2u);
    for (const vedl::Diagnostic& d : read_.diagnostics) {
        EXPECT_EQ(d.problem, EdlProblem::BeforeFirstEvent);
    }
    EXPECT_EQ(read_.diagnostics[1].line, 4u);
    // The length is that of THE TITLE without the blanks around it. The first title is taken and
    // the second goes to the comment.
    EXPECT_EQ(read_.result.titleLength, 9u);

    ReadOk(
        "* only before\n001  A        V     C        01:00:00:00 01:00:01:00 01:00:00:00 "
        "01:00:01:00\n");
    // The empty line is there even when nothing follows it. Without it, this note would look like
    // one written after the event.
    EXPECT_STREQ(Clip(0).pszComment, "* only before\n\n");
}

// An FCM line governs the labels after it, so one list can count in both ways. At 29.97, drop
// frame skips labels ;00 and ;01 at this minute, which makes 00:01:00;02 the same frame as
// non-drop 00:01:00:00.
TEST_F(EdlReaderTest, FrameCodeModeSwitchesTheCountingAt2997Only) {
    const std::string text =
        "FCM: DROP FRAME\n"
        "001  A        V     C        00:01:00;02 00:01:00;04 00:01:00;02 00:01:00;04\n"
        "FCM: NON-DROP FRAME\n"
        "002  A        V     C        00:01:00:00 00:01:00:02 00:01:00:02 00:01:00:04\n";
    ReadOk(text, EdlRate::Fps29_97);
    // The list was read as plain 29.97 and ends in non-drop; the reported rate is the one in force
    // at the first event.
    EXPECT_EQ(read_.result.rate, EdlRate::Fps29_97DF);
    EXPECT_EQ(Clip(0).dwClipIn, 1800u) << "drop frame: ;02 is frame 1800";
    EXPECT_EQ(Clip(1).dwClipIn, 1800u) << "non-drop: :00 is frame 1800";
    // The later FCM line switches the counting and is also kept, in the comment of the clip it
    // follows. The one above the first event is not kept, as the rate already carries it.
    EXPECT_STREQ(Clip(0).pszComment, "FCM: NON-DROP FRAME");
    EXPECT_TRUE(read_.diagnostics.empty());

    ReadOk(text, EdlRate::Fps30);
    EXPECT_EQ(read_.result.rate, EdlRate::Fps30);
    // At 30 the label counts straight through, 60 * 30 + 2 = 1802, and the semicolon is still
    // accepted.
    EXPECT_EQ(Clip(0).dwClipIn, 1802u) << "30 has no drop frame";
    ASSERT_EQ(read_.diagnostics.size(), 1u);
    EXPECT_EQ(read_.diagnostics[0].problem, EdlProblem::DropFrameRate);
    EXPECT_NE(read_.diagnostics[0].message.find("29.97"), std::string::npos);
}

// Neither side is adjusted to fit the other: the first event keeps 30 source frames against 60
// record frames, and the second keeps its in and out as written.
TEST_F(EdlReaderTest, DifferingLengthsAndAReversedSourceAreWarningsWithBothKept) {
    ReadOk(
        "001  A        V     C        01:00:00:00 01:00:01:00 01:00:00:00 01:00:02:00\n"
        "M2   A       020.0                01:00:00:00\n"
        "002  A        V     C        01:00:05:00 01:00:04:00 01:00:02:00 01:00:03:00\n");
    EXPECT_EQ(Clip(0).ClipDur(), 30u);
    EXPECT_EQ(Clip(0).dwDur, 60u);
    EXPECT_EQ(Clip(1).dwClipIn, Frame("01:00:05:00"));
    EXPECT_EQ(Clip(1).dwClipOut, Frame("01:00:04:00"));
    // The extent must cover the range in either direction, so for a reversed source it ends at the
    // in point, the larger of the two.
    EXPECT_EQ(Clip(1).dwClipEnd, Frame("01:00:05:00"));
    ASSERT_EQ(read_.diagnostics.size(), 2u);
    EXPECT_EQ(read_.diagnostics[0].problem, EdlProblem::LengthMismatch);
    // The warning carries the event's line, though its message takes in the M2 line below. The
    // lengths can therefore be judged only once the notes of the event have been read.
    EXPECT_EQ(read_.diagnostics[0].line, 1u);
    EXPECT_EQ(read_.diagnostics[0].severity, EdlSeverity::Warning);
    EXPECT_NE(read_.diagnostics[0].message.find("as the M2 speed gives them"), std::string::npos)
        << "20 fps over 60 frames at 30 gives 40 source frames, not 30";
    EXPECT_EQ(read_.diagnostics[1].problem, EdlProblem::SourceReversed);
    EXPECT_EQ(read_.diagnostics[1].line, 3u);
    EXPECT_EQ(read_.result.warningCount, 2u);
}

// Each row breaks one thing, and the piece of message looked for holds the offending text, the
// field count or the form that was expected. In the 99-hour row the frame is 99 * 3600 * 30 =
// 10692000.
TEST_F(EdlReaderTest, ErrorMessagesNameWhatIsWrong) {
    const MessageCase cases[] = {
        {"001  A  V  C  01:00:00:00", EdlProblem::EventFields, "5 fields"},
        {"001  A  V  D  01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00", EdlProblem::EventFields,
         "length in frames"},
        {"001  A  VV  C  01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00", EdlProblem::Channels,
         "'VV'"},
        {"001  A  V  W0  010 01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00",
         EdlProblem::Transition, "'W0'"},
        {"001  A  V  D  -10 01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00",
         EdlProblem::TransitionLength, "'-10'"},
        {"001  A  V  C  01:00:00:00 01:00:01:00 01:00:00:00 1:00:01:00", EdlProblem::Timecode,
         "record out '1:00:01:00' is not a timecode"},
        {"001  A  V  C  01:00:00:30 01:00:01:00 01:00:00:00 01:00:01:00", EdlProblem::Timecode,
         "frames to 29"},
        {"001  A  V  C  01:00:00:00 01:00:01:00 01:00:09:00 01:00:01:00", EdlProblem::RecordOrder,
         "record out 01:00:01:00 lies before record in 01:00:09:00"},
        {"001  A  V  C  01:00:00:00 01:00:01:00 99:00:00:00 99:00:00:01", EdlProblem::Timecode,
         "99:00:00:00 (frame 10692000)"},
        {"FCM: DROPPED FRAME", EdlProblem::FrameCodeMode, "FCM: NON-DROP FRAME"},
    };
    for (const MessageCase& k : cases) {
        SCOPED_TRACE(k.line);
        edltest::Read(std::string("\n") + k.line, EdlRate::Fps30, &read_);
        EXPECT_EQ(read_.status, EDL_LIST_ERRORS);
        ASSERT_EQ(read_.diagnostics.size(), 1u);
        EXPECT_EQ(read_.diagnostics[0].line, 2u);
        EXPECT_EQ(read_.diagnostics[0].problem, k.problem);
        EXPECT_NE(read_.diagnostics[0].message.find(k.says), std::string::npos)
            << read_.diagnostics[0].message;
    }
}

// At 59.94 drop frame the skipped labels are four, 00 to 03, where 29.97 skips two. The record in,
// 00:01:00;00, is a skipped label as well, yet the line gives a single diagnostic.
TEST_F(EdlReaderTest, DropLabelMessageNamesTheSkippedFrames) {
    edltest::Read("001  A  V  C  00:01:00;01 00:01:01;00 00:01:00;00 00:01:01;00\n",
                  EdlRate::Fps59_94DF, &read_);
    ASSERT_EQ(read_.diagnostics.size(), 1u);
    EXPECT_NE(read_.diagnostics[0].message.find("frames 00 to 03"), std::string::npos)
        << read_.diagnostics[0].message;
}

// Reading goes on after an error so that one pass reports all problems, but the clips of the good
// events are not handed out. The note under the bad event raises nothing of its own.
TEST_F(EdlReaderTest, ErrorsGiveNoChainButEveryDiagnostic) {
    const std::string text =
        "001  A        V     C        01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00\n"
        "002  A        V     X        01:00:00:00 01:00:01:00 01:00:01:00 01:00:02:00\n"
        "* FROM CLIP NAME: of the bad event\n"
        "003  A        V     C        01:00:00:00 01:00:02:00 01:00:02:00 01:00:03:00\n";
    edltest::Read(text, EdlRate::Fps30, &read_);
    EXPECT_EQ(read_.status, EDL_LIST_ERRORS);
    EXPECT_EQ(read_.result.first, nullptr);
    EXPECT_EQ(read_.result.last, nullptr);
    EXPECT_EQ(read_.result.clipCount, 0u);
    EXPECT_EQ(read_.result.errorCount, 1u);
    EXPECT_EQ(read_.result.warningCount, 1u) << "the length warning on line 4 comes too";
    ASSERT_EQ(read_.diagnostics.size(), 2u);
    EXPECT_EQ(read_.diagnostics[1].line, 4u);

    // Without a sink the counts are the same.
    std::vector<char> bytes(text.begin(), text.end());
    EdlReadResult result{};
    // The vector holds exactly the text with no terminating zero, so the reader has to go by the
    // length it is given.
    EXPECT_EQ(EdlRead(bytes.data(), bytes.size(), EdlRate::Fps30, nullptr, nullptr, &result),
              EDL_LIST_ERRORS);
    EXPECT_EQ(result.errorCount, 1u);
    EXPECT_EQ(result.warningCount, 1u);
}

TEST_F(EdlReaderTest, ArgumentsAreChecked) {
    EdlReadResult result{};
    // A stale value, to show that a read overwrites the result even when the list is empty.
    result.clipCount = 9;
    // A null text is fine as long as the length is 0; with a length of 1, below, it is EDL_NULL.
    EXPECT_EQ(EdlRead(nullptr, 0, EdlRate::Fps30, nullptr, nullptr, &result), EDL_OK);
    EXPECT_EQ(result.first, nullptr);
    EXPECT_EQ(result.clipCount, 0u);
    EXPECT_EQ(result.rate, EdlRate::Fps30);
    EXPECT_EQ(EdlRead(nullptr, 1, EdlRate::Fps30, nullptr, nullptr, &result), EDL_NULL);
    EXPECT_EQ(EdlRead("", 0, EdlRate::Fps30, nullptr, nullptr, nullptr), EDL_NULL);
    EXPECT_EQ(EdlRead("", 0, static_cast<EdlRate>(10), nullptr, nullptr, &result), EDL_BAD_RATE);
    // None of the calls above, the empty list included, may have taken a block from the host.
    EXPECT_EQ(TestHostAllocationCount(), 0u);
    EdlDeleteChain(nullptr);
    EXPECT_EQ(EdlEventLast(nullptr), nullptr);
}

// Every cut of a list that holds a bit of everything, at each byte: read
// from a buffer of exactly that size, so that a read past the end shows
// under the sanitizers and valgrind. Each cut reads or refuses cleanly.
TEST_F(EdlReaderTest, EveryPrefixOfAListReadsWithinItsBytes) {
    const std::string text =
        "TITLE: T\r\nFCM: DROP FRAME\n* before\n"
        "001  A        V     C        01:00:00;00 01:00:01;00 01:00:00;00 01:00:01;00\n"
        "002  A        AA/V  C        01:00:01;00 01:00:01;00 01:00:01;00 01:00:01;00\n"
        "002  BARS     B     W001 015 01:00:00;00 01:00:01;00 01:00:01;00 01:00:02;00\n"
        "AUD   3    4\n*FROM CLIP NAME: a\n* TO CLIP NAME: b\nM2   A   025.0  01:00:00;00\n"
        "FCM: NON-DROP FRAME\nAUD 9\n";
    // The bound includes the full length, so the last pass reads the whole list and leaves it in
    // place for the final check.
    for (std::size_t length = 0; length <= text.size(); ++length) {
        edltest::Read(text.substr(0, length), EdlRate::Fps29_97, &read_);
        // A cut between lines can read well, while one inside an event line lacks fields or digits
        // and is a list error. No other status is allowed.
        EXPECT_TRUE(read_.status == EDL_OK || read_.status == EDL_LIST_ERRORS) << length;
        // Walks the chain and compares its length with the reported count; after an error both
        // must be 0.
        EXPECT_EQ(read_.result.clipCount, edltest::States(read_.result.first).size());
    }
    EXPECT_EQ(read_.result.clipCount, 3u);
}

// A comment too long for the reader's own room takes a block from the host
// while it is put together, and gives it back; refused, the read reports it.
TEST_F(EdlReaderTest, LongCommentIsPutTogetherInAHostBlock) {
    std::string text =
        "001  A        V     C        01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00\n";
    std::string comment;
    // The newline goes between lines and not after the last, the same form the reader gives a
    // comment, so the two can be compared whole.
    for (int i = 0; i < 100; ++i) {
        if (i != 0) comment += '\n';
        comment +=
            "* LOC: 01:00:00:00 RED   a locator line of some length, number " + std::to_string(i);
    }
    text += comment + "\n";
    ReadOk(text);
    EXPECT_EQ(std::string(Clip(0).pszComment), comment);
    EXPECT_EQ(TestHostLiveBlockSize(Clip(0).pszComment), comment.size() + 3);
    EXPECT_EQ(TestHostLiveBlockCount(), 3u) << "reel, clip name and comment: no scratch left";
    const std::size_t allocations = TestHostAllocationCount();
    // Three blocks are still alive, so more than four allocations means that at least two were
    // taken and given back on the way.
    EXPECT_GT(allocations, 4u) << "the comment grew in host blocks";
    // The chain must go first; its three blocks would otherwise spoil the count of 0 expected in
    // the loop.
    read_.chain.reset();

    // The successful read above gives the number of allocations, so the loop refuses each one in
    // turn, texts and scratch alike.
    for (std::size_t n = 1; n <= allocations; ++n) {
        TestHostRefuseAllocation(n);
        edltest::Read(text, EdlRate::Fps30, &read_);
        EXPECT_EQ(read_.status, EDL_NO_MEMORY) << n;
        EXPECT_EQ(read_.result.first, nullptr);
        // Whatever was built before the refusal, finished texts or a half-grown comment, has to be
        // given back.
        EXPECT_EQ(TestHostLiveBlockCount(), 0u) << n;
    }
}

// The texts a read makes are the clips' own, each from its setter: a block
// of length + 3, the clip name one of 9.
TEST_F(EdlReaderTest, TextsComeFromTheClipsSetters) {
    ReadOk(
        "001  REEL     V     C        01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00\n"
        "* FROM CLIP NAME: name\n* note\n");
    // REEL and name take 4 + 3 = 7 bytes each and the note 6 + 3 = 9. The clip name's 9 is a fixed
    // size, eight characters and the terminator, whatever the reel's length.
    EXPECT_EQ(TestHostLiveBlockSize(Clip(0).pszReel), 4u + 3);
    EXPECT_EQ(TestHostLiveBlockSize(Clip(0).pszClipName), 9u);
    EXPECT_EQ(TestHostLiveBlockSize(Clip(0).pszName), 4u + 3);
    EXPECT_EQ(TestHostLiveBlockSize(Clip(0).pszComment), 6u + 3);
    // One allocation per text: a short comment needs no scratch block, and the clip object itself
    // is not counted among the host's blocks.
    EXPECT_EQ(TestHostAllocationCount(), 4u);
}

}  // namespace

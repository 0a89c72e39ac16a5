// SPDX-License-Identifier: Apache-2.0
// EdlWrite: the caller's buffer, the layout of clips made by a host rather
// than read, the order of name notes around a two-line event, and each
// refusal of what would not read back the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "EdlTesting.h"
#include "VantorelEdl.h"

namespace {

using edltest::ReadOutcome;

// Builds short clip chains in memory, writes them as edit lists and compares the text character by
// character, or reads it back and compares clips or a second writing. NewClip makes the clips,
// Clips links and owns them, and WriteOk or edltest::Write turns the chain into text. Tests that
// look at buffer sizes, refusals or the failing clip call EdlWrite directly, mostly with a null
// buffer and size 0, which only measures. The expected texts start with this header, so it has to
// agree with the title "T" and the non-drop rate that WriteOk uses by default.
constexpr char kHeader[] = "TITLE: T\nFCM: NON-DROP FRAME\n\n";

// A video cut as a host would make one, with the numbers and texts the
// reader gives such an event: record range, source, media end, reel and
// the clip name from it.
CClip* NewClip(std::uint32_t in, std::uint32_t dur, std::uint32_t clipIn, const char* reel) {
    // The clip is owned by nobody until Clips::Add takes it, so each call here is passed straight
    // to Add.
    auto* clip = new CClip();
    clip->InDur(in, dur);
    clip->ClipInDur(clipIn, dur);
    // For clipIn 1000 and dur 30 the media ends at 1030, exactly where the used part ends.
    // Comparisons with clips read back depend on this, since a snapshot covers more than the
    // record times.
    clip->dwClipEnd = clipIn + dur;
    // With a null reel neither text is set, which lets a test give the clip a special clip name
    // such as "::Black", or leave it with no source at all.
    if (reel != nullptr) {
        clip->SetReel(reel);
        clip->SetClipName(reel);
    }
    // Video only by default; tests that want sound set dwAudChan, where bit 0 is track 1.
    clip->dwVidChan = 1;
    return clip;
}

// Clips linked in order and deleted with the chain.
class Clips {
public:
    // Deletes from the first clip on, following the links, so a test that bends pNext must restore
    // it before this object goes out of scope.
    ~Clips() { EdlDeleteChain(first_); }
    // Appends at the tail, sets both links and returns the same pointer, so a test can go on
    // changing the clip after it is in the chain. The chain owns the clip from here on.
    CClip* Add(CClip* clip) {
        if (last_ == nullptr) {
            first_ = clip;
        } else {
            last_->pNext = clip;
            clip->pPrev = last_;
        }
        last_ = clip;
        return clip;
    }
    const CClip* first() const { return first_; }

private:
    CClip* first_ = nullptr;
    // Null exactly while the chain is empty; Add relies on that to know when first_ must be set.
    CClip* last_ = nullptr;
};

class EdlWriterTest : public HostTest {};

// Writes with the title "T" and expects success. A failure is recorded without stopping the test,
// and whatever text came back is still returned.
std::string WriteOk(const CClip* first, EdlRate rate = EdlRate::Fps30) {
    std::int32_t status = 0;
    const std::string text = edltest::Write(first, rate, "T", &status);
    EXPECT_EQ(status, EDL_OK);
    return text;
}

// An empty chain gives just the 30-character header, small enough to try each buffer size from 0
// to one past the text.
TEST_F(EdlWriterTest, MeasuresFillsAndNeverWritesPastTheBuffer) {
    const std::string whole = std::string(kHeader);
    EdlWriteResult result{};
    EXPECT_EQ(EdlWrite(nullptr, EdlRate::Fps30, "T", 1, nullptr, 0, &result), EDL_OK)
        << "measuring is not an error";
    EXPECT_EQ(result.length, whole.size());

    // Eight spare characters keep the checks at buffer[written] and buffer[size + 1] inside the
    // vector: the largest size tried is 31, so the highest index read is 32 of 38.
    std::vector<char> buffer(whole.size() + 8, '#');
    for (std::size_t size = 0; size <= whole.size() + 1; ++size) {
        std::fill(buffer.begin(), buffer.end(), '#');
        const std::int32_t status =
            EdlWrite(nullptr, EdlRate::Fps30, "T", 1, buffer.data(), size, &result);
        // The text needs no room for a NUL: at size 30 the status is already EDL_OK with no
        // terminator, and at 31 a NUL follows. At size 10 the first 10 characters are written, the
        // status is EDL_TOO_SMALL, and length still tells the full 30.
        EXPECT_EQ(status, size >= whole.size() ? EDL_OK : EDL_TOO_SMALL) << size;
        EXPECT_EQ(result.length, whole.size());
        const std::size_t written = size < whole.size() ? size : whole.size();
        EXPECT_EQ(std::string(buffer.data(), written), whole.substr(0, written)) << size;
        // A NUL only where there is room past the text, nothing past `size`.
        EXPECT_EQ(buffer[written], size > whole.size() ? '\0' : '#') << size;
        EXPECT_EQ(buffer[size + 1], '#');
    }
}

TEST_F(EdlWriterTest, HeaderCarriesTheTitleAndTheCounting) {
    std::int32_t status = 0;
    // Blanks and tabs around the title are dropped, and an empty title leaves "TITLE:" with no
    // blank after it. Only the drop-frame rate gives the DROP FRAME line.
    EXPECT_EQ(edltest::Write(nullptr, EdlRate::Fps29_97DF, "  A TITLE\t ", &status),
              "TITLE: A TITLE\nFCM: DROP FRAME\n\n");
    EXPECT_EQ(edltest::Write(nullptr, EdlRate::Fps25, "", &status),
              "TITLE:\nFCM: NON-DROP FRAME\n\n");
    EdlWriteResult result{};
    // A null title is accepted when its length is 0; with length 1 the same pointer gives EDL_NULL
    // in ArgumentsAreChecked.
    EXPECT_EQ(EdlWrite(nullptr, EdlRate::Fps25, nullptr, 0, nullptr, 0, &result), EDL_OK);
    // Measuring checks the content too. A refused title has no clip to blame, so failedClip is
    // null, and length is 0 rather than the size of what could have been written.
    EXPECT_EQ(EdlWrite(nullptr, EdlRate::Fps25, "A\nB", 3, nullptr, 0, &result), EDL_UNWRITABLE);
    EXPECT_EQ(result.problem, EdlProblem::Title);
    EXPECT_EQ(result.failedClip, nullptr);
    EXPECT_EQ(result.length, 0u);
    // The title is bounded by the length passed, not by a terminator, so the NUL inside these
    // three characters is seen and refused.
    EXPECT_EQ(EdlWrite(nullptr, EdlRate::Fps25, "A\0B", 3, nullptr, 0, &result), EDL_UNWRITABLE);
}

// Each call spoils one argument and leaves the others valid, so the status can come from that
// argument alone. A null buffer is an error here because its size is 4; with size 0 it would mean
// measuring.
TEST_F(EdlWriterTest, ArgumentsAreChecked) {
    EdlWriteResult result{};
    char buffer[4];
    EXPECT_EQ(EdlWrite(nullptr, EdlRate::Fps30, "T", 1, buffer, sizeof buffer, nullptr), EDL_NULL);
    EXPECT_EQ(EdlWrite(nullptr, EdlRate::Fps30, nullptr, 1, buffer, sizeof buffer, &result),
              EDL_NULL);
    EXPECT_EQ(EdlWrite(nullptr, EdlRate::Fps30, "T", 1, nullptr, 4, &result), EDL_NULL);
    EXPECT_EQ(EdlWrite(nullptr, static_cast<EdlRate>(10), "T", 1, buffer, 4, &result),
              EDL_BAD_RATE);
}

TEST_F(EdlWriterTest, HostClipsAreLaidOutInColumns) {
    Clips clips;
    // At 30 frames a second, record frame 108000 is 3600 seconds, hence 01:00:00:00, and source
    // frame 1000 is 33 seconds and 10 frames, hence 00:00:33:10.
    clips.Add(NewClip(108000, 30, 1000, "A001"));
    // Without a reel the source column comes from the clip name: "::Black" is written as BL and
    // "::Bars" as BARS.
    CClip* black = clips.Add(NewClip(108030, 30, 0, nullptr));
    black->SetClipName("::Black");
    CClip* bars = clips.Add(NewClip(108060, 30, 0, nullptr));
    bars->SetClipName("::Bars");
    CClip* named = clips.Add(NewClip(108090, 30, 0, nullptr));
    named->SetClipName("CAM B");  // a blank inside the clip name: no reel from it
    // Longer than the 8-character column. With no options the reel is written whole and pushes the
    // rest of the line to the right instead of being cut.
    named->SetReel("CAMERA_B_ROLL_0001");
    named->dwVidChan = 0;
    // Bits 0 to 3 are tracks 1 to 4. The channel field can say AA for the first two; tracks 3 and
    // 4 go on an AUD line of their own, which comes before the name note.
    named->dwAudChan = 15;
    named->SetName("  a padded name ");
    CClip* wipe = clips.Add(NewClip(108120, 30, 0, "W"));
    // The kind and the length land in separate columns: 503 gives W503, and the length 1234 fills
    // its column with four digits where 5 would be padded to 005.
    wipe->SetEffect(503, nullptr, 1234);
    wipe->dwAudChan = 1;
    // A comment may hold several lines; they are written as they stand, in order, after the
    // event's own line.
    wipe->SetComment("* first kept line\nM2   W  000.0  00:00:00:00");
    CClip* key = clips.Add(NewClip(108150, 30, 0, "K"));
    key->SetEffect(EDL_KEY_KIND, nullptr, 5);
    key->dwAudChan = 4;
    EXPECT_EQ(WriteOk(clips.first()),
              std::string(kHeader) +
                  "001  A001     V     C        00:00:33:10 00:00:34:10 01:00:00:00 01:00:01:00\n"
                  "002  BL       V     C        00:00:00:00 00:00:01:00 01:00:01:00 01:00:02:00\n"
                  "003  BARS     V     C        00:00:00:00 00:00:01:00 01:00:02:00 01:00:03:00\n"
                  "004  CAMERA_B_ROLL_0001 AA    C        00:00:00:00 00:00:01:00 01:00:03:00 "
                  "01:00:04:00\n"
                  "AUD   3    4\n"
                  "* FROM CLIP NAME: a padded name\n"
                  "005  W        B     W503 1234 00:00:00:00 00:00:01:00 01:00:04:00 01:00:05:00\n"
                  "* first kept line\n"
                  "M2   W  000.0  00:00:00:00\n"
                  "006  K        V     K    005 00:00:00:00 00:00:01:00 01:00:05:00 01:00:06:00\n"
                  "AUD   3\n");
}

// Compares the second writing with the first rather than the clips with each other, because
// reading normalises what a host may leave loose: the blanks around the first name, for example,
// are gone from the clip read back.
TEST_F(EdlWriterTest, WrittenHostClipsReadBackAndWriteBackByteForByte) {
    Clips clips;
    CClip* a = clips.Add(NewClip(0, 48, 24, nullptr));
    a->SetClipName("SHORT");
    a->SetName("\tname with blanks around ");
    // A clip of zero duration followed at the same record frame by one with a transition makes a
    // two-line event: the outgoing cut, then the dissolve into the incoming clip.
    CClip* out = clips.Add(NewClip(48, 0, 72, "OUT"));
    out->SetComment("* FROM CLIP NAME: kept, as out has a name\nAUD 7");
    out->SetName("the outgoing one");
    CClip* in = clips.Add(NewClip(48, 24, 500, "IN"));
    in->SetEffect(0, nullptr, 12);
    in->dwAudChan = 8;
    in->SetComment("FCM: DROP FRAME\n* TO CLIP NAME: kept too");
    in->SetName("incoming");
    // The frame numbers stay the same while the timecodes change with the rate: record frame 48 is
    // 00:00:02:00 at 24 and 00:00:01:18 at 29.97 non-drop. Reading must use the same rate to get
    // the frames back.
    for (const EdlRate rate : {EdlRate::Fps24, EdlRate::Fps29_97, EdlRate::Fps59_94DF}) {
        SCOPED_TRACE(EdlRateName(rate));
        const std::string written = WriteOk(clips.first(), rate);
        ReadOutcome read;
        edltest::Read(written, rate, &read);
        // Stops the test on a failed read, since the checks below look into three clips that might
        // not be there.
        ASSERT_EQ(read.status, EDL_OK) << written;
        EXPECT_EQ(WriteOk(read.result.first, read.result.rate), written);
        EXPECT_STREQ(read.at(0)->pszName, "name with blanks around");
        EXPECT_STREQ(read.at(1)->pszName, "the outgoing one");
        EXPECT_STREQ(read.at(2)->pszName, "incoming");
        EXPECT_EQ(read.at(2)->dwAudChan, 8u) << "track 4 from its AUD line";
    }
}

// The outgoing clip's name follows the second line, as editing systems put
// it, unless its own comment holds a name note: then it goes first.
TEST_F(EdlWriterTest, OutgoingNameGoesFirstOnlyWhenItsCommentNamesToo) {
    Clips clips;
    CClip* out = clips.Add(NewClip(30, 0, 30, "OUT"));
    out->SetName("out");
    CClip* in = clips.Add(NewClip(30, 30, 60, "IN"));
    in->SetEffect(0, nullptr, 10);
    in->SetName("in");
    const std::string usual = WriteOk(clips.first());
    // sizeof counts the terminating NUL, so one less is the header's length and the comparison
    // starts at the first event.
    EXPECT_EQ(usual.substr(sizeof kHeader - 1),
              "001  OUT      V     C        00:00:01:00 00:00:01:00 00:00:01:00 00:00:01:00\n"
              "001  IN       V     D    010 00:00:02:00 00:00:03:00 00:00:01:00 00:00:02:00\n"
              "* FROM CLIP NAME: out\n"
              "* TO CLIP NAME: in\n");

    // The first FROM CLIP NAME note of an event is read as the clip's name. This comment is
    // written under the first line, so if the real name waited until after the second line, the
    // comment's note would be taken for it.
    out->SetComment("* FROM CLIP NAME: a second name, kept");
    // Numbered as the writer numbers them, so that the clips read back are these.
    out->dwClipAux = EdlEventNumber(1, 3);
    in->dwClipAux = EdlEventNumber(1, 3);
    const std::string early = WriteOk(clips.first());
    EXPECT_EQ(early.substr(sizeof kHeader - 1),
              "001  OUT      V     C        00:00:01:00 00:00:01:00 00:00:01:00 00:00:01:00\n"
              "* FROM CLIP NAME: out\n"
              "* FROM CLIP NAME: a second name, kept\n"
              "001  IN       V     D    010 00:00:02:00 00:00:03:00 00:00:01:00 00:00:02:00\n"
              "* TO CLIP NAME: in\n");
    ReadOutcome read;
    edltest::Read(early, EdlRate::Fps30, &read);
    ASSERT_EQ(read.status, EDL_OK);
    // The links are cleared in these snapshots, so clips at different addresses can be equal;
    // States checks separately that pPrev and pNext agree.
    EXPECT_EQ(edltest::States(read.result.first), edltest::States(clips.first()));
}

TEST_F(EdlWriterTest, FrameCodeModeInACommentSwitchesTheCountingAfterIt) {
    Clips clips;
    // Frame 1800 is the first where the two countings differ: 00:01:00:00 in non-drop, but
    // 00:01:00;02 in drop frame, which skips the numbers 00 and 01 at that minute. The strings
    // searched for end at the source in point.
    CClip* first = clips.Add(NewClip(1800, 2, 1800, "A"));
    first->SetComment("FCM: DROP FRAME");
    clips.Add(NewClip(1800, 2, 1800, "B"));
    const std::string ntsc = WriteOk(clips.first(), EdlRate::Fps29_97);
    EXPECT_NE(ntsc.find("001  A        V     C        00:01:00:00"), std::string::npos);
    EXPECT_NE(ntsc.find("002  B        V     C        00:01:00;02"), std::string::npos) << ntsc;
    // Drop counting has no meaning at 25 frames a second, so the comment's FCM line changes
    // nothing there: 1800 / 25 is 72 seconds, 00:01:12:00.
    const std::string pal = WriteOk(clips.first(), EdlRate::Fps25);
    EXPECT_NE(pal.find("002  B        V     C        00:01:12:00"), std::string::npos) << pal;
}

// One way to make a valid clip unwritable. spoil is a plain function pointer, so the lambdas in
// the table can't capture anything.
struct RefusalCase {
    const char* why;
    const char* reel;  // of the clip before it is spoilt
    void (*spoil)(CClip& clip);
    EdlProblem problem;
};

// Each row breaks one thing and names the problem expected for it. The comment rows are lines the
// reader would act on or could not keep as notes; in the channel row, 0x31 sets bits 0, 4 and 5,
// which are tracks 1, 5 and 6.
const RefusalCase kRefusals[] = {
    {"a blank in the reel", "SECOND", [](CClip& c) { c.SetReel("TWO WORDS"); }, EdlProblem::Reel},
    {"a tab in the reel", "SECOND", [](CClip& c) { c.SetReel("A\tB"); }, EdlProblem::Reel},
    {"a line end in the reel", "SECOND", [](CClip& c) { c.SetReel("A\nB"); }, EdlProblem::Reel},
    {"a line break in the name", "SECOND", [](CClip& c) { c.SetName("two\nlines"); },
     EdlProblem::Name},
    {"a name of blanks and CRs", "SECOND", [](CClip& c) { c.SetName(" \t\r "); }, EdlProblem::Name},
    {"a blank comment line", "SECOND", [](CClip& c) { c.SetComment("* a\n\n* b"); },
     EdlProblem::Comment},
    {"a comment line ending in CR", "SECOND", [](CClip& c) { c.SetComment("* a\r"); },
     EdlProblem::Comment},
    {"an event line in the comment", "SECOND",
     [](CClip& c) { c.SetComment("  12 A V C 00:00:00:00"); }, EdlProblem::Comment},
    {"a track line in the comment", "SECOND", [](CClip& c) { c.SetComment("AUD 3"); },
     EdlProblem::Comment},
    {"a bad FCM line in the comment", "SECOND", [](CClip& c) { c.SetComment("FCM: NONE"); },
     EdlProblem::Comment},
    {"a name note that would name the clip", "SECOND",
     [](CClip& c) { c.SetComment("* FROM CLIP NAME: x"); }, EdlProblem::Comment},
    {"a kind with no transition", "SECOND",
     [](CClip& c) { c.SetEffect(EDL_KEY_OUT_KIND + 1, nullptr, 5); }, EdlProblem::Effect},
    {"kind all bits", "SECOND", [](CClip& c) { c.SetEffect(0xFFFFFFFF, nullptr, 5); },
     EdlProblem::Effect},
    {"a length past the ceiling", "SECOND",
     [](CClip& c) { c.SetEffect(0, nullptr, TC_MAX_FRAME + 1); }, EdlProblem::Effect},
    {"video channel 2", "SECOND", [](CClip& c) { c.dwVidChan = 2; }, EdlProblem::ChannelSet},
    {"three tracks besides 3 and 4", "SECOND", [](CClip& c) { c.dwAudChan = 0x31; },
     EdlProblem::ChannelSet},
    {"a source past the ceiling", "SECOND", [](CClip& c) { c.dwClipOut = TC_MAX_FRAME + 1; },
     EdlProblem::TimeRange},
    {"a record out past the ceiling", "SECOND", [](CClip& c) { c.InDur(TC_MAX_FRAME, 2); },
     EdlProblem::TimeRange},
    {"a record out that wraps", "SECOND",
     [](CClip& c) {
         // Set directly to get a sum that wraps: 10 + 0xFFFFFFFF is 9 in 32 bits, a record out
         // before the record in. Looking only at the wrapped sum would find it well under the
         // ceiling.
         c.dwIn = 10;
         c.dwDur = 0xFFFFFFFF;
     },
     EdlProblem::TimeRange},
};

TEST_F(EdlWriterTest, RefusesWhatWouldNotReadBackTheSame) {
    for (const RefusalCase& k : kRefusals) {
        SCOPED_TRACE(k.why);
        Clips clips;
        // A sound clip goes first, so failedClip has to point at the second clip and not simply at
        // the head of the chain.
        clips.Add(NewClip(0, 30, 0, "FIRST"));
        CClip* spoilt = clips.Add(NewClip(30, 30, 0, k.reel));
        k.spoil(*spoilt);
        EdlWriteResult result{};
        // Far more room than two events need, so a refusal can't be confused with EDL_TOO_SMALL.
        std::vector<char> buffer(4096, '#');
        EXPECT_EQ(
            EdlWrite(clips.first(), EdlRate::Fps30, "T", 1, buffer.data(), buffer.size(), &result),
            EDL_UNWRITABLE);
        EXPECT_EQ(result.failedClip, spoilt);
        EXPECT_EQ(result.problem, k.problem);
        EXPECT_EQ(result.length, 0u);
    }
}

// A clip that names no source, by reel or clip name, is one of an unknown
// source: AX, as lists write it.
TEST_F(EdlWriterTest, AClipOfNoSourceIsAX) {
    Clips clips;
    clips.Add(NewClip(0, 30, 0, nullptr));
    // A clip name of one blank counts as no source, just like a missing one.
    clips.Add(NewClip(30, 30, 0, nullptr))->SetClipName(" ");
    const std::string written = WriteOk(clips.first());
    EXPECT_NE(written.find("001  AX "), std::string::npos) << written;
    EXPECT_NE(written.find("002  AX "), std::string::npos) << written;
}

TEST_F(EdlWriterTest, NameNotesInCommentsPassWhenTheirClipIsNamed) {
    Clips clips;
    CClip* c = clips.Add(NewClip(0, 30, 0, "A"));
    c->SetName("named");
    c->dwClipAux = EdlEventNumber(1, 3);
    // These lines can stay in the comment because the writer puts the clip's own name note before
    // them, so the reader already has its name. The AUD line passes here after other notes,
    // whereas kRefusals has one refused as the sole comment line.
    c->SetComment(
        "* FROM CLIP NAME: kept\n* TO CLIP NAME: kept on a one-line event\n"
        "* FROM CLIP NAME:\nAUD 5\nTITLE: a late title");
    const std::string written = WriteOk(clips.first());
    ReadOutcome read;
    edltest::Read(written, EdlRate::Fps30, &read);
    ASSERT_EQ(read.status, EDL_OK);
    EXPECT_EQ(edltest::States(read.result.first), edltest::States(clips.first()));
}

TEST_F(EdlWriterTest, FieldsAreTheWritersOwn) {
    // Bit n of aud is track n + 1. Tracks 3 and 4 never show in this field: 12 alone gives NONE,
    // and 0xC0000008, which is tracks 4, 31 and 32, gives only A31A32. Beyond the short forms, the
    // field has room for two numbered tracks, so three are refused.
    struct {
        std::uint32_t vid, aud;
        const char* field;
    } const channels[] = {{0, 0, "NONE"},     {0, 1, "A"},
                          {0, 2, "A2"},       {0, 3, "AA"},
                          {1, 0, "V"},        {1, 1, "B"},
                          {1, 2, "A2/V"},     {1, 3, "AA/V"},
                          {1, 15, "AA/V"},    {0, 12, "NONE"},
                          {0, 1u << 4, "A5"}, {1, 1u << 4, "A5/V"},
                          {0, 0x11, "A1A5"},  {1, 0xC0000008, "A31A32/V"}};
    for (const auto& k : channels) {
        char written[EDL_CHANNEL_FIELD_SIZE];
        EXPECT_EQ(EdlChannelField(k.vid, k.aud, written, sizeof written), EDL_OK) << k.field;
        EXPECT_STREQ(written, k.field);
    }
    // The marker text shows that a refusal leaves the caller's buffer untouched.
    char unwritten[EDL_CHANNEL_FIELD_SIZE] = "####";
    EXPECT_EQ(EdlChannelField(2, 0, unwritten, sizeof unwritten), EDL_UNWRITABLE);
    EXPECT_EQ(EdlChannelField(0, 0x31, unwritten, sizeof unwritten), EDL_UNWRITABLE)
        << "three tracks besides 3 and 4";
    EXPECT_STREQ(unwritten, "####");
    // The size is judged against the constant, not against the text at hand: one character less is
    // refused even though "A" would fit.
    EXPECT_EQ(EdlChannelField(0, 1, unwritten, EDL_CHANNEL_FIELD_SIZE - 1), EDL_TOO_SMALL);
    EXPECT_EQ(EdlChannelField(0, 1, nullptr, EDL_CHANNEL_FIELD_SIZE), EDL_NULL);

    // A new clip has no transition set and so gives a cut. Kind 0 is not the same as none: once
    // set through SetEffect it is a dissolve, D.
    CClip clip;
    char field[EDL_TRANSITION_SIZE];
    EXPECT_EQ(EdlTransitionField(&clip, field, sizeof field), EDL_OK);
    EXPECT_STREQ(field, "C");
    const struct {
        std::uint32_t kind;
        const char* field;
    } transitions[] = {{0, "D"}, {7, "W007"}, {999, "W999"}, {EDL_KEY_KIND, "K"}};
    for (const auto& k : transitions) {
        clip.SetEffect(k.kind, nullptr, 3);
        EXPECT_EQ(EdlTransitionField(&clip, field, sizeof field), EDL_OK);
        EXPECT_STREQ(field, k.field);
    }
    clip.SetEffect(EDL_KEY_OUT_KIND + 1, nullptr, 3);
    // Five characters, so that the NUL goes along and the comparison below reads a terminated
    // string.
    std::memcpy(field, "####", 5);
    EXPECT_EQ(EdlTransitionField(&clip, field, sizeof field), EDL_UNWRITABLE);
    EXPECT_STREQ(field, "####");
    // The clip still has the refused kind, so this also shows that the size check comes before the
    // look at the transition.
    EXPECT_EQ(EdlTransitionField(&clip, field, EDL_TRANSITION_SIZE - 1), EDL_TOO_SMALL);
    EXPECT_EQ(EdlTransitionField(nullptr, field, sizeof field), EDL_NULL);
    EXPECT_EQ(EdlTransitionField(&clip, nullptr, sizeof field), EDL_NULL);
}

}  // namespace

namespace {

// CR LF line ends and an 8-character reel column, as stricter tools want:
// the full reel goes in a note the reader takes back, so both round-trip
// promises hold with the options.
TEST_F(EdlWriterTest, OptionsGiveCrLfAndStrictReelsThatReadBack) {
    Clips clips;
    CClip* longReel = clips.Add(NewClip(0, 30, 0, "A_VERY_LONG_REEL_NAME"));
    // This note extends the cut reel A_VERY_L as well. It stays a comment only because the writer
    // puts its own full reel note above it and the reader takes the first one that fits.
    longReel->SetComment("* FULL REEL NAME: A_VERY_LONG_REEL_NAME_BUT_A_NOTE");
    clips.Add(NewClip(30, 30, 0, "SHORT"));
    const EdlWriteOptions options{EdlLineEnd::CrLf, 8};
    std::int32_t status = 0;
    const std::string written =
        edltest::Write(clips.first(), EdlRate::Fps30, "T", &status, &options);
    ASSERT_EQ(status, EDL_OK);
    EXPECT_EQ(written,
              "TITLE: T\r\nFCM: NON-DROP FRAME\r\n\r\n"
              "001  A_VERY_L V     C        00:00:00:00 00:00:01:00 00:00:00:00 00:00:01:00\r\n"
              "* FULL REEL NAME: A_VERY_LONG_REEL_NAME\r\n"
              "* FULL REEL NAME: A_VERY_LONG_REEL_NAME_BUT_A_NOTE\r\n"
              "002  SHORT    V     C        00:00:00:00 00:00:01:00 00:00:01:00 00:00:02:00\r\n");
    ReadOutcome read;
    edltest::Read(written, EdlRate::Fps30, &read);
    ASSERT_EQ(read.status, EDL_OK);
    EXPECT_STREQ(read.at(0)->pszReel, "A_VERY_LONG_REEL_NAME");
    EXPECT_STREQ(read.at(0)->pszComment, "* FULL REEL NAME: A_VERY_LONG_REEL_NAME_BUT_A_NOTE");
    EXPECT_EQ(edltest::Write(read.result.first, read.result.rate, "T", &status, &options), written);

    // Written whole, the reel's own note would be taken as its reel: refused.
    longReel->SetReel("EIGHTCHR");
    longReel->SetComment("* FULL REEL NAME: EIGHTCHR_AND_MORE");
    EdlWriteResult result{};
    EXPECT_EQ(EdlWrite(clips.first(), EdlRate::Fps30, "T", 1, nullptr, 0, &result), EDL_UNWRITABLE);
    EXPECT_EQ(result.problem, EdlProblem::Comment);

    // Widths 0 and 8 are accepted elsewhere in these tests; 7 is not, nor is a line end outside
    // the enum. The chain still holds the comment refused above, so the bad option is reported
    // ahead of the bad clip.
    for (const EdlWriteOptions bad :
         {EdlWriteOptions{EdlLineEnd::Lf, 7}, EdlWriteOptions{static_cast<EdlLineEnd>(2), 0}}) {
        EXPECT_EQ(EdlWrite(clips.first(), EdlRate::Fps30, "T", 1, nullptr, 0, &result, &bad),
                  EDL_BAD_OPTION);
    }
}

// A list with more than one full reel note for an event: the first that
// extends the reel is the reel, the others are kept. Written with the reel
// whole, a kept note that extends it would be read as the reel, so the
// writer cuts the column to 8 and gives its own note first, with either
// reel width; both round-trip promises hold.
TEST_F(EdlWriterTest, FullReelNotesBeyondTheFirstWriteBackAsNotes) {
    // In event 1 the column HARBOURC is extended first by HARBOURCAM2, so the two later notes stay
    // in the comment. In event 2 the column is already long, yet the note HARBOURCAM2_C extends it
    // and becomes the reel, leaving no comment.
    const std::string list = std::string(kHeader) +
                             "001  HARBOURC V     C        01:00:00:00 01:00:01:00 01:00:00:00 "
                             "01:00:01:00\n"
                             "* FULL REEL NAME: HARBOURCAM2\n"
                             "* FULL REEL NAME: HARBOURCAM2_B\n"
                             "* FULL REEL NAME: ELSEWHERE\n"
                             "002  HARBOURCAM2 V     C        01:00:00:00 01:00:01:00 01:00:01:00 "
                             "01:00:02:00\n"
                             "* FULL REEL NAME: HARBOURCAM2_C\n";
    ReadOutcome read;
    edltest::Read(list, EdlRate::Fps30, &read);
    ASSERT_EQ(read.status, EDL_OK);
    EXPECT_STREQ(read.at(0)->pszReel, "HARBOURCAM2");
    EXPECT_STREQ(read.at(0)->pszComment,
                 "* FULL REEL NAME: HARBOURCAM2_B\n* FULL REEL NAME: ELSEWHERE");
    EXPECT_STREQ(read.at(1)->pszReel, "HARBOURCAM2_C");
    EXPECT_EQ(read.at(1)->pszComment, nullptr);
    // Expected with both widths, because the kept note HARBOURCAM2_B extends the reel HARBOURCAM2
    // and forces the cut. The last event has no kept note, so only there does the reel width
    // change the text.
    const std::string cutEvent =
        "001  HARBOURC V     C        01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00\n"
        "* FULL REEL NAME: HARBOURCAM2\n"
        "* FULL REEL NAME: HARBOURCAM2_B\n"
        "* FULL REEL NAME: ELSEWHERE\n";
    const std::string wholeLast =
        "002  HARBOURCAM2_C V     C        01:00:00:00 01:00:01:00 01:00:01:00 01:00:02:00\n";
    const std::string cutLast =
        "002  HARBOURC V     C        01:00:00:00 01:00:01:00 01:00:01:00 01:00:02:00\n"
        "* FULL REEL NAME: HARBOURCAM2_C\n";
    const EdlWriteOptions whole{EdlLineEnd::Lf, 0};
    const EdlWriteOptions cut{EdlLineEnd::Lf, 8};
    for (const auto& [options, expected] : {std::pair{&whole, kHeader + cutEvent + wholeLast},
                                            std::pair{&cut, kHeader + cutEvent + cutLast}}) {
        SCOPED_TRACE(options->reelWidth);
        std::int32_t status = 0;
        const std::string written =
            edltest::Write(read.result.first, EdlRate::Fps30, "T", &status, options);
        ASSERT_EQ(status, EDL_OK);
        EXPECT_EQ(written, expected);
        ReadOutcome again;
        edltest::Read(written, EdlRate::Fps30, &again);
        ASSERT_EQ(again.status, EDL_OK);
        EXPECT_EQ(edltest::States(again.result.first), edltest::States(read.result.first));
        EXPECT_EQ(edltest::Write(again.result.first, EdlRate::Fps30, "T", &status, options),
                  written);
    }
}

TEST_F(EdlWriterTest, ChainThatLoopsIsRefusedAtTheFirstRepeatedClip) {
    Clips clips;
    clips.Add(NewClip(0, 30, 0, "A"));
    CClip* b = clips.Add(NewClip(30, 30, 0, "B"));
    CClip* c = clips.Add(NewClip(60, 30, 0, "C"));
    // The chain now runs A, B, C, B and so on. The clip reported is B, where the walk meets a clip
    // for the second time, not C, which holds the link back.
    c->pNext = b;
    EdlWriteResult result{};
    EXPECT_EQ(EdlWrite(clips.first(), EdlRate::Fps30, "T", 1, nullptr, 0, &result), EDL_UNWRITABLE);
    EXPECT_EQ(result.problem, EdlProblem::ChainLoop);
    EXPECT_EQ(result.failedClip, b);
    EdlRate counting = EdlRate::Fps30;
    CClip outside;
    // The search for a clip outside the chain has to end as well, although following pNext never
    // reaches a null here.
    EXPECT_EQ(EdlClipRate(clips.first(), &outside, EdlRate::Fps30, &counting), EDL_NOT_FOUND);
    // Opens the loop again before Clips deletes the chain. The checks above are all EXPECT, so
    // this line is reached even when one of them fails.
    c->pNext = nullptr;
}

TEST_F(EdlWriterTest, CarriageReturnsAreRefusedWhereTheyWouldEndALine) {
    Clips clips;
    CClip* clip = clips.Add(NewClip(0, 30, 0, "A"));
    EdlWriteResult result{};
    EXPECT_EQ(EdlWrite(clips.first(), EdlRate::Fps30, "T\rU", 3, nullptr, 0, &result),
              EDL_UNWRITABLE);
    EXPECT_EQ(result.problem, EdlProblem::Title);
    const struct {
        void (*spoil)(CClip& clip);
        EdlProblem problem;
    } cases[] = {
        {[](CClip& c) { c.SetName("two\rlines"); }, EdlProblem::Name},
        {[](CClip& c) { c.SetReel("A\rB"); }, EdlProblem::Reel},
        {[](CClip& c) { c.SetComment("* a\rb"); }, EdlProblem::Comment},
    };
    for (const auto& k : cases) {
        // Spoiling a separate clip and copying its three texts over resets the other two each
        // time, so a fault from one case can't be reported in the next. A missing reel falls back
        // to "A", which is valid.
        CClip fresh;
        k.spoil(fresh);
        clip->SetName(fresh.pszName);
        clip->SetReel(fresh.pszReel != nullptr ? fresh.pszReel : "A");
        clip->SetComment(fresh.pszComment);
        EXPECT_EQ(EdlWrite(clips.first(), EdlRate::Fps30, "T", 1, nullptr, 0, &result),
                  EDL_UNWRITABLE);
        EXPECT_EQ(result.problem, k.problem);
    }
}

TEST_F(EdlWriterTest, EveryCodeHasAText) {
    // Status codes run downwards from 0, and EDL_BAD_OPTION is the lowest one tried. A code is
    // taken as known when its text differs from the fallback text.
    for (std::int32_t status = 0; status >= EDL_BAD_OPTION; --status) {
        const bool known = std::strcmp(EdlStatusText(status), "not a VantorelEdl status code") != 0;
        EXPECT_EQ(known, status != -2) << status << ": -2 is the one value not used";
    }
    EXPECT_STREQ(EdlStatusText(1), "not a VantorelEdl status code");
    // Whatever code in this range is asked for, the text is neither null nor empty, so a caller
    // can print it without checking.
    for (std::uint32_t code = 0; code <= 60; ++code) {
        const char* text = EdlProblemText(static_cast<EdlProblem>(code));
        ASSERT_NE(text, nullptr);
        EXPECT_NE(text[0], '\0');
    }
    EXPECT_STREQ(EdlProblemText(EdlProblem::ChainLoop),
                 "the chain comes back to a clip already written");
}

}  // namespace

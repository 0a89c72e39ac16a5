// SPDX-License-Identifier: Apache-2.0
// OtioWrite: the layout, what it refuses, and the round trips on every
// fixture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OtioTesting.h"

namespace {

using otiotest::Fixture;
using otiotest::Timeline;

class OtioWriterTest : public HostTest {};

// What a sink is given, kept; it stops the write with `stopWith` when
// handed piece number `stopAt` (1 the first; 0: never).
struct Taken {
    std::string text;
    std::size_t pieces = 0;
    std::size_t stopAt = 0;
    std::int32_t stopWith = 0;

    static std::int32_t Take(void* context, const char* bytes, std::uint64_t length) {
        auto* taken = static_cast<Taken*>(context);
        if (++taken->pieces == taken->stopAt) return taken->stopWith;
        taken->text.append(bytes, static_cast<std::size_t>(length));
        return 0;
    }
};

// Every fixture reads without error and gives, written and read again, the
// same clips; and what was written writes back byte for byte, to a buffer
// or to a sink.
TEST_F(OtioWriterTest, EveryFixtureKeepsBothRoundTrips) {
    ASSERT_GT(kOtioFixtureCount, 0u);
    for (std::size_t i = 0; i < kOtioFixtureCount; ++i) {
        SCOPED_TRACE(kOtioFixtures[i].name);
        Timeline first;
        otiotest::Read(std::string(kOtioFixtures[i].bytes, kOtioFixtures[i].length), &first);
        ASSERT_EQ(first.status, EDL_OK);
        std::int32_t status = 0;
        const std::string written =
            otiotest::Write(first.chain.first(), first.result.rate, first.name, &status);
        ASSERT_EQ(status, EDL_OK);
        Timeline second;
        otiotest::Read(written, &second);
        ASSERT_EQ(second.status, EDL_OK) << written;
        EXPECT_TRUE(second.diagnostics.empty()) << second.diagnostics[0].message;
        EXPECT_EQ(edltest::States(second.chain.first()), edltest::States(first.chain.first()));
        EXPECT_EQ(second.name, first.name);
        EXPECT_EQ(second.result.rate, first.result.rate);
        const std::string again =
            otiotest::Write(second.chain.first(), second.result.rate, second.name, &status);
        EXPECT_EQ(again, written);
        // Through a sink, the same text.
        Taken taken;
        OtioWriteResult result{};
        ASSERT_EQ(OtioWriteTo(first.chain.first(), first.result.rate, first.name.data(),
                              first.name.size(), Taken::Take, &taken, &result),
                  EDL_OK);
        EXPECT_EQ(taken.text, written);
        EXPECT_EQ(result.length, written.size());
    }
}

// The layout, pinned by one timeline as the writer gives it.
TEST_F(OtioWriterTest, HarbourIsWrittenAsPinned) {
    Timeline t;
    otiotest::Read(Fixture("harbour.otio"), &t);
    ASSERT_EQ(t.status, EDL_OK);
    std::int32_t status = 0;
    EXPECT_EQ(otiotest::Write(t.chain.first(), t.result.rate, t.name, &status),
              Fixture("harbour.written.otio"));
}

// A chain made by a host: a plain comment travels in metadata, channel
// bits give audio tracks (an empty one where a bit in the middle is unset),
// and a hole gives a gap.
TEST_F(OtioWriterTest, HostChainsGiveAudioTracksGapsAndTheirComments) {
    CClip a;
    a.InDur(100, 10);
    a.dwClipIn = 5;
    a.dwClipOut = 15;
    a.dwVidChan = 1;
    a.dwAudChan = 0x5;  // tracks 1 and 3
    ASSERT_EQ(a.SetReel("TAPE1"), 0u);
    ASSERT_EQ(a.SetComment("* FROM CLIP: a.mov\nAUD 3"), 0u);
    CClip b;
    b.InDur(120, 10);
    b.dwClipIn = 0;
    b.dwClipOut = 10;
    b.dwVidChan = 1;
    ASSERT_EQ(b.SetReel("TAPE2"), 0u);
    a.pNext = &b;
    b.pPrev = &a;
    std::int32_t status = 0;
    const std::string written = otiotest::Write(&a, EdlRate::Fps25, "host", &status);
    ASSERT_EQ(status, EDL_OK);
    EXPECT_NE(written.find("\"name\": \"A3\""), std::string::npos);
    EXPECT_NE(written.find("\"Gap.1\""), std::string::npos);
    Timeline t;
    otiotest::Read(written, &t);
    ASSERT_EQ(t.status, EDL_OK);
    EXPECT_TRUE(t.diagnostics.empty());
    ASSERT_EQ(t.result.clipCount, 2u);
    EXPECT_EQ(t.at(0)->dwAudChan, 0x5u);
    EXPECT_STREQ(t.at(0)->pszComment, "* FROM CLIP: a.mov\nAUD 3");
    EXPECT_EQ(t.at(1)->dwIn, 120u);
    EXPECT_EQ(t.at(1)->dwAudChan, 0u);

    // A clip name of a host's that is not UTF-8 makes the chain
    // Windows-1252: the file is UTF-8, and gives the bytes back (taken
    // into the page before the field cuts them to eight).
    ASSERT_EQ(b.SetClipName("\xC9T\xC9"), 0u);
    const std::string page = otiotest::Write(&a, EdlRate::Fps25, "host", &status);
    ASSERT_EQ(status, EDL_OK);
    EXPECT_NE(page.find("\"clip_name\": \"\xC3\x89T\xC3\x89     \""), std::string::npos);
    Timeline back;
    otiotest::Read(page, &back);
    ASSERT_EQ(back.status, EDL_OK);
    EXPECT_TRUE(back.diagnostics.empty());
    EXPECT_STREQ(back.at(1)->pszClipName, "\xC9T\xC9     ");  // the field's eight bytes
}

TEST_F(OtioWriterTest, MeasuringCuttingAndArguments) {
    Timeline t;
    otiotest::Read(Fixture("harbour.otio"), &t);
    OtioWriteResult result{};
    ASSERT_EQ(OtioWrite(t.chain.first(), t.result.rate, "x", 1, nullptr, 0, &result), EDL_OK);
    const std::uint64_t length = result.length;
    std::vector<char> buffer(length + 1, '#');
    EXPECT_EQ(OtioWrite(t.chain.first(), t.result.rate, "x", 1, buffer.data(), 10, &result),
              EDL_TOO_SMALL);
    EXPECT_EQ(result.length, length);
    EXPECT_EQ(buffer[10], '#');  // nothing past the size given
    EXPECT_EQ(OtioWrite(t.chain.first(), t.result.rate, "x", 1, buffer.data(), length, &result),
              EDL_OK);
    EXPECT_EQ(buffer[length], '#');  // no room for a NUL: none written
    EXPECT_EQ(OtioWrite(nullptr, EdlRate::Fps24, nullptr, 0, nullptr, 0, nullptr), EDL_NULL);
    EXPECT_EQ(OtioWrite(nullptr, EdlRate::Fps24, nullptr, 1, nullptr, 0, &result), EDL_NULL);
    EXPECT_EQ(OtioWrite(nullptr, EdlRate::Fps24, nullptr, 0, nullptr, 5, &result), EDL_NULL);
    EXPECT_EQ(OtioWrite(nullptr, static_cast<EdlRate>(10), nullptr, 0, nullptr, 0, &result),
              EDL_BAD_RATE);
}

TEST_F(OtioWriterTest, ChainsThatCannotBeWrittenAreRefused) {
    CClip a;
    a.InDur(100, 10);
    a.dwAudChan = 0x2;
    CClip b;
    b.InDur(105, 10);
    b.dwAudChan = 0x3;  // over a on audio track 2, which holds one clip at a time
    a.pNext = &b;
    b.pPrev = &a;
    OtioWriteResult result{};
    EXPECT_EQ(OtioWrite(&a, EdlRate::Fps24, nullptr, 0, nullptr, 0, &result), EDL_UNWRITABLE);
    EXPECT_EQ(result.failedClip, &b);
    EXPECT_EQ(result.problem, OtioProblem::RecordOrder);

    b.InDur(110, 10);
    b.pNext = &a;  // a loop
    EXPECT_EQ(OtioWrite(&a, EdlRate::Fps24, nullptr, 0, nullptr, 0, &result), EDL_UNWRITABLE);
    EXPECT_EQ(result.problem, OtioProblem::ChainLoop);
    std::uint64_t taken = 7;
    EXPECT_EQ(OtioWindows1252Bytes(&a, nullptr, 0, &taken), EDL_UNWRITABLE);
    EXPECT_EQ(taken, 0u);
    b.pNext = &b;  // a loop of one
    EXPECT_EQ(OtioWindows1252Bytes(&a, nullptr, 0, &taken), EDL_UNWRITABLE);
    b.pNext = nullptr;
    // UTF-8 throughout: none taken as Windows-1252.
    ASSERT_EQ(b.SetName("caf\xC3\xA9"), 0u);
    EXPECT_EQ(OtioWindows1252Bytes(&a, "\xC3\xA9", 2, &taken), EDL_OK);
    EXPECT_EQ(taken, 0u);
    EXPECT_EQ(OtioWindows1252Bytes(&a, nullptr, 1, &taken), EDL_NULL);
    EXPECT_EQ(OtioWindows1252Bytes(&a, nullptr, 0, nullptr), EDL_NULL);

    ASSERT_EQ(b.SetComment("* a note\n* OTIO: {\"otio\":{broken"), 0u);
    EXPECT_EQ(OtioWrite(&a, EdlRate::Fps24, nullptr, 0, nullptr, 0, &result), EDL_UNWRITABLE);
    EXPECT_EQ(result.failedClip, &b);
    EXPECT_EQ(result.problem, OtioProblem::KeptJson);
    ASSERT_EQ(b.SetComment(nullptr), 0u);
}

// Clips that overlap in record time: a key over its background goes on a
// second video track, a clip of audio alone on its audio track (not the
// video one), each marked with its place; the chain comes back in its
// order, and the text byte for byte. The clips' dwClipOut is not in + length
// (as after an M2 speed): their audio copies still find them.
TEST_F(OtioWriterTest, OverlappingClipsGoOnTracksOfTheirOwn) {
    CClip clips[4];
    const char* const reels[] = {"BG", "TITLE", "MUSIC", "NEXT"};
    const std::uint32_t ins[] = {100, 100, 90, 110};
    for (int i = 0; i < 4; ++i) {
        clips[i].InDur(ins[i], 10);
        clips[i].dwVidChan = i == 2 ? 0 : 1;
        clips[i].dwAudChan = i == 2 ? 0x2 : i == 1 ? 0 : 0x1;
        ASSERT_EQ(clips[i].SetReel(reels[i]), 0u);
        if (i > 0) {
            clips[i - 1].pNext = &clips[i];
            clips[i].pPrev = &clips[i - 1];
        }
    }
    char key[] = "Key";
    clips[1].SetEffect(EDL_KEY_KIND, key, 0);
    std::int32_t status = 0;
    const std::string written = otiotest::Write(&clips[0], EdlRate::Fps25, "keys", &status);
    ASSERT_EQ(status, EDL_OK);
    const std::size_t v2 = written.find("\"name\": \"V2\"");
    const std::size_t a1 = written.find("\"name\": \"A1\"");
    const std::size_t a2 = written.find("\"name\": \"A2\"");
    ASSERT_NE(v2, std::string::npos);
    ASSERT_NE(a2, std::string::npos);
    const std::string video = written.substr(0, a1);
    EXPECT_EQ(video.find("\"MUSIC\""), std::string::npos);        // audio alone: not on V
    EXPECT_NE(written.find("\"TITLE\"", v2), std::string::npos);  // the key: on V2
    EXPECT_NE(written.find("\"MUSIC\"", a2), std::string::npos);
    EXPECT_NE(written.find("\"place\": 3"), std::string::npos);
    Timeline t;
    otiotest::Read(written, &t);
    ASSERT_EQ(t.status, EDL_OK);
    EXPECT_TRUE(t.diagnostics.empty());
    EXPECT_EQ(edltest::States(t.chain.first()), edltest::States(&clips[0]));
    EXPECT_EQ(otiotest::Write(t.chain.first(), t.result.rate, t.name, &status), written);

    // Two clips alike but for their audio: the copy names the one it is of.
    ASSERT_EQ(clips[1].SetReel("BG"), 0u);
    clips[0].dwAudChan = 0;
    clips[1].dwAudChan = 0x1;
    const std::string alike = otiotest::Write(&clips[0], EdlRate::Fps25, "keys", &status);
    ASSERT_EQ(status, EDL_OK);
    EXPECT_NE(alike.find("\"copy_of\": 1"), std::string::npos);
    Timeline u;
    otiotest::Read(alike, &u);
    ASSERT_EQ(u.status, EDL_OK);
    EXPECT_EQ(edltest::States(u.chain.first()), edltest::States(&clips[0]));
}

// A key, of any length, and an effect of a name of its own travel in the
// transition's metadata.
TEST_F(OtioWriterTest, KeysAndEffectNamesComeBack) {
    CClip a;
    a.InDur(100, 10);
    CClip b;
    b.InDur(110, 10);
    char key[] = "Key Out";
    b.SetEffect(EDL_KEY_OUT_KIND, key, 0);

    CClip c;
    c.InDur(120, 10);
    char wipe[] = "my wipe";
    c.SetEffect(7, wipe, 5);
    // Effects of no length, with a name or kind of their own (found by the
    // fuzzer: written without their transition, they came back unnamed).
    CClip d;
    d.InDur(130, 10);
    char named[] = "a dissolve of no length";
    d.SetEffect(0, named, 0);
    CClip e;
    e.InDur(140, 10);
    char k[] = "K";
    e.SetEffect(10, k, 0);
    // Reels, as a clip without one reads back with AX, an unknown source's.
    for (CClip* clip : {&a, &b, &c, &d, &e}) ASSERT_EQ(clip->SetReel("R1"), 0u);
    a.pNext = &b;
    b.pPrev = &a;
    b.pNext = &c;
    c.pPrev = &b;
    c.pNext = &d;
    d.pPrev = &c;
    d.pNext = &e;
    e.pPrev = &d;
    std::int32_t status = 0;
    const std::string written = otiotest::Write(&a, EdlRate::Fps24, "", &status);
    ASSERT_EQ(status, EDL_OK);
    EXPECT_NE(written.find("\"Custom_Transition\""), std::string::npos);
    Timeline t;
    otiotest::Read(written, &t);
    ASSERT_EQ(t.status, EDL_OK);
    EXPECT_EQ(edltest::States(t.chain.first()), edltest::States(&a));
}

// Host clips enough for a text of several pieces, one after another.
std::vector<CClip> ManyClips(std::size_t count) {
    std::vector<CClip> clips(count);
    for (std::size_t i = 0; i < count; ++i) {
        clips[i].InDur(static_cast<std::uint32_t>(100 + 10 * i), 10);
        clips[i].dwClipOut = 10;
        clips[i].dwVidChan = 1;
        clips[i].dwAudChan = 0x3;
        if (i > 0) {
            clips[i].pPrev = &clips[i - 1];
            clips[i - 1].pNext = &clips[i];
        }
    }
    return clips;
}

void Unlink(std::vector<CClip>* clips) {
    for (CClip& clip : *clips) clip.pNext = clip.pPrev = nullptr;
}

// Written through a sink, a long text is OtioWrite's byte for byte, in
// pieces of 64 KiB; a sink's stop is returned and ends the write; the
// refusals and arguments are OtioWrite's.
TEST_F(OtioWriterTest, WritingToASinkGivesTheSameTextAndStopsWhenTold) {
    std::vector<CClip> clips = ManyClips(400);
    std::int32_t status = 0;
    const std::string whole = otiotest::Write(clips.data(), EdlRate::Fps25, "many", &status);
    ASSERT_GT(whole.size(), 3u * 65536);
    Taken taken;
    OtioWriteResult result{};
    ASSERT_EQ(OtioWriteTo(clips.data(), EdlRate::Fps25, "many", 4, Taken::Take, &taken, &result),
              EDL_OK);
    EXPECT_EQ(taken.text, whole);
    EXPECT_EQ(taken.pieces, (whole.size() + 65535) / 65536);

    Taken stopping;
    stopping.stopAt = 3;
    stopping.stopWith = 7;
    EXPECT_EQ(OtioWriteTo(clips.data(), EdlRate::Fps25, "many", 4, Taken::Take, &stopping, &result),
              7);
    EXPECT_EQ(stopping.pieces, 3u);  // none after the stop
    EXPECT_EQ(result.length, 2u * 65536);
    EXPECT_EQ(stopping.text, whole.substr(0, 2 * 65536));

    // A kept line that does not parse, far into the chain: refused once the
    // sink has had the text's start.
    ASSERT_EQ(clips[300].SetComment("* OTIO: {broken"), 0u);
    Taken refused;
    EXPECT_EQ(OtioWriteTo(clips.data(), EdlRate::Fps25, nullptr, 0, Taken::Take, &refused, &result),
              EDL_UNWRITABLE);
    EXPECT_EQ(result.failedClip, &clips[300]);
    EXPECT_EQ(result.problem, OtioProblem::KeptJson);
    EXPECT_GT(refused.pieces, 0u);
    Unlink(&clips);

    EXPECT_EQ(OtioWriteTo(nullptr, EdlRate::Fps24, nullptr, 0, Taken::Take, &taken, nullptr),
              EDL_NULL);
    EXPECT_EQ(OtioWriteTo(nullptr, EdlRate::Fps24, nullptr, 0, nullptr, nullptr, &result),
              EDL_NULL);
    EXPECT_EQ(OtioWriteTo(nullptr, EdlRate::Fps24, nullptr, 1, Taken::Take, &taken, &result),
              EDL_NULL);
    EXPECT_EQ(
        OtioWriteTo(nullptr, static_cast<EdlRate>(10), nullptr, 0, Taken::Take, &taken, &result),
        EDL_BAD_RATE);
}

// A refused block anywhere in a write, to a buffer or to a sink, gives
// EDL_NO_MEMORY and leaves no block.
TEST_F(OtioWriterTest, EveryRefusedBlockLeavesNothing) {
    Timeline t;
    otiotest::Read(Fixture("kept-data.otio"), &t);
    ASSERT_EQ(t.status, EDL_OK);
    for (const bool toSink : {false, true}) {
        for (std::size_t n = 1;; ++n) {
            SCOPED_TRACE(n);
            const std::size_t live = TestHostLiveBlockCount();
            TestHostRefuseAllocation(n);
            OtioWriteResult result{};
            Taken taken;
            const std::int32_t status =
                toSink ? OtioWriteTo(t.chain.first(), t.result.rate, nullptr, 0, Taken::Take,
                                     &taken, &result)
                       : OtioWrite(t.chain.first(), t.result.rate, nullptr, 0, nullptr, 0, &result);
            TestHostRefuseAllocation(0);
            EXPECT_EQ(TestHostLiveBlockCount(), live);
            if (status == EDL_OK) break;
            EXPECT_EQ(status, EDL_NO_MEMORY);
        }
    }
}

}  // namespace

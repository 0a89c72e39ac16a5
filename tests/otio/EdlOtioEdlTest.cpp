// SPDX-License-Identifier: Apache-2.0
// A list read from CMX 3600, written as .otio, read back and written as CMX
// 3600 is the list the EDL writer writes directly: every event, reel,
// channel set, transition, speed, name and note the same; lists whose
// events overlap in record time (keys, audio events beside video ones)
// too. And the .otio text reads and writes back byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "ExampleListExpectations.h"
#include "ExampleLists.h"
#include "OtioTesting.h"

namespace {

class EdlOtioEdlTest : public HostTest {};

TEST_F(EdlOtioEdlTest, EveryListComesBackAsTheEdlWriterWritesIt) {
    for (std::size_t i = 0; i < kExampleListCount; ++i) {
        const ExampleList& list = kExampleLists[i];
        SCOPED_TRACE(list.name);
        const ExampleExpectation* e = FindExampleExpectation(list.name);
        ASSERT_NE(e, nullptr);
        if (e->status != EDL_OK) continue;
        edltest::ReadOutcome edl;
        const std::string text(list.bytes, list.length);
        edltest::Read(text, e->rate, &edl);
        ASSERT_EQ(edl.status, EDL_OK);
        const std::string title = edltest::Title(text, edl.result);
        std::int32_t status = 0;
        const std::string direct =
            edltest::Write(edl.chain.first(), edl.result.rate, title, &status);
        ASSERT_EQ(status, EDL_OK);

        const std::string otio =
            otiotest::Write(edl.chain.first(), edl.result.rate, title, &status);
        ASSERT_EQ(status, EDL_OK);
        otiotest::Timeline timeline;
        otiotest::Read(otio, &timeline);
        ASSERT_EQ(timeline.status, EDL_OK);
        EXPECT_TRUE(timeline.diagnostics.empty()) << timeline.diagnostics[0].message;
        EXPECT_EQ(timeline.result.rate, edl.result.rate);
        EXPECT_EQ(timeline.name, title);
        EXPECT_EQ(edltest::States(timeline.chain.first()), edltest::States(edl.chain.first()));
        EXPECT_EQ(
            edltest::Write(timeline.chain.first(), timeline.result.rate, timeline.name, &status),
            direct);
        EXPECT_EQ(
            otiotest::Write(timeline.chain.first(), timeline.result.rate, timeline.name, &status),
            otio);
    }
}

// A list in Windows-1252 (bytes that are not UTF-8) goes to a .otio of
// UTF-8, which says its code page, and comes back byte for byte; a
// character of the .otio that the page has not stays UTF-8, said once.
TEST_F(EdlOtioEdlTest, AListInWindows1252ComesBackByteForByte) {
    const std::string text =
        "TITLE: CAF\xC9\n\n"
        "001  R\xC9"
        "EL     V     C        01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00\n"
        "* FROM CLIP NAME: caf\xE9 \x80 \x81\n"
        "* une note \x93"
        "cit\xE9"
        "e\x94\n";
    edltest::ReadOutcome edl;
    edltest::Read(text, EdlRate::Fps24, &edl);
    ASSERT_EQ(edl.status, EDL_OK);
    const std::string title = edltest::Title(text, edl.result);
    std::int32_t status = 0;
    const std::string direct = edltest::Write(edl.chain.first(), edl.result.rate, title, &status);
    const std::string otio = otiotest::Write(edl.chain.first(), edl.result.rate, title, &status);
    ASSERT_EQ(status, EDL_OK);
    for (const char* part : {"\"encoding\": \"windows-1252\"", "\"name\": \"CAF\xC3\x89\"",
                             "caf\xC3\xA9 \xE2\x82\xAC \xC2\x81",
                             "\"reel\": \"R\xC3\x89"
                             "EL\"",
                             "\xE2\x80\x9C"
                             "cit\xC3\xA9"
                             "e\xE2\x80\x9D"}) {
        EXPECT_NE(otio.find(part), std::string::npos) << part;
    }
    // The title's byte, the reel's and its clip name's, the name's three
    // and the note's three.
    std::uint64_t taken = 0;
    EXPECT_EQ(OtioWindows1252Bytes(edl.chain.first(), title.data(), title.size(), &taken), EDL_OK);
    EXPECT_EQ(taken, 9u);
    otiotest::Timeline timeline;
    otiotest::Read(otio, &timeline);
    ASSERT_EQ(timeline.status, EDL_OK);
    EXPECT_TRUE(timeline.diagnostics.empty());
    EXPECT_EQ(timeline.name, title);
    EXPECT_EQ(OtioWindows1252Bytes(timeline.chain.first(), "CAFE", 4, &taken), EDL_OK);
    EXPECT_EQ(taken, 9u - 1u);  // UTF-8 all but the chain's texts
    EXPECT_EQ(edltest::States(timeline.chain.first()), edltest::States(edl.chain.first()));
    EXPECT_EQ(edltest::Write(timeline.chain.first(), timeline.result.rate, timeline.name, &status),
              direct);

    std::string checked = otio;
    checked.replace(checked.find("caf\xC3\xA9"), 5, "caf\xE2\x9C\x93");
    otiotest::Timeline kept;
    otiotest::Read(checked, &kept);
    ASSERT_EQ(kept.status, EDL_OK);
    ASSERT_EQ(kept.diagnostics.size(), 1u);
    EXPECT_EQ(kept.diagnostics[0].problem, OtioProblem::NotWindows1252);
    EXPECT_EQ(std::string(kept.at(0)->pszName).find("caf\xE2\x9C\x93"), 0u);
}

// M2 speeds go out as the effects OTIO tools read, the speed over the rate
// (a freeze frame as FreezeFrame.1), and come back as the notes alone.
TEST_F(EdlOtioEdlTest, SpeedsAreWrittenAsEffects) {
    std::string text;
    for (std::size_t i = 0; i < kExampleListCount; ++i) {
        if (std::string(kExampleLists[i].name) == "motion.edl") {
            text.assign(kExampleLists[i].bytes, kExampleLists[i].length);
        }
    }
    edltest::ReadOutcome edl;
    edltest::Read(text, EdlRate::Fps30, &edl);
    ASSERT_EQ(edl.status, EDL_OK);
    std::int32_t status = 0;
    const std::string otio = otiotest::Write(edl.chain.first(), edl.result.rate, "m", &status);
    ASSERT_EQ(status, EDL_OK);
    for (const char* part :
         {"\"LinearTimeWarp.1\"", "\"FreezeFrame.1\"", "\"time_scalar\": 0.4166666666666667",
          "\"time_scalar\": -1.0", "\"time_scalar\": 2.0", "\"time_scalar\": 0.0"}) {
        EXPECT_NE(otio.find(part), std::string::npos) << part;
    }
    otiotest::Timeline timeline;
    otiotest::Read(otio, &timeline);
    ASSERT_EQ(timeline.status, EDL_OK);
    const double scalars[] = {12.5 / 30, 0.0, -1.0, 2.0};
    for (std::size_t i = 0; i < 4; ++i) {
        double scalar = 99.0;
        EXPECT_EQ(OtioSpeed(timeline.at(i), timeline.result.rate, &scalar), EDL_OK);
        EXPECT_EQ(scalar, scalars[i]);
        EXPECT_EQ(OtioSpeed(timeline.at(i), &scalar), EDL_NOT_FOUND);  // none kept
        EXPECT_STREQ(timeline.at(i)->pszComment, edltest::At(edl.chain, i)->pszComment);
    }
    double scalar = 99.0;
    EXPECT_EQ(OtioSpeed(timeline.at(0), static_cast<EdlRate>(99), &scalar), EDL_BAD_RATE);

    // A speed another tool changed is no longer the note's: it is kept, and
    // wins.
    std::string edited = otio;
    const std::size_t at = edited.find("\"time_scalar\": 2.0");
    ASSERT_NE(at, std::string::npos);
    edited.replace(at, 19, "\"time_scalar\": 3.0");
    otiotest::Timeline changed;
    otiotest::Read(edited, &changed);
    ASSERT_EQ(changed.status, EDL_OK);
    EXPECT_EQ(OtioSpeed(changed.at(3), changed.result.rate, &scalar), EDL_OK);
    EXPECT_EQ(scalar, 3.0);
    EXPECT_NE(std::string(changed.at(3)->pszComment).find("\"LinearTimeWarp.1\""),
              std::string::npos);
    EXPECT_STREQ(changed.at(2)->pszComment, edltest::At(edl.chain, 2)->pszComment);
}

// Lists whose shapes the .otio form must not lose, each back clean, the
// same chain and the same list.
TEST_F(EdlOtioEdlTest, EdgeShapesComeBack) {
    const struct {
        const char* what;
        const char* text;
        EdlRate rate;
    } lists[] = {
        // source_ranges that end past the ceiling (a slow clip near it, a
        // source out before the in, with copies on audio tracks, on three
        // tracks of audio alone and on two): the out is given.
        {"past the ceiling",
         "TITLE: LATE\n\n"
         "001  REEL07   V     C        40:00:00:00 41:00:00:00 01:00:00:00 11:00:00:00\n"
         "M2   REEL07       006.0    40:00:00:00\n"
         "002  REEL08   AA/V  C        45:00:00:00 00:00:02:00 11:00:00:00 16:00:00:00\n"
         "003  REEL09   A2    C        45:00:00:00 00:00:02:00 16:00:00:00 21:00:00:00\n"
         "AUD  3    4\n"
         "004  REEL10   AA    C        45:00:00:00 00:00:02:00 21:00:00:00 31:00:00:00\n",
         EdlRate::Fps60},
        // A dissolve from black right after a clip of no time: the black
        // line is written, for the reader takes a clip of no time before a
        // transition as its outgoing side.
        {"black after a clip of no time",
         "TITLE: NOON\n\n"
         "001  NOON     V     C        00:00:10:00 00:00:10:00 01:00:00:00 01:00:00:00\n"
         "002  BL       V     C        00:00:00:00 00:00:00:00 01:00:00:00 01:00:00:00\n"
         "002  DUSK     V     D    010 00:00:20:00 00:00:21:00 01:00:00:00 01:00:01:00\n",
         EdlRate::Fps25},
        // And from black right after a clip of some time, with a clip of
        // audio alone between them in the chain: the reader would play the
        // clip before on, so the black line is described.
        {"black after a clip, audio between",
         "TITLE: TIDE\n\n"
         "001  REEL1    V     C        01:00:06:00 01:00:08:00 01:00:00:00 01:00:02:00\n"
         "002  R1       A     C        00:00:04:00 00:00:06:00 01:00:00:00 01:00:02:00\n"
         "003  BL       V     C        00:00:00:00 00:00:00:00 01:00:02:00 01:00:02:00\n"
         "003  R3       V     D    010 00:00:20:00 00:00:21:00 01:00:02:00 01:00:03:00\n",
         EdlRate::Fps25},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.what);
        edltest::ReadOutcome edl;
        edltest::Read(list.text, list.rate, &edl);
        ASSERT_EQ(edl.status, EDL_OK);
        std::int32_t status = 0;
        const std::string direct = edltest::Write(edl.chain.first(), edl.result.rate, "T", &status);
        const std::string otio = otiotest::Write(edl.chain.first(), edl.result.rate, "T", &status);
        ASSERT_EQ(status, EDL_OK);
        otiotest::Timeline timeline;
        otiotest::Read(otio, &timeline);
        ASSERT_EQ(timeline.status, EDL_OK);
        EXPECT_TRUE(timeline.diagnostics.empty()) << timeline.diagnostics[0].message;
        EXPECT_EQ(edltest::States(timeline.chain.first()), edltest::States(edl.chain.first()));
        EXPECT_EQ(edltest::Write(timeline.chain.first(), timeline.result.rate, "T", &status),
                  direct);
    }
}

}  // namespace

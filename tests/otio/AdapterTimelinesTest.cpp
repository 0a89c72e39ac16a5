// SPDX-License-Identifier: Apache-2.0
// Timelines that the format's own CMX 3600 adapter made of lists (its
// edl2otio at 24 fps, kept as fixtures beside the lists they came from):
// each reads as the same cut the list reader gives, so that the list
// written of either is the same text; and the list written as .otio reads
// back as that cut too.
#include <gtest/gtest.h>

#include <string>

#include "OtioTesting.h"

namespace {

class AdapterTimelinesTest : public HostTest {};

struct AdapterCase {
    const char* fixture;  // the adapter's .otio of `list`
    const char* list;
};

// Speed, media, colour decisions, locators, notes and an unknown reel.
const char kNotes[] = R"(TITLE: ADAPTER NOTES
FCM: NON-DROP FRAME

001  A001     V     C        01:00:00:00 01:00:04:00 01:00:00:00 01:00:04:00
* FROM CLIP NAME: shot_a
* FROM CLIP: /media/a001.mov
*ASC_SOP (1.1 1.0 0.9) (0.01 0.0 -0.02) (1.0 1.0 1.0)
*ASC_SAT 0.9
* LOC: 01:00:01:00 green   FIX THIS
* LOC: 01:00:02:00 YELLOW  
* a plain note
002  B002     V     C        02:00:00:00 02:00:02:00 01:00:04:00 01:00:08:00
M2   B002          012.0                02:00:00:00
* FROM CLIP NAME: shot_b
003  AX       V     C        00:00:10:00 00:00:12:00 01:00:08:00 01:00:10:00
* FROM CLIP NAME: shot_c
)";

// A dissolve and a wipe in the two-line form, black, bars, an image
// sequence and a slow motion.
const char kDissolves[] = R"(TITLE: DISSOLVES
FCM: NON-DROP FRAME

001  A001     V     C        01:00:00:00 01:00:04:00 01:00:00:00 01:00:04:00
* FROM CLIP NAME: shot a
002  A001     V     C        01:00:04:00 01:00:04:00 01:00:04:00 01:00:04:00
002  B002     V     D    030 03:00:10:00 03:00:15:00 01:00:04:00 01:00:09:00
* FROM CLIP NAME: shot a
* TO CLIP NAME: shot b
003  B002     V     C        03:00:15:00 03:00:15:00 01:00:09:00 01:00:09:00
003  C003     V     W001 015 04:00:00:00 04:00:03:00 01:00:09:00 01:00:12:00
* FROM CLIP NAME: shot b
* TO CLIP NAME: shot c
004  BL       V     C        00:00:00:00 00:00:01:00 01:00:12:00 01:00:13:00
* FROM CLIP NAME: black
005  BARS     V     C        00:00:00:00 00:00:01:00 01:00:13:00 01:00:14:00
* FROM CLIP NAME: bars
006  D004     V     C        05:00:00:00 05:00:02:00 01:00:14:00 01:00:16:00
* FROM CLIP NAME: sequence
* FROM CLIP: /shots/sh010/sh010.[1001-1048].exr
007  E005     V     C        06:00:00:00 06:00:01:00 01:00:16:00 01:00:18:00
M2   E005          012.0                06:00:00:00
* FROM CLIP NAME: slow
)";

// The adapter's freeze frame: a note, and " FF" after the name.
const char kFreeze[] = R"(TITLE: FREEZE
FCM: NON-DROP FRAME

001  A001     V     C        01:00:00:00 01:00:00:01 01:00:00:00 01:00:02:00
* FROM CLIP NAME:  held FF
* * FREEZE FRAME
002  B002     V     C        02:00:00:00 02:00:02:00 01:00:02:00 01:00:04:00
* FROM CLIP NAME:  moving
)";

const AdapterCase kCases[] = {{"adapter-notes.otio", kNotes},
                              {"adapter-dissolves.otio", kDissolves},
                              {"adapter-freeze.otio", kFreeze}};

TEST_F(AdapterTimelinesTest, EachReadsAsTheListItCameFrom) {
    for (const AdapterCase& c : kCases) {
        SCOPED_TRACE(c.fixture);
        edltest::ReadOutcome list;
        edltest::Read(c.list, EdlRate::Fps24, &list);
        ASSERT_EQ(list.status, EDL_OK);
        std::int32_t status = 0;
        const std::string direct = edltest::Write(list.result.first, list.result.rate,
                                                  edltest::Title(c.list, list.result), &status);
        ASSERT_EQ(status, EDL_OK);

        otiotest::Timeline adapters;
        otiotest::Read(otiotest::Fixture(c.fixture), &adapters);
        ASSERT_EQ(adapters.status, EDL_OK);
        EXPECT_EQ(adapters.result.clipCount, list.result.clipCount);
        EXPECT_EQ(
            edltest::Write(adapters.chain.first(), adapters.result.rate, adapters.name, &status),
            direct);

        const std::string ours =
            otiotest::Write(list.result.first, list.result.rate, adapters.name, &status);
        ASSERT_EQ(status, EDL_OK);
        otiotest::Timeline back;
        otiotest::Read(ours, &back);
        ASSERT_EQ(back.status, EDL_OK);
        EXPECT_TRUE(back.diagnostics.empty());
        EXPECT_EQ(edltest::Write(back.chain.first(), back.result.rate, back.name, &status), direct);
    }
}

}  // namespace

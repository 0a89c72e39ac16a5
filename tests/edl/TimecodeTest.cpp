// Timecode: known labels at every rate, the drop-frame boundaries, every
// frame of 24 hours through format and parse, and each refusal.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "VantorelEdl.h"

namespace {

constexpr EdlRate kAllRates[] = {
    EdlRate::Fps23_976, EdlRate::Fps24, EdlRate::Fps25,    EdlRate::Fps29_97,   EdlRate::Fps29_97DF,
    EdlRate::Fps30,     EdlRate::Fps50, EdlRate::Fps59_94, EdlRate::Fps59_94DF, EdlRate::Fps60,
};

std::string Format(std::uint32_t frame, EdlRate rate) {
    char out[EDL_TIMECODE_SIZE];
    const std::int32_t status = EdlFormatTimecode(frame, rate, out, sizeof out);
    return status == EDL_OK ? std::string(out) : "status " + std::to_string(status);
}

std::int32_t Parse(const char* text, EdlRate rate, std::uint32_t* frame) {
    return EdlParseTimecode(text, std::strlen(text), rate, frame);
}

struct KnownPair {
    EdlRate rate;
    std::uint32_t frame;
    const char* label;
    const char* why;
};

const KnownPair kKnownPairs[] = {
    {EdlRate::Fps23_976, 0, "00:00:00:00", "frame 0"},
    {EdlRate::Fps23_976, 24, "00:00:01:00", "counted as 24"},
    {EdlRate::Fps23_976, 86400 * 24 - 24, "23:59:59:00", "23:59:59"},
    {EdlRate::Fps24, 1439, "00:00:59:23", "last frame of a minute"},
    {EdlRate::Fps24, 86400 * 24 - 24, "23:59:59:00", "23:59:59"},
    {EdlRate::Fps24, 8639999, "99:59:59:23", "the ceiling: two hour digits"},
    {EdlRate::Fps25, 90000, "01:00:00:00", "one hour"},
    {EdlRate::Fps25, 86400 * 25 - 25, "23:59:59:00", "23:59:59"},
    {EdlRate::Fps25, 8999999, "99:59:59:24", "the ceiling: two hour digits"},
    {EdlRate::Fps29_97, 1800, "00:01:00:00", "non-drop skips nothing"},
    {EdlRate::Fps29_97, 86400 * 30 - 30, "23:59:59:00", "23:59:59"},
    {EdlRate::Fps29_97DF, 1799, "00:00:59;29", "last frame of minute 0"},
    {EdlRate::Fps29_97DF, 1800, "00:01:00;02", "minute 1 starts at ;02"},
    {EdlRate::Fps29_97DF, 3597, "00:01:59;29", "last frame of minute 1"},
    {EdlRate::Fps29_97DF, 3598, "00:02:00;02", "minute 2 starts at ;02"},
    {EdlRate::Fps29_97DF, 17981, "00:09:59;29", "last frame before minute 10"},
    {EdlRate::Fps29_97DF, 17982, "00:10:00;00", "minute 10 keeps ;00"},
    {EdlRate::Fps29_97DF, 17984, "00:10:00;02", "and ;01"},
    {EdlRate::Fps29_97DF, 19782, "00:11:00;02", "minute 11 drops again"},
    {EdlRate::Fps29_97DF, 107892, "01:00:00;00", "one hour of drop frame"},
    {EdlRate::Fps29_97DF, 2589408 - 30, "23:59:59;00", "23:59:59"},
    {EdlRate::Fps29_97DF, 2589408, "24:00:00;00", "a day of drop frame"},
    {EdlRate::Fps29_97DF, TC_MAX_FRAME, "99:05:56;22", "the ceiling is TC_MAX_FRAME"},
    {EdlRate::Fps30, 108000, "01:00:00:00", "one hour"},
    {EdlRate::Fps30, 86400 * 30 - 30, "23:59:59:00", "23:59:59"},
    {EdlRate::Fps30, TC_MAX_FRAME, "99:00:00:00", "the ceiling, 99 hours"},
    {EdlRate::Fps50, 180000, "01:00:00:00", "one hour"},
    {EdlRate::Fps50, 86400 * 50 - 50, "23:59:59:00", "23:59:59"},
    {EdlRate::Fps50, TC_MAX_FRAME, "59:24:00:00", "the ceiling"},
    {EdlRate::Fps59_94, 3600, "00:01:00:00", "non-drop skips nothing"},
    {EdlRate::Fps59_94, 86400 * 60 - 60, "23:59:59:00", "23:59:59"},
    {EdlRate::Fps59_94DF, 3599, "00:00:59;59", "last frame of minute 0"},
    {EdlRate::Fps59_94DF, 3600, "00:01:00;04", "minute 1 starts at ;04"},
    {EdlRate::Fps59_94DF, 35964, "00:10:00;00", "minute 10 keeps ;00 to ;03"},
    {EdlRate::Fps59_94DF, 215784, "01:00:00;00", "one hour of drop frame"},
    {EdlRate::Fps59_94DF, 5178816 - 60, "23:59:59;00", "23:59:59"},
    {EdlRate::Fps59_94DF, 5178816, "24:00:00;00", "a day of drop frame"},
    {EdlRate::Fps60, 216000, "01:00:00:00", "one hour"},
    {EdlRate::Fps60, 86400 * 60 - 60, "23:59:59:00", "23:59:59"},
    {EdlRate::Fps60, TC_MAX_FRAME, "49:30:00:00", "the ceiling"},
};

TEST(TimecodeTest, KnownPairsFormatAndParse) {
    for (const KnownPair& pair : kKnownPairs) {
        SCOPED_TRACE(std::string(EdlRateName(pair.rate)) + ": " + pair.why);
        EXPECT_EQ(Format(pair.frame, pair.rate), pair.label);
        std::uint32_t frame = 0;
        EXPECT_EQ(Parse(pair.label, pair.rate, &frame), EDL_OK);
        EXPECT_EQ(frame, pair.frame);
    }
}

// Every frame of 24 hours at every rate formats and parses back to itself.
// One check per rate, not per frame, keeps it quick.
TEST(TimecodeTest, EveryFrameOfADaySurvivesFormatThenParse) {
    for (const EdlRate rate : kAllRates) {
        std::uint32_t frames = 0;
        ASSERT_EQ(Parse("24:00:00:00", rate, &frames), EDL_OK);
        std::uint32_t bad = 0;
        std::uint32_t firstBad = 0;
        char out[EDL_TIMECODE_SIZE];
        for (std::uint32_t f = 0; f <= frames; ++f) {
            std::uint32_t back = 0xFFFFFFFF;
            if (EdlFormatTimecode(f, rate, out, sizeof out) != EDL_OK ||
                EdlParseTimecode(out, 11, rate, &back) != EDL_OK || back != f) {
                if (bad++ == 0) firstBad = f;
            }
        }
        EXPECT_EQ(bad, 0u) << EdlRateName(rate) << ": first failing frame " << firstBad;
        EXPECT_EQ(Format(frames, rate).substr(0, 8), "24:00:00") << EdlRateName(rate);
    }
}

struct Refusal {
    EdlRate rate;
    const char* text;
    std::int32_t status;
    const char* why;
};

const Refusal kRefusals[] = {
    {EdlRate::Fps30, "01:00:00", EDL_TC_SYNTAX, "too short"},
    {EdlRate::Fps30, "01:00:00:000", EDL_TC_SYNTAX, "too long"},
    {EdlRate::Fps30, " 1:00:00:00", EDL_TC_SYNTAX, "a blank for a digit"},
    {EdlRate::Fps30, "01;00:00:00", EDL_TC_SYNTAX, "only the last separator may vary"},
    {EdlRate::Fps30, "01:00:00/00", EDL_TC_SYNTAX, "an unknown last separator"},
    {EdlRate::Fps30, "+1:00:00:00", EDL_TC_SYNTAX, "a sign"},
    {EdlRate::Fps30, "01:60:00:00", EDL_TC_FIELD, "minute 60"},
    {EdlRate::Fps30, "01:00:60:00", EDL_TC_FIELD, "second 60"},
    {EdlRate::Fps30, "01:00:00:30", EDL_TC_FIELD, "frame 30 at 30"},
    {EdlRate::Fps25, "01:00:00:25", EDL_TC_FIELD, "frame 25 at 25"},
    {EdlRate::Fps23_976, "01:00:00:24", EDL_TC_FIELD, "frame 24 at 23.976"},
    {EdlRate::Fps59_94DF, "01:00:00;60", EDL_TC_FIELD, "frame 60 at 59.94"},
    {EdlRate::Fps29_97DF, "00:01:00;00", EDL_TC_DROP_LABEL, ";00 of minute 1"},
    {EdlRate::Fps29_97DF, "00:01:00:01", EDL_TC_DROP_LABEL, "the separator does not matter"},
    {EdlRate::Fps59_94DF, "00:11:00;03", EDL_TC_DROP_LABEL, ";03 at 59.94"},
    {EdlRate::Fps29_97DF, "00:01:60;00", EDL_TC_FIELD, "a field is checked before the label"},
    {EdlRate::Fps30, "99:00:00:01", EDL_TC_CEILING, "one past TC_MAX_FRAME"},
    {EdlRate::Fps60, "49:30:00:01", EDL_TC_CEILING, "one past TC_MAX_FRAME at 60"},
    {EdlRate::Fps29_97DF, "99:05:56;23", EDL_TC_CEILING, "one past TC_MAX_FRAME in drop frame"},
};

TEST(TimecodeTest, ParseRefusesEachKindWithItsStatus) {
    for (const Refusal& refusal : kRefusals) {
        SCOPED_TRACE(refusal.why);
        std::uint32_t frame = 77;
        EXPECT_EQ(Parse(refusal.text, refusal.rate, &frame), refusal.status);
        EXPECT_EQ(frame, 77u) << "unchanged on a refusal";
    }
}

TEST(TimecodeTest, ParseAcceptsEveryLastSeparatorAndReadsOnlyItsLength) {
    std::uint32_t frame = 0;
    for (const char* text : {"00:00:01:02", "00:00:01;02", "00:00:01.02", "00:00:01,02"}) {
        EXPECT_EQ(Parse(text, EdlRate::Fps25, &frame), EDL_OK) << text;
        EXPECT_EQ(frame, 27u);
    }
    // No NUL after the eleven bytes: the parser stops at the length.
    const char unterminated[11] = {'0', '0', ':', '0', '0', ':', '0', '2', ':', '0', '0'};
    EXPECT_EQ(EdlParseTimecode(unterminated, sizeof unterminated, EdlRate::Fps24, &frame), EDL_OK);
    EXPECT_EQ(frame, 48u);
    EXPECT_EQ(EdlParseTimecode(unterminated, 10, EdlRate::Fps24, &frame), EDL_TC_SYNTAX);
}

TEST(TimecodeTest, FormatAndParseRefuseBadArguments) {
    char out[EDL_TIMECODE_SIZE];
    std::memset(out, '#', sizeof out);
    EXPECT_EQ(EdlFormatTimecode(0, EdlRate::Fps30, nullptr, sizeof out), EDL_NULL);
    EXPECT_EQ(EdlFormatTimecode(0, EdlRate::Fps30, out, EDL_TIMECODE_SIZE - 1), EDL_TOO_SMALL);
    EXPECT_EQ(EdlFormatTimecode(0, static_cast<EdlRate>(10), out, sizeof out), EDL_BAD_RATE);
    EXPECT_EQ(EdlFormatTimecode(TC_MAX_FRAME + 1, EdlRate::Fps30, out, sizeof out), EDL_TC_CEILING);
    EXPECT_EQ(EdlFormatTimecode(8640000, EdlRate::Fps24, out, sizeof out), EDL_TC_CEILING)
        << "no three-digit hours";
    EXPECT_EQ(std::string(out, sizeof out), std::string(sizeof out, '#')) << "nothing written";

    std::uint32_t frame = 0;
    EXPECT_EQ(EdlParseTimecode(nullptr, 11, EdlRate::Fps30, &frame), EDL_NULL);
    EXPECT_EQ(EdlParseTimecode("00:00:00:00", 11, EdlRate::Fps30, nullptr), EDL_NULL);
    EXPECT_EQ(EdlParseTimecode("00:00:00:00", 11, static_cast<EdlRate>(99), &frame), EDL_BAD_RATE);
}

TEST(TimecodeTest, CeilingIsTheLastLabelThatParses) {
    for (const EdlRate rate : kAllRates) {
        SCOPED_TRACE(EdlRateName(rate));
        const std::uint32_t last = EdlLastTimecodeFrame(rate);
        EXPECT_TRUE(last == TC_MAX_FRAME || Format(last, rate).substr(0, 8) == "99:59:59");
        std::uint32_t frame = 0;
        ASSERT_EQ(Parse(Format(last, rate).c_str(), rate, &frame), EDL_OK);
        EXPECT_EQ(frame, last);
        EXPECT_EQ(Format(last + 1, rate), "status " + std::to_string(EDL_TC_CEILING))
            << "no label past the ceiling";
    }
    EXPECT_EQ(EdlLastTimecodeFrame(static_cast<EdlRate>(10)), 0u);
}

TEST(TimecodeTest, RateNamesReadBack) {
    for (const EdlRate rate : kAllRates) {
        EdlRate back = EdlRate::Fps60;
        EXPECT_EQ(EdlRateFromName(EdlRateName(rate), &back), EDL_OK);
        EXPECT_EQ(back, rate);
    }
    EdlRate rate = EdlRate::Fps24;
    EXPECT_EQ(EdlRateFromName("29.97DF", &rate), EDL_OK);
    EXPECT_EQ(rate, EdlRate::Fps29_97DF);
    EXPECT_EQ(EdlRateFromName("59.94DF", &rate), EDL_OK);
    EXPECT_EQ(rate, EdlRate::Fps59_94DF);
    EXPECT_EQ(EdlRateFromName("29.970", &rate), EDL_BAD_RATE);
    EXPECT_EQ(rate, EdlRate::Fps59_94DF);
    EXPECT_EQ(EdlRateFromName(nullptr, &rate), EDL_NULL);
    EXPECT_EQ(EdlRateFromName("24", nullptr), EDL_NULL);
    EXPECT_EQ(EdlRateName(static_cast<EdlRate>(10)), nullptr);
}

}  // namespace

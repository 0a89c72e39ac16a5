// SPDX-License-Identifier: Apache-2.0
// Timecode: known labels at every rate, the drop-frame boundaries, every
// frame of 24 hours through format and parse, every frame to the ceiling
// labelled as a counter labels it, and each refusal.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include "TimecodeTable.h"
#include "VantorelEdl.h"

namespace {

std::string Format(std::uint32_t frame, EdlRate rate) {
    char out[EDL_TIMECODE_SIZE];
    const std::int32_t status = EdlFormatTimecode(frame, rate, out, sizeof out);
    return status == EDL_OK ? std::string(out) : "status " + std::to_string(status);
}

std::int32_t Parse(const char* text, EdlRate rate, std::uint32_t* frame) {
    return EdlParseTimecode(text, std::strlen(text), rate, frame);
}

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

// Each rate's counting: labels per second and labels dropped per minute.
struct Counting {
    EdlRate rate;
    std::uint32_t nominal;
    std::uint32_t dropPerMinute;
};

constexpr Counting kCountings[] = {
    {EdlRate::Fps23_976, 24, 0}, {EdlRate::Fps24, 24, 0},      {EdlRate::Fps25, 25, 0},
    {EdlRate::Fps29_97, 30, 0},  {EdlRate::Fps29_97DF, 30, 2}, {EdlRate::Fps30, 30, 0},
    {EdlRate::Fps50, 50, 0},     {EdlRate::Fps59_94, 60, 0},   {EdlRate::Fps59_94DF, 60, 4},
    {EdlRate::Fps60, 60, 0},
};
static_assert(std::size(kCountings) == std::size(kAllRates), "a counting for every rate");

// Labels counted one frame at a time, as a deck counts them: frames up to
// the nominal rate, then seconds, minutes and hours; in drop frame, every
// minute but each tenth starts past its dropped labels. No division, so it
// shares no arithmetic with the formatter.
class LabelCounter {
public:
    explicit LabelCounter(const Counting& counting)
        : nominal_(counting.nominal), drop_(counting.dropPerMinute) {
        std::memcpy(label_, drop_ != 0 ? "00:00:00;00" : "00:00:00:00", sizeof label_);
    }

    const char* label() const { return label_; }

    void Next() {
        if (++frames_ == nominal_) {
            frames_ = 0;
            if (++seconds_ == 60) {
                seconds_ = 0;
                if (++minutes_ == 60) {
                    minutes_ = 0;
                    Put(0, ++hours_);
                }
                Put(3, minutes_);
                if (drop_ != 0 && minutes_ % 10 != 0) frames_ = drop_;
            }
            Put(6, seconds_);
        }
        Put(9, frames_);
    }

private:
    void Put(int at, std::uint32_t value) {
        label_[at] = static_cast<char>('0' + value / 10);
        label_[at + 1] = static_cast<char>('0' + value % 10);
    }

    std::uint32_t nominal_;
    std::uint32_t drop_;
    std::uint32_t hours_ = 0, minutes_ = 0, seconds_ = 0, frames_ = 0;
    char label_[EDL_TIMECODE_SIZE];
};

// The formatter's label for every frame from 0 to the ceiling, at every
// rate, is the counter's. One check per rate, not per frame, keeps it quick.
TEST(TimecodeTest, EveryFrameToTheCeilingIsLabelledAsCounted) {
    for (const Counting& counting : kCountings) {
        LabelCounter counter(counting);
        const std::uint32_t last = EdlLastTimecodeFrame(counting.rate);
        std::uint32_t bad = 0;
        std::uint32_t firstBad = 0;
        char out[EDL_TIMECODE_SIZE];
        for (std::uint32_t f = 0;; ++f) {
            if (EdlFormatTimecode(f, counting.rate, out, sizeof out) != EDL_OK ||
                std::memcmp(out, counter.label(), sizeof out) != 0) {
                if (bad++ == 0) firstBad = f;
            }
            if (f == last) break;
            counter.Next();
        }
        EXPECT_EQ(bad, 0u) << EdlRateName(counting.rate) << ": first differing frame " << firstBad;
    }
}

TEST(TimecodeTest, ParseRefusesEachKindWithItsStatus) {
    for (const TimecodeRefusal& refusal : kTimecodeRefusals) {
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

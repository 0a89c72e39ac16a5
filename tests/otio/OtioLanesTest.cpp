// SPDX-License-Identifier: Apache-2.0
// OtioWrite's video tracks held against the rule they follow, worked out
// here clip by clip the plain way: each clip on the first video track whose
// clips end by its record in, a new one when none does. Chains of many
// shapes, overlapping or not, must come out on the same tracks, with places
// exactly where the rule gives them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "OtioTesting.h"

namespace {

// A clip to build: record in and length, source in, tracks and reel.
struct ClipPlan {
    std::uint32_t in;
    std::uint32_t dur;
    std::uint32_t clipIn;
    std::uint32_t video;
    std::uint32_t audio;
    const char* reel;  // null: none
};

// The clips of each video track, by name ("c" and the place in the
// chain), and whether the clips carry their places.
struct Layout {
    std::vector<std::vector<std::string>> video;
    bool placed = false;
};

std::string NameOf(std::size_t place) { return "c" + std::to_string(place); }

bool Alike(const ClipPlan& a, const ClipPlan& b) {
    const bool reels = a.reel == nullptr || b.reel == nullptr ? a.reel == b.reel
                                                              : std::strcmp(a.reel, b.reel) == 0;
    return a.in == b.in && a.dur == b.dur && a.clipIn == b.clipIn && reels;
}

Layout Expected(const std::vector<ClipPlan>& plans) {
    Layout layout;
    std::vector<std::uint64_t> ends;
    bool withAudio = false;
    for (std::size_t i = 0; i < plans.size(); ++i) {
        const ClipPlan& s = plans[i];
        withAudio = withAudio || s.audio != 0;
        if (s.video == 0 && s.audio != 0) {
            layout.placed = true;
            continue;
        }
        std::size_t track = 0;
        while (track < ends.size() && s.in < ends[track]) ++track;
        if (track == ends.size()) {
            ends.push_back(0);
            layout.video.emplace_back();
        }
        ends[track] = static_cast<std::uint64_t>(s.in) + s.dur;
        layout.video[track].push_back(NameOf(i));
        layout.placed = layout.placed || track > 0;
    }
    if (layout.video.empty()) layout.video.emplace_back();
    // On one track, two clips of one record in that an audio copy could
    // both stand for need places.
    for (std::size_t i = 1; !layout.placed && withAudio && i < plans.size(); ++i) {
        for (std::size_t j = i; j-- > 0 && plans[j].in == plans[i].in;) {
            if (Alike(plans[j], plans[i])) layout.placed = true;
        }
    }
    return layout;
}

// The value of a line `"name": "value"` of the pretty text; false when the
// line is of another key.
bool NameOnLine(const std::string& line, std::string* value) {
    const std::string key = "\"name\": \"";
    const std::size_t at = line.find(key);
    if (at == std::string::npos) return false;
    const std::size_t from = at + key.size();
    *value = line.substr(from, line.find('"', from) - from);
    return true;
}

Layout Written(const std::string& text) {
    Layout layout;
    layout.placed = text.find("\"place\":") != std::string::npos;
    bool onVideo = false;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t to = text.find('\n', from);
        if (to == std::string::npos) to = text.size();
        std::string name;
        if (NameOnLine(text.substr(from, to - from), &name)) {
            if (name == "V" || (name.size() > 1 && name[0] == 'V')) {
                onVideo = true;
                layout.video.emplace_back();
            } else if (name.size() > 1 && name[0] == 'A') {
                onVideo = false;
            } else if (onVideo && name.size() > 1 && name[0] == 'c') {
                layout.video.back().push_back(name);
            }
        }
        from = to + 1;
    }
    return layout;
}

// The clips of `plans`, linked in their order.
std::vector<CClip> ChainOf(const std::vector<ClipPlan>& plans) {
    std::vector<CClip> clips(plans.size());
    for (std::size_t i = 0; i < plans.size(); ++i) {
        CClip& clip = clips[i];
        const ClipPlan& s = plans[i];
        clip.InDur(s.in, s.dur);
        clip.dwClipIn = s.clipIn;
        clip.dwClipOut = s.clipIn + s.dur;
        clip.dwVidChan = s.video;
        clip.dwAudChan = s.audio;
        EXPECT_EQ(clip.SetName(NameOf(i).c_str()), 0u);
        if (s.reel != nullptr) {
            EXPECT_EQ(clip.SetReel(s.reel), 0u);
        }
        if (i > 0) {
            clips[i - 1].pNext = &clip;
            clip.pPrev = &clips[i - 1];
        }
    }
    return clips;
}

const char* const kReels[] = {nullptr, "A", "B"};

enum class Shape { Scattered, AllAtOnce, StairsDown, Nested, AudioAlone, OneTrack };

// A chain of that shape; `seed` varies its record ins, lengths, sources
// and reels.
std::vector<ClipPlan> Generate(Shape shape, unsigned seed) {
    std::minstd_rand random(seed + 1);
    const auto below = [&random](std::uint32_t n) {
        return static_cast<std::uint32_t>(random() % n);
    };
    std::vector<ClipPlan> plans;
    switch (shape) {
        case Shape::Scattered:
        case Shape::AudioAlone:
            for (std::uint32_t i = 0; i < 80; ++i) {
                // One in nine has neither video nor audio: it goes on a
                // video track too.
                plans.push_back(ClipPlan{below(60), below(20), below(3), below(9) == 0 ? 0u : 1u, 0,
                                         kReels[below(3)]});
            }
            // Clips of audio alone, each on a bit of its own so that none
            // overlaps another on its audio track.
            for (std::uint32_t bit = 0; shape == Shape::AudioAlone && bit < 6; ++bit) {
                plans[below(80)] = ClipPlan{below(60), below(20), 0, 0, 1u << bit, "SND"};
            }
            break;
        case Shape::AllAtOnce:
            plans.assign(300, ClipPlan{100, 50, 0, 1, 0, "A"});
            break;
        case Shape::StairsDown:
            for (std::uint32_t i = 0; i < 100; ++i)
                plans.push_back(ClipPlan{1000 - 5 * i, 20, 0, 1, 0, "A"});
            break;
        case Shape::Nested:
            for (std::uint32_t i = 0; i < 100; ++i)
                plans.push_back(ClipPlan{i, 2 * (100 - i), 0, 1, 0, "A"});
            break;
        case Shape::OneTrack: {
            // In record order, with runs of empty clips at one record in,
            // alike or not, and a clip with audio at the end.
            std::uint32_t record = 0;
            for (std::uint32_t i = 0; i < 24; ++i) {
                const bool empty = below(2) != 0;
                plans.push_back(
                    ClipPlan{record, empty ? 0 : 1 + below(5), below(8), 1, 0, kReels[below(3)]});
                record += plans.back().dur + (empty ? 0 : below(2));
            }
            plans.push_back(ClipPlan{record, 10, 0, 1, 1, "A"});
            break;
        }
    }
    return plans;
}

class OtioLanesTest : public HostTest {};

TEST_F(OtioLanesTest, ClipsGoOnTheTracksTheRuleGives) {
    const struct {
        const char* name;
        Shape shape;
        unsigned seeds;
    } kShapes[] = {
        {"scattered", Shape::Scattered, 40},
        {"all at once", Shape::AllAtOnce, 1},
        {"stairs down", Shape::StairsDown, 1},
        {"nested", Shape::Nested, 1},
        {"audio alone among them", Shape::AudioAlone, 20},
        {"one track", Shape::OneTrack, 60},
    };
    std::size_t placed = 0;
    std::size_t unplaced = 0;
    for (const auto& shape : kShapes) {
        for (unsigned seed = 0; seed < shape.seeds; ++seed) {
            SCOPED_TRACE(std::string(shape.name) + ", seed " + std::to_string(seed));
            const std::vector<ClipPlan> plans = Generate(shape.shape, seed);
            const std::vector<CClip> clips = ChainOf(plans);
            std::int32_t status = 0;
            const std::string text =
                otiotest::Write(clips.data(), EdlRate::Fps25, "lanes", &status);
            ASSERT_EQ(status, EDL_OK);
            const Layout expected = Expected(plans);
            const Layout written = Written(text);
            EXPECT_EQ(written.video, expected.video);
            EXPECT_EQ(written.placed, expected.placed);
            ++(expected.placed ? placed : unplaced);
        }
    }
    // The one-track chains give both answers of the rule for places.
    EXPECT_GT(placed, 0u);
    EXPECT_GT(unplaced, 0u);
}

// Two empty clips at one record in, then one with audio: their places are
// written only when a copy could stand for either, of one source in and
// reel.
TEST_F(OtioLanesTest, EmptyClipsAtOneRecordInArePlacedWhenAlike) {
    const struct {
        std::uint32_t clipIns[2];
        const char* reels[2];
        bool placed;
    } kRows[] = {
        {{4, 4}, {"A", "A"}, true},      {{4, 4}, {nullptr, nullptr}, true},
        {{4, 5}, {"A", "A"}, false},     {{4, 4}, {nullptr, "A"}, false},
        {{4, 4}, {"A", nullptr}, false}, {{4, 4}, {"A", "B"}, false},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(std::to_string(row.clipIns[1]) + (row.reels[0] ? row.reels[0] : "-") +
                     (row.reels[1] ? row.reels[1] : "-"));
        const std::vector<ClipPlan> plans = {ClipPlan{10, 0, row.clipIns[0], 1, 0, row.reels[0]},
                                             ClipPlan{10, 0, row.clipIns[1], 1, 0, row.reels[1]},
                                             ClipPlan{20, 5, 0, 1, 1, "Z"}};
        const std::vector<CClip> clips = ChainOf(plans);
        std::int32_t status = 0;
        const std::string text = otiotest::Write(clips.data(), EdlRate::Fps25, "lanes", &status);
        ASSERT_EQ(status, EDL_OK);
        EXPECT_EQ(Expected(plans).placed, row.placed);
        const Layout written = Written(text);
        EXPECT_EQ(written.placed, row.placed);
        EXPECT_EQ(written.video, Expected(plans).video);
    }
}

}  // namespace

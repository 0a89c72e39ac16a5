// SPDX-License-Identifier: Apache-2.0
// OtioRead: how each part of a timeline maps onto the chain, and what it
// refuses, with where.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "OtioTesting.h"

namespace {

using otiotest::Fixture;
using otiotest::Timeline;

class OtioReaderTest : public HostTest {};

TEST_F(OtioReaderTest, GapDissolveAndGlobalStartPlaceTheClips) {
    Timeline t;
    otiotest::Read(Fixture("harbour.otio"), &t);
    ASSERT_EQ(t.status, EDL_OK);
    EXPECT_TRUE(t.diagnostics.empty());
    EXPECT_EQ(t.name, "harbour");
    EXPECT_EQ(t.result.rate, EdlRate::Fps24);
    ASSERT_EQ(t.result.clipCount, 3u);  // the dissolve's outgoing side between them
    const CClip* harbour = t.at(0);
    EXPECT_EQ(harbour->dwIn, 86424u);
    EXPECT_EQ(harbour->dwDur, 42u);  // ends where the dissolve starts
    EXPECT_EQ(harbour->dwClipIn, 1000u);
    EXPECT_EQ(harbour->dwClipOut, 1042u);
    EXPECT_STREQ(harbour->pszReel, "R017");
    EXPECT_STREQ(harbour->pszClipName, "R017    ");
    EXPECT_STREQ(harbour->pszName, "harbour");
    EXPECT_EQ(harbour->dwVidChan, 1u);
    EXPECT_EQ(harbour->dwEffectLen, 0u);
    // The leading gap: the timeline starts 24 frames before the clip.
    EXPECT_STREQ(
        harbour->pszComment,
        "* OTIO: {\"otio\":{\"clip\":{\"metadata\":{\"vantorel\":{\"timeline_start\":86400}}}}}");
    const CClip* outgoing = t.at(1);
    EXPECT_EQ(outgoing->dwIn, 86466u);
    EXPECT_EQ(outgoing->dwDur, 0u);
    EXPECT_EQ(outgoing->dwClipIn, 1042u);
    EXPECT_STREQ(outgoing->pszName, "harbour");
    const CClip* lighthouse = t.at(2);
    EXPECT_EQ(lighthouse->dwIn, 86466u);
    EXPECT_EQ(lighthouse->dwDur, 42u);
    EXPECT_EQ(lighthouse->dwClipIn, 494u);
    EXPECT_EQ(lighthouse->dwEffectType, 0u);
    EXPECT_EQ(lighthouse->dwEffectLen, 12u);
    // The centred cut is kept, so that the writer gives the offsets back.
    EXPECT_STREQ(
        lighthouse->pszComment,
        "* OTIO: {\"otio\":{\"transition\":{\"in_offset\":{\"OTIO_SCHEMA\":\"RationalTime.1\","
        "\"rate\":24.0,\"value\":6.0}}}}");
}

TEST_F(OtioReaderTest, WipesFromTheirCodeGapsAsHolesAndCutsAtTheTransitionStart) {
    Timeline t;
    otiotest::Read(Fixture("wipe-gaps-25.otio"), &t);
    ASSERT_EQ(t.status, EDL_OK);
    EXPECT_EQ(t.name,
              "tide \xE2\x80\x94 mar\xC3\xA9"
              "e");
    EXPECT_EQ(t.result.rate, EdlRate::Fps25);
    ASSERT_EQ(t.result.clipCount, 6u);  // each transition's outgoing side too
    EXPECT_EQ(t.at(0)->dwIn + t.at(0)->dwDur + 25, t.at(1)->dwIn);  // the gap
    EXPECT_EQ(t.at(2)->dwDur, 0u);
    EXPECT_EQ(t.at(3)->dwEffectType, 1u);  // W001
    EXPECT_EQ(t.at(3)->dwEffectLen, 10u);
    CTCRange plainWipe;  // the name is the kind's own: the file's is kept below
    plainWipe.SetEffect(1, nullptr, 10);
    EXPECT_STREQ(t.at(3)->szEffectName, plainWipe.szEffectName);
    EXPECT_EQ(t.at(5)->dwEffectType, 0u);
    EXPECT_EQ(t.at(5)->dwEffectLen, 20u);
    EXPECT_EQ(t.at(5)->pszComment, nullptr);  // a dissolve of in_offset 0 keeps nothing
    // The wipe's code, length and name are the list's, as the format's CMX
    // adapter gives them: nothing is kept.
    EXPECT_EQ(t.at(3)->pszComment, nullptr);
}

TEST_F(OtioReaderTest, AudioTracksGiveBitsWhereAVideoClipMatchesElseClipsOfAudioAlone) {
    Timeline t;
    otiotest::Read(Fixture("tracks-2997df.otio"), &t);
    ASSERT_EQ(t.status, EDL_OK);
    EXPECT_EQ(t.result.rate, EdlRate::Fps29_97DF);  // from metadata.vantorel.drop_frame
    ASSERT_EQ(t.result.clipCount, 4u);
    EXPECT_EQ(t.at(0)->dwAudChan, 3u);  // A1 and A2
    EXPECT_EQ(t.at(1)->dwAudChan, 1u);  // A1; A2 has a gap there
    EXPECT_EQ(t.at(2)->dwAudChan, 0u);
    // A2's "wind" has another source than the picture there: a clip of
    // audio alone, after the clip that starts where it does.
    EXPECT_STREQ(t.at(3)->pszName, "wind");
    EXPECT_EQ(t.at(3)->dwVidChan, 0u);
    EXPECT_EQ(t.at(3)->dwAudChan, 2u);
    EXPECT_EQ(t.at(3)->dwIn, t.at(2)->dwIn);
    EXPECT_TRUE(t.Has(OtioProblem::TrackSkipped));  // the second video track
    EXPECT_EQ(t.result.warningCount, 1u);

    // With the second video track, every audio clip is one of audio alone;
    // A1 and A2's of one range, source and reel are one clip.
    Timeline second;
    OtioReadOptions options{};
    options.videoTrack = 1;
    otiotest::Read(Fixture("tracks-2997df.otio"), &second, options);
    ASSERT_EQ(second.status, EDL_OK);
    ASSERT_EQ(second.result.clipCount, 4u);
    EXPECT_STREQ(second.at(0)->pszName, "title");
    EXPECT_EQ(second.at(0)->dwAudChan, 0u);
    EXPECT_STREQ(second.at(1)->pszName, "pier");
    EXPECT_EQ(second.at(1)->dwVidChan, 0u);
    EXPECT_EQ(second.at(1)->dwAudChan, 3u);
}

TEST_F(OtioReaderTest, CountingComesFromTheCallerWhereTheFileIsSilent) {
    const std::string text = Fixture("tracks-2997df.otio");
    const std::string silent =
        text.substr(0, text.find("\"metadata\"")) + text.substr(text.find("\"name\": \"regatta\""));
    for (std::uint32_t drop : {0u, 1u}) {
        Timeline t;
        OtioReadOptions options{};
        options.dropFrame = drop;
        otiotest::Read(silent, &t, options);
        ASSERT_EQ(t.status, EDL_OK);
        EXPECT_EQ(t.result.rate, drop ? EdlRate::Fps29_97DF : EdlRate::Fps29_97);
    }
}

TEST_F(OtioReaderTest, OlderSchemasAndMediaNamesAreRead) {
    Timeline t;
    otiotest::Read(Fixture("legacy-clip1.otio"), &t);
    ASSERT_EQ(t.status, EDL_OK);
    EXPECT_TRUE(t.diagnostics.empty());
    ASSERT_EQ(t.result.clipCount, 3u);
    EXPECT_EQ(t.at(0)->dwIn, 24u);  // after the Filler.1
    EXPECT_STREQ(t.at(0)->pszReel, "OLD1");
    // The leading gap: where the timeline starts, so that it is written back.
    EXPECT_STREQ(
        t.at(0)->pszComment,
        "* OTIO: {\"otio\":{\"clip\":{\"metadata\":{\"vantorel\":{\"timeline_start\":0}}}}}");
    // No source_range: the media's available_range; the reel its name.
    EXPECT_EQ(t.at(1)->dwClipIn, 100u);
    EXPECT_EQ(t.at(1)->dwDur, 12u);
    EXPECT_STREQ(t.at(1)->pszReel, "TAPE9");
    EXPECT_EQ(std::string(t.at(1)->pszComment)
                  .rfind("* OTIO: {\"otio\":{\"clip\":{\"media_references\":"
                         "{\"DEFAULT_MEDIA\":{",
                         0),
              0u);
    EXPECT_STREQ(t.at(2)->pszReel, "AX");  // no reel: an unknown source
    EXPECT_EQ(t.at(2)->pszName, nullptr);
}

// Media an editing system exports (a reference with a name and a range)
// stays kept JSON; OtioMediaUrl gives its url, a sequence's as a media
// note names one.
TEST_F(OtioReaderTest, MediaKeptAsJsonGivesItsUrl) {
    const auto url = [](const CClip* clip) {
        std::uint64_t length = 0;
        if (OtioMediaUrl(clip, nullptr, 0, &length) != EDL_OK) return std::string("(none)");
        std::string text(static_cast<std::size_t>(length) + 1, '#');
        EXPECT_EQ(OtioMediaUrl(clip, text.data(), length, &length), EDL_TOO_SMALL);
        EXPECT_EQ(OtioMediaUrl(clip, text.data(), text.size(), &length), EDL_OK);
        EXPECT_EQ(text.back(), '\0');
        text.pop_back();
        return text;
    };
    Timeline cuts;
    otiotest::Read(Fixture("cuts-23976.otio"), &cuts);
    ASSERT_EQ(cuts.status, EDL_OK);
    EXPECT_EQ(url(cuts.at(cuts.result.clipCount - 1)), "file:///media/B014.mov");
    EXPECT_EQ(url(cuts.at(0)), "(none)");

    std::string named = Fixture("adapter-dissolves.otio");
    const std::size_t at = named.find("\"name\": \"\",", named.find("ImageSequenceReference.1"));
    ASSERT_NE(at, std::string::npos);
    named.replace(at, 11, "\"name\": \"plate\",");
    Timeline sequence;
    otiotest::Read(named, &sequence);
    ASSERT_EQ(sequence.status, EDL_OK);
    std::string found;
    for (std::uint64_t i = 0; i < sequence.result.clipCount; ++i) {
        if (url(sequence.at(i)) != "(none)") found = url(sequence.at(i));
    }
    EXPECT_EQ(found, "/shots/sh010/sh010.[1001-1048].exr");

    std::uint64_t length = 0;
    EXPECT_EQ(OtioMediaUrl(nullptr, nullptr, 0, &length), EDL_NULL);
    EXPECT_EQ(OtioMediaUrl(cuts.at(0), nullptr, 1, &length), EDL_NULL);
    EXPECT_EQ(OtioMediaUrl(cuts.at(0), nullptr, 0, nullptr), EDL_NULL);
}

// Markers kept as JSON (one with a length, a Color.1) as the LOC notes a
// list gives them: the colour named, or the nearest marker colour.
TEST_F(OtioReaderTest, MarkersKeptAsJsonGiveTheirNotes) {
    Timeline t;
    otiotest::Read(Fixture("kept-data.otio"), &t);
    ASSERT_EQ(t.status, EDL_OK);
    const CClip* clip = t.at(2);
    std::uint64_t length = 0;
    ASSERT_EQ(OtioMarkerNotes(clip, t.result.rate, nullptr, 0, &length), EDL_OK);
    std::string notes(static_cast<std::size_t>(length) + 1, '#');
    EXPECT_EQ(OtioMarkerNotes(clip, t.result.rate, notes.data(), length, &length), EDL_TOO_SMALL);
    ASSERT_EQ(OtioMarkerNotes(clip, t.result.rate, notes.data(), notes.size(), &length), EDL_OK);
    notes.pop_back();
    EXPECT_EQ(notes,
              "* LOC: 00:00:42:02 RED     check focus\n"
              "* LOC: 00:00:42:12 GREEN   fix sky");
    EXPECT_EQ(OtioMarkerNotes(t.at(0), t.result.rate, nullptr, 0, &length), EDL_NOT_FOUND);
    EXPECT_EQ(OtioMarkerNotes(clip, static_cast<EdlRate>(99), nullptr, 0, &length), EDL_BAD_RATE);
    EXPECT_EQ(OtioMarkerNotes(nullptr, t.result.rate, nullptr, 0, &length), EDL_NULL);
}

TEST_F(OtioReaderTest, GeneratorsMarkersEffectsAndUnknownDataAreKept) {
    Timeline t;
    otiotest::Read(Fixture("kept-data.otio"), &t);
    ASSERT_EQ(t.status, EDL_OK);
    ASSERT_EQ(t.result.clipCount, 5u);
    EXPECT_STREQ(t.at(0)->pszClipName, "::Bars  ");
    EXPECT_STREQ(t.at(0)->pszReel, "BARS");  // as a list names the generator
    EXPECT_STREQ(t.at(1)->pszClipName, "::Black ");
    EXPECT_STREQ(t.at(1)->pszReel, "BL");
    const std::string kept = t.at(2)->pszComment;
    for (const char* part :
         {"\"x_unknown_key\":{\"nested\":[1,2.5,\"three\"]}",
          "\"comments\":[\"SOURCE FILE: N1.MOV\"]", "\"big\":12345678901234567890", "\"Marker.2\"",
          "\"Marker.3\"", "\"enabled\":false",
          "\"comment\":\"\xC3\xBCn\xC3\xAF"
          "c\xC3\xB8"
          "d\xC3\xA9 \xE2\x9C\x93\""}) {
        EXPECT_NE(kept.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(kept.find("\"reel\""), std::string::npos);  // the clip holds it
    EXPECT_STREQ(t.at(4)->pszReel, "PX");                 // the active reference of two
}

// A timeline the format's own CMX 3600 adapter made of a list: its speed
// effect, media, cdl, markers and comments read as the list's note lines,
// with nothing kept as JSON; written and read again, the same clips.
TEST_F(OtioReaderTest, AnAdaptersStructuresReadAsTheListsNotes) {
    Timeline t;
    otiotest::Read(Fixture("adapter-notes.otio"), &t);
    ASSERT_EQ(t.status, EDL_OK);
    ASSERT_EQ(t.result.clipCount, 3u);
    EXPECT_STREQ(t.at(0)->pszComment,
                 "* FROM CLIP: /media/a001.mov\n"
                 "*ASC_SOP (1.1 1.0 0.9) (0.01 0.0 -0.02) (1.0 1.0 1.0)\n"
                 "*ASC_SAT 0.9\n"
                 "* LOC: 01:00:01:00 green   FIX THIS\n"
                 "* LOC: 01:00:02:00 YELLOW  \n"
                 "* a plain note");
    EXPECT_STREQ(t.at(1)->pszComment, "M2   B002          012.0                02:00:00:00");
    EXPECT_EQ(t.at(1)->dwClipOut - t.at(1)->dwClipIn, 48u);  // 96 frames at half speed
    EXPECT_EQ(t.at(2)->pszComment, nullptr);
    EXPECT_STREQ(t.at(2)->pszReel, "AX");  // the adapter leaves an AX reel out
    EXPECT_STREQ(t.at(0)->pszName, "shot_a");

    std::int32_t status = 0;
    const std::string written = otiotest::Write(t.chain.first(), t.result.rate, t.name, &status);
    ASSERT_EQ(status, EDL_OK);
    for (const char* structure : {"\"LinearTimeWarp.1\"", "\"target_url\": \"/media/a001.mov\"",
                                  "\"asc_sat\": 0.9", "\"Marker.2\"", "\"a plain note\""}) {
        EXPECT_NE(written.find(structure), std::string::npos) << structure;
    }
    Timeline back;
    otiotest::Read(written, &back);
    ASSERT_EQ(back.status, EDL_OK);
    EXPECT_TRUE(back.diagnostics.empty());
    EXPECT_EQ(edltest::States(back.chain.first()), edltest::States(t.chain.first()));
}

TEST_F(OtioReaderTest, SpeedEffectsGiveTheirScalar) {
    Timeline t;
    otiotest::Read(Fixture("speed.otio"), &t);
    ASSERT_EQ(t.status, EDL_OK);
    // Each effect is the clip's M2 line; the source plays the record length
    // at its speed (a freeze frame holds one frame).
    const double expected[] = {2.0, 0.0, -1.0};
    const std::uint32_t played[] = {48, 1, 24};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        double scalar = 99.0;
        EXPECT_EQ(OtioSpeed(t.at(i), &scalar), EDL_NOT_FOUND);  // nothing kept
        EXPECT_EQ(OtioSpeed(t.at(i), t.result.rate, &scalar), EDL_OK);
        EXPECT_EQ(scalar, expected[i]);
        EXPECT_EQ(t.at(i)->dwClipOut - t.at(i)->dwClipIn, played[i]);
    }
    Timeline plain;
    otiotest::Read(Fixture("harbour.otio"), &plain);
    double scalar = 99.0;
    EXPECT_EQ(OtioSpeed(plain.at(0), &scalar), EDL_NOT_FOUND);
    EXPECT_EQ(OtioSpeed(plain.at(1), &scalar), EDL_NOT_FOUND);
    EXPECT_EQ(scalar, 99.0);
    EXPECT_EQ(OtioSpeed(nullptr, &scalar), EDL_NULL);
}

// A nested stack gives its first video track's clips at its place, cut to
// what its source_range shows; its other tracks are reported. A nested
// track without a source_range lasts as long as its items.
TEST_F(OtioReaderTest, NestedStacksGiveTheirClipsInPlace) {
    Timeline t;
    otiotest::Read(Fixture("nested-stack.otio"), &t);
    ASSERT_EQ(t.status, EDL_OK);
    ASSERT_EQ(t.result.clipCount, 6u);
    const std::uint32_t ins[] = {90000, 90010, 90015, 90025, 90040, 90048};
    const std::uint32_t lengths[] = {10, 5, 10, 10, 8, 2};
    const std::uint32_t sources[] = {0, 110, 200, 50, 0, 0};
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.at(i)->dwIn, ins[i]);
        EXPECT_EQ(t.at(i)->dwDur, lengths[i]);
        EXPECT_EQ(t.at(i)->dwClipIn, sources[i]);
        EXPECT_EQ(t.at(i)->dwClipOut, sources[i] + lengths[i]);
    }
    EXPECT_STREQ(t.at(1)->pszName, "inner1");
    ASSERT_EQ(t.diagnostics.size(), 1u);
    EXPECT_EQ(t.diagnostics[0].problem, OtioProblem::TrackSkipped);  // its audio track
}

TEST_F(OtioReaderTest, RoundedRatesAndTimesWarnOncePerFile) {
    Timeline t;
    otiotest::Read(Fixture("non-integer.otio"), &t);
    ASSERT_EQ(t.status, EDL_OK);
    EXPECT_EQ(t.result.rate, EdlRate::Fps23_976);
    EXPECT_EQ(t.at(0)->dwClipIn, 11u);  // 10.5 to the nearest frame
    ASSERT_EQ(t.diagnostics.size(), 2u);
    EXPECT_EQ(t.diagnostics[0].problem, OtioProblem::RateNear);
    EXPECT_EQ(t.diagnostics[1].problem, OtioProblem::NotWholeFrame);
    EXPECT_EQ(t.diagnostics[1].severity, EdlSeverity::Warning);
}

// A timeline of one video track holding `items`.
std::string OneTrack(const std::string& items, const std::string& rate = "24.0") {
    return "{\"OTIO_SCHEMA\": \"Timeline.1\", \"tracks\": {\"OTIO_SCHEMA\": \"Stack.1\", "
           "\"children\": [{\"OTIO_SCHEMA\": \"Track.1\", \"kind\": \"Video\", \"children\": [" +
           items +
           "]}]}, \"global_start_time\": {\"OTIO_SCHEMA\": \"RationalTime.1\", \"rate\": " + rate +
           ", \"value\": 0}}";
}

std::string Clip(const std::string& start, const std::string& extra = "") {
    return "{\"OTIO_SCHEMA\": \"Clip.2\"" + extra +
           ", \"media_references\": {\"DEFAULT_MEDIA\": {\"OTIO_SCHEMA\": "
           "\"MissingReference.1\"}}, \"active_media_reference_key\": \"DEFAULT_MEDIA\"" +
           ", \"source_range\": {\"OTIO_SCHEMA\": \"TimeRange.1\", \"start_time\": "
           "{\"OTIO_SCHEMA\": \"RationalTime.1\", \"rate\": 24, \"value\": " +
           start +
           "}, \"duration\": {\"OTIO_SCHEMA\": \"RationalTime.1\", \"rate\": 24, \"value\": 10}}}";
}

// `text` is refused as no JSON at the byte `at` past the first `value` in
// it (one line, so the column tells the byte).
void ExpectJsonRefusedAt(const std::string& text, const char* value, std::size_t at) {
    Timeline t;
    otiotest::Read(text, &t);
    ASSERT_EQ(t.status, EDL_LIST_ERRORS);
    EXPECT_EQ(t.diagnostics[0].problem, OtioProblem::Json);
    EXPECT_EQ(t.diagnostics[0].column, text.find(value) + at + 1);
}

std::string NewerClip() {
    std::string clip = Clip("1");
    return clip.replace(clip.find("Clip.2"), 6, "Clip.9");
}

std::string Transition(const std::string& in, const std::string& out) {
    return "{\"OTIO_SCHEMA\": \"Transition.1\", \"transition_type\": \"SMPTE_Dissolve\", "
           "\"in_offset\": {\"OTIO_SCHEMA\": \"RationalTime.1\", \"rate\": 24, \"value\": " +
           in +
           "}, \"out_offset\": {\"OTIO_SCHEMA\": \"RationalTime.1\", \"rate\": 24, "
           "\"value\": " +
           out + "}}";
}

std::string Gap(const std::string& duration) {
    return "{\"OTIO_SCHEMA\": \"Gap.1\", \"source_range\": {\"OTIO_SCHEMA\": \"TimeRange.1\", "
           "\"start_time\": {\"OTIO_SCHEMA\": \"RationalTime.1\", \"rate\": 24, \"value\": 0}, "
           "\"duration\": {\"OTIO_SCHEMA\": \"RationalTime.1\", \"rate\": 24, \"value\": " +
           duration + "}}}";
}

struct Refusal {
    const char* what;
    std::string text;
    OtioProblem problem;
    std::uint64_t line;  // 0: not checked
    std::uint64_t column;
};

TEST_F(OtioReaderTest, EachRefusalSaysWhatAndWhere) {
    std::string deep(OTIO_MAX_DEPTH + 1, '[');
    deep += std::string(OTIO_MAX_DEPTH + 1, ']');
    const std::string nul = OneTrack(Clip("1", ", \"name\": \"a\\u0000b\""));
    // A source_range that ends past the ceiling, giving no source out, on
    // video and on audio alone (no copy of a clip).
    const std::string pastCeiling = Clip(std::to_string(TC_MAX_FRAME - 5));
    std::string audioPastCeiling = OneTrack(Clip("1"));
    audioPastCeiling.replace(audioPastCeiling.find("]}]}"), 4,
                             "]}, {\"OTIO_SCHEMA\": \"Track.1\", \"kind\": \"Audio\", "
                             "\"children\": [" +
                                 pastCeiling + "]}]}");
    const Refusal refusals[] = {
        {"a missing comma", "{\"OTIO_SCHEMA\": \"Timeline.1\"\n  \"name\": 1}", OtioProblem::Json,
         2, 3},
        {"text after the value", OneTrack("") + " x", OtioProblem::Json, 0, 0},
        {"an empty text", "", OtioProblem::Json, 1, 1},
        {"nesting past the limit", deep, OtioProblem::Depth, 1, OTIO_MAX_DEPTH + 1},
        {"invalid UTF-8", OneTrack(Clip("1", ", \"name\": \"\xC3\x28\"")), OtioProblem::Json, 0, 0},
        {"a raw NUL byte", std::string("{\"a\": \"x\0y\"}", 12), OtioProblem::Json, 1, 9},
        {"a NUL after the value", std::string("{}\0{}", 5), OtioProblem::Json, 1, 3},
        {"a number past double range", OneTrack(Clip("1e999")), OtioProblem::Json, 0, 0},
        {"a huge frame count", OneTrack(Clip("1e300")), OtioProblem::TimeRange, 0, 0},
        {"a NUL in a name", nul, OtioProblem::Text, 0, 0},
        {"a duplicate key",
         OneTrack(Clip("1", ", \"name\": \"a\"")).replace(1, 0, "\"tracks\": null, "),
         OtioProblem::DuplicateKey, 0, 0},
        {"not a timeline", "{\"OTIO_SCHEMA\": \"Clip.2\"}", OtioProblem::Schema, 1, 17},
        {"a newer timeline", "{\"OTIO_SCHEMA\": \"Timeline.2\"}", OtioProblem::Schema, 0, 0},
        {"a schema without version", "{\"OTIO_SCHEMA\": \"Timeline\"}", OtioProblem::Schema, 0, 0},
        {"no tracks", "{\"OTIO_SCHEMA\": \"Timeline.1\"}", OtioProblem::MissingField, 0, 0},
        {"a counting of another type",
         "{\"OTIO_SCHEMA\": \"Timeline.1\", \"metadata\": {\"vantorel\": {\"drop_frame\": 1}}}",
         OtioProblem::FieldType, 0, 0},
        {"a rate of 48", OneTrack(Clip("1"), "48.0"), OtioProblem::Rate, 0, 0},
        {"a negative source", OneTrack(Clip("-5")), OtioProblem::TimeRange, 0, 0},
        {"a source past the ceiling", OneTrack(pastCeiling), OtioProblem::TimeRange, 0, 0},
        {"audio alone past the ceiling", audioPastCeiling, OtioProblem::TimeRange, 0, 0},
        {"a Clip.2 without its references", OneTrack("{\"OTIO_SCHEMA\": \"Clip.2\"}"),
         OtioProblem::MissingField, 0, 0},
        {"a clip without range",
         OneTrack("{\"OTIO_SCHEMA\": \"Clip.1\", \"media_reference\": null}"),
         OtioProblem::MissingField, 0, 0},
        {"a name of another type", OneTrack(Clip("1", ", \"name\": 7")), OtioProblem::FieldType, 0,
         0},
        {"two transitions in a row",
         OneTrack(Clip("1") + ", " + Transition("0", "4") + ", " + Transition("0", "4") + ", " +
                  Clip("1")),
         OtioProblem::TransitionPlace, 0, 0},
        {"an in_offset past the gap before it",
         OneTrack(Clip("1") + ", " + Gap("2") + ", " + Transition("3", "0") + ", " + Clip("1")),
         OtioProblem::TransitionPlace, 0, 0},
        {"a Clip.2 key in a Clip.1",
         OneTrack("{\"OTIO_SCHEMA\": \"Clip.1\", \"active_media_reference_key\": \"x\"}"),
         OtioProblem::Schema, 0, 0},
        {"a transition into a nested stack",
         OneTrack(Clip("1") + ", " + Transition("0", "4") +
                  ", {\"OTIO_SCHEMA\": \"Stack.1\", \"children\": []}"),
         OtioProblem::TransitionPlace, 0, 0},
        {"an unknown schema in a track", OneTrack("{\"OTIO_SCHEMA\": \"Frobnicate.1\"}"),
         OtioProblem::Schema, 0, 0},
        {"a schema named twice", OneTrack(Clip("1", ", \"OTIO_SCHEMA\": \"Clip.2\"")),
         OtioProblem::DuplicateKey, 0, 0},
        {"a clip of a newer version", OneTrack(NewerClip()), OtioProblem::Schema, 0, 0},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        Timeline t;
        otiotest::Read(refusal.text, &t);
        EXPECT_EQ(t.status, EDL_LIST_ERRORS);
        EXPECT_EQ(t.chain.first(), nullptr);
        ASSERT_FALSE(t.diagnostics.empty());
        const otiotest::Diagnostic& first = t.diagnostics[0];
        EXPECT_EQ(first.problem, refusal.problem) << first.message;
        EXPECT_EQ(first.severity, EdlSeverity::Error);
        EXPECT_FALSE(first.message.empty());
        if (refusal.line != 0) {
            EXPECT_EQ(first.line, refusal.line);
            EXPECT_EQ(first.column, refusal.column);
        }
    }
}

// An empty reel names no source, as a missing one: AX, which writes back
// and reads as the same clip.
TEST_F(OtioReaderTest, AnEmptyReelIsTheUnnamedOne) {
    Timeline t;
    otiotest::Read(OneTrack(Clip("1", ", \"metadata\": {\"cmx_3600\": {\"reel\": \"\"}}")), &t);
    ASSERT_EQ(t.status, EDL_OK);
    EXPECT_STREQ(t.at(0)->pszReel, "AX");
    EXPECT_STREQ(t.at(0)->pszClipName, "AX      ");
    std::int32_t status = 0;
    Timeline back;
    otiotest::Read(otiotest::Write(t.chain.first(), t.result.rate, "", &status), &back);
    ASSERT_EQ(back.status, EDL_OK);
    EXPECT_EQ(edltest::States(back.chain.first()), edltest::States(t.chain.first()));
}

// Keys and texts a byte away from those the reader looks for are not
// taken as them: the keys are kept as unknown, a reference key that is not
// DEFAULT_MEDIA is kept, and a kind that is not Video gives no video track.
// A dissolve has two sides in a list: the outgoing one, a line of no
// length (the clip before it played on, or black after a gap or at the
// track's start), and the incoming one (black into a gap or at the end).
TEST_F(OtioReaderTest, ADissolvesSidesAreTheListsLines) {
    struct Side {
        const char* reel;
        std::uint32_t in;
        std::uint32_t duration;
        std::uint32_t sourceIn;
        std::uint32_t effectLength;
    };
    const struct {
        const char* what;
        std::string items;
        std::vector<Side> clips;
    } cases[] = {
        {"between clips",
         Clip("100") + ", " + Transition("0", "4") + ", " + Clip("500"),
         {{"AX", 0, 10, 100, 0}, {"AX", 10, 0, 110, 0}, {"AX", 10, 10, 500, 4}}},
        {"at the start",
         Transition("0", "4") + ", " + Clip("500"),
         {{"BL", 0, 0, 0, 0}, {"AX", 0, 10, 500, 4}}},
        {"after a gap",
         Clip("100") + ", " + Gap("5") + ", " + Transition("0", "4") + ", " + Clip("500"),
         {{"AX", 0, 10, 100, 0}, {"BL", 15, 0, 0, 0}, {"AX", 15, 10, 500, 4}}},
        {"into a gap",
         Clip("100") + ", " + Transition("0", "4") + ", " + Gap("5"),
         {{"AX", 0, 10, 100, 0}, {"AX", 10, 0, 110, 0}, {"BL", 10, 4, 0, 4}}},
        {"at the end",
         Clip("100") + ", " + Transition("0", "4"),
         {{"AX", 0, 10, 100, 0}, {"AX", 10, 0, 110, 0}, {"BL", 10, 4, 0, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Timeline t;
        otiotest::Read(OneTrack(c.items), &t);
        ASSERT_EQ(t.status, EDL_OK);
        EXPECT_TRUE(t.diagnostics.empty());
        ASSERT_EQ(t.result.clipCount, c.clips.size());
        for (std::size_t i = 0; i < c.clips.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_STREQ(t.at(i)->pszReel, c.clips[i].reel);
            EXPECT_EQ(t.at(i)->dwIn, c.clips[i].in);
            EXPECT_EQ(t.at(i)->dwDur, c.clips[i].duration);
            EXPECT_EQ(t.at(i)->dwClipIn, c.clips[i].sourceIn);
            EXPECT_EQ(t.at(i)->dwEffectLen, c.clips[i].effectLength);
        }
        // The list of it is the two-line form, and written back as .otio it
        // is the track it was: no clip of no time.
        std::int32_t status = 0;
        const std::string edl = edltest::Write(t.chain.first(), t.result.rate, "", &status);
        ASSERT_EQ(status, EDL_OK);
        const std::string otio = otiotest::Write(t.chain.first(), t.result.rate, "", &status);
        ASSERT_EQ(status, EDL_OK);
        Timeline back;
        otiotest::Read(otio, &back);
        EXPECT_EQ(edltest::States(back.chain.first()), edltest::States(t.chain.first()));
        std::size_t items = 0;
        for (std::size_t at = otio.find("\"Clip.2\""); at != std::string::npos;
             at = otio.find("\"Clip.2\"", at + 1)) {
            ++items;
        }
        std::size_t timed = 0;
        for (const CClip* clip = t.chain.first(); clip != nullptr; clip = clip->pNext) {
            timed += clip->dwDur > 0 ? 1u : 0u;
        }
        EXPECT_EQ(items, timed) << otio;
    }
}

// A clip at another rate than the timeline's, one a list does not count
// in (15), is taken to the timeline's; a time no clip can hold is said as
// the timecode a list would give it.
TEST_F(OtioReaderTest, TimesAtAnotherRateAreRescaledAndBadOnesSaidAsTimecode) {
    std::string fifteen = Clip("100");
    const std::string rate24 = "\"rate\": 24";
    for (std::size_t at = fifteen.find(rate24); at != std::string::npos;
         at = fifteen.find(rate24, at)) {
        fifteen.replace(at, rate24.size(), "\"rate\": 15");
    }
    Timeline t;
    otiotest::Read(OneTrack(fifteen, "30.0"), &t);
    ASSERT_EQ(t.status, EDL_OK);
    EXPECT_TRUE(t.diagnostics.empty());
    ASSERT_EQ(t.result.clipCount, 1u);
    EXPECT_EQ(t.result.rate, EdlRate::Fps30);
    EXPECT_EQ(t.at(0)->dwClipIn, 200u);
    EXPECT_EQ(t.at(0)->dwDur, 20u);

    Timeline negative;
    otiotest::Read(OneTrack(Clip("-5")), &negative);
    ASSERT_EQ(negative.status, EDL_LIST_ERRORS);
    ASSERT_FALSE(negative.diagnostics.empty());
    EXPECT_NE(negative.diagnostics[0].message.find("source -00:00:00:05 to 00:00:00:05"),
              std::string::npos)
        << negative.diagnostics[0].message;
}

TEST_F(OtioReaderTest, NamesNearTheLookedUpOnesAreNotThem) {
    Timeline t;
    otiotest::Read(OneTrack(Clip("1", ", \"nam\": 1, \"names\": 2, \"Name\": 3, \"metadatA\": {}")),
                   &t);
    ASSERT_EQ(t.status, EDL_OK);
    EXPECT_STREQ(
        t.at(0)->pszComment,
        "* OTIO: {\"otio\":{\"clip\":{\"nam\":1,\"names\":2,\"Name\":3,\"metadatA\":{}}}}");
    std::string other = OneTrack(Clip("1"));
    other.replace(other.rfind("\"DEFAULT_MEDIA\""), 15, "\"DEFAULT_MEDIb\"");
    Timeline reference;
    otiotest::Read(other, &reference);
    ASSERT_EQ(reference.status, EDL_OK);
    EXPECT_NE(std::string(reference.at(0)->pszComment)
                  .find("\"active_media_reference_key\":\"DEFAULT_MEDIb\""),
              std::string::npos);
    std::string audio = OneTrack(Clip("1"));
    audio.replace(audio.find("\"Video\""), 7, "\"Videa\"");
    Timeline kind;
    otiotest::Read(audio, &kind);
    ASSERT_EQ(kind.status, EDL_LIST_ERRORS);
    EXPECT_EQ(kind.diagnostics.back().problem, OtioProblem::NoVideoTrack);
}

// A timeline whose one clip keeps `value` as metadata "x".
std::string KeptValue(const std::string& value) {
    return OneTrack(Clip("1", ", \"metadata\": {\"x\": " + value + "}"));
}

// Numbers read as written: integers exactly to 64 bits, written back as
// they were; every other number correctly rounded (short ones on a path of
// their own, long ones at the edges of a double's range too) to the double
// that `value`, short, names. One below a double's range reads as zero of
// its sign, with a warning unless it was written as zero. Among them the
// fuzzers' finds: the last three crashed or read as -2.143e301.
TEST_F(OtioReaderTest, NumbersReadAsWrittenAndUnderflowToZeroWithAWarning) {
    struct Case {
        std::string number;
        const char* value;  // an integer's text as written back
        bool underflow;
    };
    const Case cases[] = {
        {"9007199254740993", "9007199254740993", false},
        {"18446744073709551615", "18446744073709551615", false},
        {"-9223372036854775808", "-9223372036854775808", false},
        {"-0", "0", false},
        {"18446744073709551616", "1.8446744073709552e19", false},
        {"-9223372036854775809", "-9.223372036854776e18", false},
        {"86400.0", "86400", false},
        {"0.1", "0.1", false},
        {"-2.5e-15", "-2.5e-15", false},
        {"123456789012345e-22", "1.23456789012345e-8", false},
        {"1e22", "1e22", false},
        {"1e23", "9.999999999999999e22", false},
        {"1234567890123456e-5", "12345678901.23456", false},
        {"9007199254740993.0", "9007199254740992", false},
        {"1.00000000000000011102230246251565404236316680908203125", "1", false},
        {"1.00000000000000011102230246251565404236316680908203126", "1.0000000000000002", false},
        {"1." + std::string(4000, '0') + "1", "1", false},
        {"1.7976931348623158e308", "1.7976931348623157e308", false},
        {"2.5e-308", "2.5e-308", false},
        {"4.9406564584124654e-324", "5e-324", false},
        {"2.4703282292062328e-324", "5e-324", false},
        {"0.000000000000000000000000000", "0", false},
        {"-0E-999", "-0", false},
        {"0e-400", "0", false},
        {"2.4703282292062327e-324", "0", true},
        {"0.0000000001e-2147483639", "0", true},
        {"-12.5E-000000000100000000", "-0", true},
        {"1e-99999999", "0", true},
        {"1.00000000000000000001e-330", "0", true},
        {"0." + std::string(330, '0') + "1", "0", true},
        {"-0." + std::string(330, '0') + "1", "-0", true},
    };
    const std::string before = "* OTIO: {\"otio\":{\"clip\":{\"metadata\":{\"x\":";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number.substr(0, 60));
        const std::string text = KeptValue(c.number);
        Timeline t;
        otiotest::Read(text, &t);
        ASSERT_EQ(t.status, EDL_OK);
        const std::string kept = t.at(0)->pszComment;
        ASSERT_EQ(kept.rfind(before, 0), 0u);
        const std::string written = kept.substr(before.size(), kept.size() - before.size() - 4);
        if (c.number.find_first_of(".eE") == std::string::npos &&
            written.find_first_of(".eE") == std::string::npos) {
            EXPECT_EQ(written, c.value);  // an integer
        } else {
            const double read = std::strtod(written.c_str(), nullptr);
            const double expected = std::strtod(c.value, nullptr);
            EXPECT_EQ(read, expected) << written;
            EXPECT_EQ(std::signbit(read), std::signbit(expected)) << written;
        }
        ASSERT_EQ(t.diagnostics.size(), c.underflow ? 1u : 0u);
        if (c.underflow) {
            EXPECT_EQ(t.diagnostics[0].problem, OtioProblem::NumberUnderflow);
            EXPECT_EQ(t.diagnostics[0].severity, EdlSeverity::Warning);
            EXPECT_EQ(t.diagnostics[0].column, text.find(c.number) + 1);
        }
    }
}

// A number is refused where it starts when it is past a double's range,
// or longer than 4,096 bytes, however much of it could be read. RapidJSON's
// own scan refuses an exponent past 308 by more than the decimals before
// it, a zero's too.
TEST_F(OtioReaderTest, NumbersTooLargeOrTooLongAreRefusedWhereTheyStart) {
    const std::string longest = "1." + std::string(4094, '0');
    Timeline read;
    otiotest::Read(KeptValue(longest), &read);
    EXPECT_EQ(read.status, EDL_OK);
    for (const std::string& number :
         {std::string("1e999"), std::string("-1.7976931348623159e308"), std::string("0e400"),
          "1" + std::string(309, '0'), longest + "0", "0." + std::string(20000, '0') + "1",
          "0." + std::string(4094, '0') + "e5"}) {
        SCOPED_TRACE(number.substr(0, 60));
        const std::string text = "{\"a\": [1,\n 2, " + number + "]}";
        Timeline t;
        otiotest::Read(text, &t);
        EXPECT_EQ(t.status, EDL_LIST_ERRORS);
        ASSERT_EQ(t.diagnostics.size(), 1u);
        EXPECT_EQ(t.diagnostics[0].problem, OtioProblem::Json);
        EXPECT_EQ(t.diagnostics[0].line, 2u);
        EXPECT_EQ(t.diagnostics[0].column, 5u);
        EXPECT_NE(t.diagnostics[0].message.find(number.size() > 4096 ? "longer" : "too large"),
                  std::string::npos)
            << t.diagnostics[0].message;
    }
}

// A run of number bytes is one number and what follows it: only the number
// is judged, so the bytes after it are refused where they stand, never
// read as part of it or passed over.
TEST_F(OtioReaderTest, BytesAfterANumberAreRefusedWhereTheyStand) {
    struct Case {
        const char* number;
        std::size_t refusedAt;  // from the number's first byte
    };
    const Case cases[] = {
        {"1e-1+++++++++", 4},
        {"1.00000000000E-2147483639e", 25},
        {"0.0.0.0", 3},
        {"00.0", 1},
        {"0..", 2},
        {"0.00000000000000000000000.5", 25},
        {"-0.000e+", 8},
        {"0e-400.5", 6},
        {"2e-0000000000000001-", 19},
        {"0e9e91", 3},
        {"-0E1E9", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        ExpectJsonRefusedAt(
            OneTrack(Clip("1", std::string(", \"metadata\": {\"x\": ") + c.number + "}")), c.number,
            c.refusedAt);
    }
}

// NaN and the infinities read as numbers: kept as they are, refused as a
// time; a digit written right after one, or a NaN misspelt into an
// infinity, is no JSON, said where it is.
TEST_F(OtioReaderTest, NaNAndInfinitiesReadAsNumbers) {
    Timeline kept;
    otiotest::Read(KeptValue("[NaN, -Infinity, Inf, -NaN]"), &kept);
    ASSERT_EQ(kept.status, EDL_OK);
    EXPECT_STREQ(
        kept.at(0)->pszComment,
        "* OTIO: {\"otio\":{\"clip\":{\"metadata\":{\"x\":[NaN,-Infinity,Infinity,NaN]}}}}");
    Timeline time;
    otiotest::Read(OneTrack(Clip("NaN")), &time);
    ASSERT_EQ(time.status, EDL_LIST_ERRORS);
    EXPECT_EQ(time.diagnostics[0].problem, OtioProblem::TimeRange);
    // The column of the byte refused, from the value's first.
    struct Refused {
        const char* value;
        std::size_t at;
    };
    for (const Refused& refused :
         {Refused{"Infinity1", 8}, Refused{"NaNe2", 3}, Refused{"NaInfinity", 2},
          Refused{"NInf", 1}, Refused{"-NaInfinitye2", 3}, Refused{"NaN.5", 3},
          Refused{"Infe5", 3}}) {
        SCOPED_TRACE(refused.value);
        ExpectJsonRefusedAt(OneTrack(Clip(refused.value)), refused.value, refused.at);
    }
}

// A lone UTF-16 surrogate escape, which no UTF-8 text can hold, in a name,
// a reel, a kept string or a kept key: refused where it stands, or,
// lenient, read as U+FFFD with a warning there, so that what is read
// writes and reads back. A pair reads as its one character.
TEST_F(OtioReaderTest, LoneSurrogatesAreRefusedOrReadAsReplacementCharacters) {
    const struct {
        const char* escapes;
        const char* lenient;  // what they read as, lenient
        std::size_t lone;
    } cases[] = {
        {"\\uDC00", "\xEF\xBF\xBD", 1},
        {"\\udfff", "\xEF\xBF\xBD", 1},
        {"\\uD800x", "\xEF\xBF\xBDx", 1},
        {"\\uD800\\u0041",
         "\xEF\xBF\xBD"
         "A",
         1},
        {"\\uDBFF", "\xEF\xBF\xBD", 1},
        {"\\uD800\\uD800\\uDC00", "\xEF\xBF\xBD\xF0\x90\x80\x80", 1},
        {"\\uDC00\\uD800", "\xEF\xBF\xBD\xEF\xBF\xBD", 2},
        {"\\uD83D\\uDE00", "\xF0\x9F\x98\x80", 0},
    };
    const char* places[] = {
        "\"name\": \"<%>\"",
        "\"metadata\": {\"cmx_3600\": {\"reel\": \"<%>\"}}",
        "\"metadata\": {\"x\": \"<%>\"}",
        "\"metadata\": {\"<%>\": 1}",
    };
    OtioReadOptions lenient{};
    lenient.mode = EdlReadMode::Lenient;
    for (const auto& c : cases) {
        for (const char* place : places) {
            std::string member = place;
            member.replace(member.find('%'), 1, c.escapes);
            SCOPED_TRACE(member);
            const std::string text = OneTrack(Clip("1", ", " + member));
            const std::size_t column = text.find(c.escapes) + 1;
            Timeline strict;
            otiotest::Read(text, &strict);
            Timeline read;
            otiotest::Read(text, &read, lenient);
            ASSERT_EQ(read.status, EDL_OK);
            ASSERT_EQ(read.diagnostics.size(), c.lone);
            if (c.lone == 0) {
                EXPECT_EQ(strict.status, EDL_OK);
            } else {
                EXPECT_EQ(strict.status, EDL_LIST_ERRORS);
                ASSERT_EQ(strict.diagnostics.size(), 1u);
                EXPECT_EQ(strict.diagnostics[0].problem, OtioProblem::Text);
                EXPECT_EQ(strict.diagnostics[0].column, column);
                EXPECT_EQ(read.diagnostics[0].problem, OtioProblem::LoneSurrogate);
                EXPECT_EQ(read.diagnostics[0].severity, EdlSeverity::Warning);
                EXPECT_EQ(read.diagnostics[0].column, column);
            }
            const CClip* clip = read.at(0);
            std::string texts;
            for (const char* t : {clip->pszName, clip->pszReel, clip->pszComment}) {
                texts += t != nullptr ? t : "";
            }
            EXPECT_NE(texts.find(std::string("<") + c.lenient + ">"), std::string::npos) << texts;
            std::int32_t status = 0;
            const std::string written =
                otiotest::Write(read.chain.first(), EdlRate::Fps24, "", &status);
            ASSERT_EQ(status, EDL_OK);
            Timeline again;
            otiotest::Read(written, &again);
            EXPECT_EQ(again.status, EDL_OK);
            EXPECT_TRUE(again.diagnostics.empty());
        }
    }
}

// Each diagnostic says its line and its byte in it, the first line's and
// the last's too, however many there are.
TEST_F(OtioReaderTest, DiagnosticsSayTheirLineAndColumn) {
    std::string text = "[1e-400,\n";
    for (std::size_t i = 0; i < 3000; ++i) text += std::string(i % 7, ' ') + "1e-400,\n";
    text += "\n\n  -1e-999]";
    Timeline t;
    otiotest::Read(text, &t);
    EXPECT_EQ(t.status, EDL_LIST_ERRORS);  // not a timeline
    ASSERT_EQ(t.diagnostics.size(), 3003u);
    EXPECT_EQ(t.diagnostics[0].line, 1u);
    EXPECT_EQ(t.diagnostics[0].column, 2u);
    for (std::uint64_t i = 0; i < 3000; ++i) {
        EXPECT_EQ(t.diagnostics[i + 1].line, i + 2);
        EXPECT_EQ(t.diagnostics[i + 1].column, i % 7 + 1);
    }
    EXPECT_EQ(t.diagnostics[3001].line, 3004u);
    EXPECT_EQ(t.diagnostics[3001].column, 3u);
    EXPECT_EQ(t.diagnostics[3002].problem, OtioProblem::FieldType);
    EXPECT_EQ(t.diagnostics[3002].line, 1u);
    EXPECT_EQ(t.diagnostics[3002].column, 1u);
}

// Strings of any length read whole, on either side of the length a parse
// reads without walking the text first.
TEST_F(OtioReaderTest, LongStringsReadWhole) {
    for (const std::size_t length : {16381u, 16382u, 16383u, 16384u, 70000u}) {
        SCOPED_TRACE(length);
        const std::string name(length, 'n');
        Timeline t;
        otiotest::Read(OneTrack(Clip("1.0000", ", \"name\": \"" + name + "\\t\"")), &t);
        ASSERT_EQ(t.status, EDL_OK);
        EXPECT_EQ(t.at(0)->dwClipIn, 1u);
        EXPECT_EQ(std::string(t.at(0)->pszName), name + "\t");
    }
}

TEST_F(OtioReaderTest, LenientReadingLeavesOutTheBadClipsOnly) {
    const std::string text = OneTrack(Clip("1") + ", " + Clip("-5") + ", " + Clip("30"));
    Timeline t;
    OtioReadOptions options{};
    options.mode = EdlReadMode::Lenient;
    otiotest::Read(text, &t, options);
    EXPECT_EQ(t.status, EDL_LIST_PARTIAL);
    EXPECT_EQ(t.result.skippedItems, 1u);
    EXPECT_EQ(t.result.errorCount, 1u);
    ASSERT_EQ(t.result.clipCount, 2u);
    EXPECT_EQ(t.at(1)->dwIn, 20u);  // the bad clip's time stays
    EXPECT_EQ(t.at(1)->dwClipIn, 30u);

    Timeline strict;
    otiotest::Read(text, &strict);
    EXPECT_EQ(strict.status, EDL_LIST_ERRORS);
    EXPECT_EQ(strict.result.clipCount, 0u);

    // A transition with an error is left out, not given to the clip after
    // it: what is read writes and reads back without a word.
    std::string twice = Transition("0", "4");
    twice.insert(1, "\"metadata\": {\"vantorel\": {\"effect_name\": 1, \"effect_name\": \"K\"}}, ");
    Timeline bad;
    otiotest::Read(OneTrack(Clip("1") + ", " + twice + ", " + Clip("30")), &bad, options);
    EXPECT_EQ(bad.status, EDL_LIST_PARTIAL);
    EXPECT_TRUE(bad.Has(OtioProblem::DuplicateKey));
    ASSERT_EQ(bad.result.clipCount, 2u);
    EXPECT_EQ(bad.at(1)->dwEffectLen, 0u);
    EXPECT_EQ(bad.at(1)->pszComment, nullptr);
}

TEST_F(OtioReaderTest, ArgumentsAreChecked) {
    OtioReadResult result{};
    EXPECT_EQ(OtioRead(nullptr, 1, nullptr, nullptr, &result), EDL_NULL);
    EXPECT_EQ(OtioRead("{}", 2, nullptr, nullptr, nullptr), EDL_NULL);
    OtioReadOptions options{};
    options.nameSize = 4;
    EXPECT_EQ(OtioRead("{}", 2, nullptr, nullptr, &result, &options), EDL_NULL);
    options.nameSize = 0;
    options.mode = static_cast<EdlReadMode>(7);
    EXPECT_EQ(OtioRead("{}", 2, nullptr, nullptr, &result, &options), EDL_BAD_OPTION);
    // A name longer than its buffer is cut, its length whole.
    char name[4];
    options = OtioReadOptions{};
    options.nameBuffer = name;
    options.nameSize = sizeof name;
    const std::string text = Fixture("harbour.otio");
    ASSERT_EQ(OtioRead(text.data(), text.size(), nullptr, nullptr, &result, &options), EDL_OK);
    EXPECT_STREQ(name, "har");
    EXPECT_EQ(result.nameLength, 7u);
    EdlDeleteChain(result.first);
}

// A refused block anywhere in a read gives EDL_NO_MEMORY and leaves no
// clip and no block: the parse's, a second parse's (a long name sends it
// back to walk the text), a lenient copy's with a surrogate replaced, the
// notes' and the line index of the diagnostics.
TEST_F(OtioReaderTest, EveryRefusedBlockLeavesNothing) {
    OtioReadOptions lenient{};
    lenient.mode = EdlReadMode::Lenient;
    const struct {
        std::string text;
        OtioReadOptions options;
    } reads[] = {
        {Fixture("kept-data.otio"), OtioReadOptions{}},
        {OneTrack(Clip("1", ", \"name\": \"" + std::string(20000, 'n') + "\"")), OtioReadOptions{}},
        {OneTrack(Clip("1", ", \"name\": \"\\uDC00\", \"metadata\": {\"x\": [1e-400, 2e-400]}")),
         lenient},
    };
    for (const auto& read : reads) {
        for (bool sink : {false, true}) {
            for (std::size_t n = 1;; ++n) {
                SCOPED_TRACE(n);
                TestHostReset();
                TestHostRefuseAllocation(n);
                OtioReadResult result{};
                std::uint64_t diagnostics = 0;
                const std::int32_t status = OtioRead(
                    read.text.data(), read.text.size(),
                    sink ? [](void* seen,
                              const OtioDiagnostic*) { ++*static_cast<std::uint64_t*>(seen); }
                         : OtioDiagnosticSink{nullptr},
                    &diagnostics, &result, &read.options);
                if (status == EDL_OK) {
                    EdlDeleteChain(result.first);
                    break;
                }
                ASSERT_EQ(status, EDL_NO_MEMORY);  // else the sweep would not end
                EXPECT_EQ(result.first, nullptr);
                if (sink) {  // each diagnostic counted was given
                    EXPECT_EQ(diagnostics, result.errorCount + result.warningCount);
                }
                EXPECT_EQ(TestHostLiveBlockCount(), 0u);
            }
        }
    }
}

}  // namespace

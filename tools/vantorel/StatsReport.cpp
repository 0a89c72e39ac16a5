// SPDX-License-Identifier: Apache-2.0
// stats: the counts of ListStats as a table for a person or JSON.
#include <algorithm>
#include <cstdio>
#include <string>

#include "Commands.h"
#include "ListEvents.h"
#include "ListStats.h"
#include "RecordWriter.h"
#include "TerminalText.h"

namespace {

// "V1, A1, A2": the tracks the events play on, and how many video tracks
// the input has.
std::string TrackNames(const ListStats& stats, const CommandLine& line) {
    // videoTrack counts from 0 and the names from 1, so 0 is shown as V1.
    std::string names = stats.video ? "V" + std::to_string(line.videoTrack + 1) : "";
    for (std::uint32_t track = 1; track <= 32; ++track) {
        // Bit track - 1 stands for audio track number track: a mask of binary 101 gives A1 and A3.
        if (((stats.audioTracks >> (track - 1)) & 1u) == 0) continue;
        names += (names.empty() ? "A" : ", A") + std::to_string(track);
    }
    if (stats.videoTracks > 1) {
        names += " (of " + std::to_string(stats.videoTracks) + " video tracks)";
    }
    return names;
}

std::string Duration(std::uint64_t frames, EdlRate rate) {
    // Timecode is given a 32-bit frame count, so a larger sum is held at UINT32_MAX; a bare cast
    // would wrap 2^32 + 5 round to 5.
    return Timecode(static_cast<std::uint32_t>(std::min<std::uint64_t>(frames, UINT32_MAX)), rate);
}

// One JSON object: the one place the stats are given as JSON.
void WriteStatsJson(const InputList& list, const ListStats& stats, const CommandLine& line,
                    std::FILE* out) {
    const std::uint64_t span = stats.lastOut - stats.firstIn;
    RecordWriter json(ListFormat::Json, out);
    // OpenRecords is not called, so all that follows are fields of one object, which CloseDocument
    // ends with a single brace.
    json.OpenDocument();
    // The title comes from the list and may hold any bytes, so it goes through Text, which escapes
    // it. The rate's name is the tool's own and goes out as a Label, unescaped.
    json.Text("title", list.title);
    json.Label("rate", EdlRateName(list.rate));
    json.Number("events", stats.events);
    json.Number("clips", stats.clips);
    json.OpenObject("transitions");
    json.Number("total", stats.transitions);
    // Nested in transitions, so it takes two CloseObject calls, inner first, before speedEffects
    // can be a field of the document again. With no kinds it is an empty object.
    json.OpenObject("byKind");
    for (const auto& kind : stats.byTransition) json.Number(kind.first, kind.second);
    json.CloseObject();
    json.CloseObject();
    json.OpenObject("speedEffects");
    json.Number("total", stats.speedEffects);
    json.Number("freezeFrames", stats.freezeFrames);
    json.Number("reverse", stats.reverse);
    json.CloseObject();
    json.Number("reels", stats.reels);
    json.Number("mediaFiles", stats.mediaFiles);
    // The same names as TrackNames gives the table, but as separate array items; the array is
    // empty when no track is used.
    json.OpenArray("tracks");
    if (stats.video) json.ArrayText("V" + std::to_string(line.videoTrack + 1));
    for (std::uint32_t track = 1; track <= 32; ++track) {
        if ((stats.audioTracks >> (track - 1)) & 1u) json.ArrayText("A" + std::to_string(track));
    }
    json.CloseArray();
    json.Number("videoTracks", stats.videoTracks);
    // Both branches write the same two keys, so a program finds them in every document, as null
    // when there is no event to take a time from.
    if (stats.events != 0) {
        json.Label("recordIn", Timecode(stats.firstIn, list.rate));
        json.Label("recordOut", Timecode(stats.lastOut, list.rate));
    } else {
        json.Null("recordIn");
        json.Null("recordOut");
    }
    json.Label("duration", Duration(span, list.rate));
    // The plain frame count keeps all 64 bits, where the timecode before it stops at the 32-bit
    // limit of Duration.
    json.Number("durationFrames", span);
    json.Label("used", Duration(stats.usedFrames, list.rate));
    json.Number("usedFrames", stats.usedFrames);
    json.Number("gaps", stats.gaps);
    json.Number("gapFrames", stats.gapFrames);
    // No record was closed, so nothing has reached the stream yet: this call hands over the whole
    // document.
    json.CloseDocument();
}

void PrintTable(const InputList& list, const ListStats& stats, const CommandLine& line,
                std::FILE* out) {
    std::string kinds;
    for (const auto& kind : stats.byTransition) {
        // The first kind brings the opening bracket and later ones a comma: two kinds x and y
        // counted 2 and 1 give " (x 2, y 1)". With no kinds the text stays empty and the
        // transitions line ends at its number.
        kinds += (kinds.empty() ? " (" : ", ") + kind.first + " " + std::to_string(kind.second);
    }
    if (!kinds.empty()) kinds += ")";
    const std::uint64_t span = stats.lastOut - stats.firstIn;
    // The title is passed through ShownText because this form may go to a terminal, where raw
    // control bytes would act on it.
    std::fprintf(out, "TITLE: %s\nRATE: %s%s\n\n", ShownText(list.title).c_str(),
                 EdlRateName(list.rate), list.RateNote().c_str());
    // The casts here and below give each count exactly the type %llu expects, whatever the
    // platform uses for a 64-bit integer.
    std::fprintf(out, "events         %llu\n", static_cast<unsigned long long>(stats.events));
    std::fprintf(out, "clips          %llu\n", static_cast<unsigned long long>(stats.clips));
    std::fprintf(out, "transitions    %llu%s\n", static_cast<unsigned long long>(stats.transitions),
                 kinds.c_str());
    std::fprintf(out, "speed effects  %llu (%llu freeze frames, %llu reverse)\n",
                 static_cast<unsigned long long>(stats.speedEffects),
                 static_cast<unsigned long long>(stats.freezeFrames),
                 static_cast<unsigned long long>(stats.reverse));
    std::fprintf(out, "reels          %llu\n", static_cast<unsigned long long>(stats.reels));
    std::fprintf(out, "media files    %llu\n", static_cast<unsigned long long>(stats.mediaFiles));
    std::fprintf(out, "tracks         %s\n", TrackNames(stats, line).c_str());
    // Without events there is no first or last frame to name, so the line has a zero duration and
    // no from and to.
    if (stats.events != 0) {
        std::fprintf(out, "duration       %s from %s to %s\n", Duration(span, list.rate).c_str(),
                     Timecode(stats.firstIn, list.rate).c_str(),
                     Timecode(stats.lastOut, list.rate).c_str());
    } else {
        std::fprintf(out, "duration       %s\n", Duration(0, list.rate).c_str());
    }
    std::fprintf(out, "used           %s\n", Duration(stats.usedFrames, list.rate).c_str());
    std::fprintf(out, "gaps           %llu (%s)\n", static_cast<unsigned long long>(stats.gaps),
                 Duration(stats.gapFrames, list.rate).c_str());
}

}  // namespace

void PrintStats(const InputList& list, const CommandLine& line, std::FILE* out) {
    // Counted once, before the format is chosen, so the table and the JSON draw on the same
    // numbers.
    const ListStats stats = ListStats::Of(list);
    if (line.format == ListFormat::Json) {
        WriteStatsJson(list, stats, line, out);
    } else {
        PrintTable(list, stats, line, out);
    }
}

// SPDX-License-Identifier: Apache-2.0
// stats: the counts of ListStats as a table for a person or JSON.
#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "Commands.h"
#include "ListEvents.h"
#include "ListStats.h"
#include "TerminalText.h"

namespace {

// "V1, A1, A2": the tracks the events play on, and how many video tracks
// the input has.
std::string TrackNames(const ListStats& stats, const CommandLine& line) {
    std::string names = stats.video ? "V" + std::to_string(line.videoTrack + 1) : "";
    for (std::uint32_t track = 1; track <= 32; ++track) {
        if (((stats.audioTracks >> (track - 1)) & 1u) == 0) continue;
        names += (names.empty() ? "A" : ", A") + std::to_string(track);
    }
    if (stats.videoTracks > 1) {
        names += " (of " + std::to_string(stats.videoTracks) + " video tracks)";
    }
    return names;
}

std::string Duration(std::uint64_t frames, EdlRate rate) {
    return Timecode(static_cast<std::uint32_t>(std::min<std::uint64_t>(frames, UINT32_MAX)), rate);
}

// One JSON object: the one place the stats are given as JSON.
std::string StatsJson(const InputList& list, const ListStats& stats, const CommandLine& line) {
    using Json = nlohmann::ordered_json;
    Json byKind = Json::object();
    for (const auto& kind : stats.byTransition) byKind[kind.first] = kind.second;
    Json tracks = Json::array();
    if (stats.video) tracks.push_back("V" + std::to_string(line.videoTrack + 1));
    for (std::uint32_t track = 1; track <= 32; ++track) {
        if ((stats.audioTracks >> (track - 1)) & 1u) tracks.push_back("A" + std::to_string(track));
    }
    const std::uint64_t span = stats.lastOut - stats.firstIn;
    const Json record = {
        {"title", IsUtf8(list.title) ? list.title : ShownText(list.title)},
        {"rate", EdlRateName(list.rate)},
        {"events", stats.events},
        {"clips", stats.clips},
        {"transitions", {{"total", stats.transitions}, {"byKind", byKind}}},
        {"speedEffects",
         {{"total", stats.speedEffects},
          {"freezeFrames", stats.freezeFrames},
          {"reverse", stats.reverse}}},
        {"reels", stats.reels},
        {"mediaFiles", stats.mediaFiles},
        {"tracks", tracks},
        {"videoTracks", stats.videoTracks},
        {"recordIn", stats.events != 0 ? Json(Timecode(stats.firstIn, list.rate)) : Json()},
        {"recordOut", stats.events != 0 ? Json(Timecode(stats.lastOut, list.rate)) : Json()},
        {"duration", Duration(span, list.rate)},
        {"durationFrames", span},
        {"used", Duration(stats.usedFrames, list.rate)},
        {"usedFrames", stats.usedFrames},
        {"gaps", stats.gaps},
        {"gapFrames", stats.gapFrames}};
    return record.dump() + "\n";
}

void PrintTable(const InputList& list, const ListStats& stats, const CommandLine& line,
                std::FILE* out) {
    std::string kinds;
    for (const auto& kind : stats.byTransition) {
        kinds += (kinds.empty() ? " (" : ", ") + kind.first + " " + std::to_string(kind.second);
    }
    if (!kinds.empty()) kinds += ")";
    const std::uint64_t span = stats.lastOut - stats.firstIn;
    std::fprintf(out, "TITLE: %s\nRATE: %s%s\n\n", ShownText(list.title).c_str(),
                 EdlRateName(list.rate), list.RateNote().c_str());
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
    const ListStats stats = ListStats::Of(list);
    if (line.format == ListFormat::Json) {
        std::fputs(StatsJson(list, stats, line).c_str(), out);
    } else {
        PrintTable(list, stats, line, out);
    }
}

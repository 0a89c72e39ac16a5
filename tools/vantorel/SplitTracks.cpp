// SPDX-License-Identifier: Apache-2.0
#include <cstdio>
#include <vector>

#include "Commands.h"
#include "ListChoice.h"
#include "TrackCommands.h"
#include "TrackRead.h"

namespace {

constexpr std::uint32_t kAudioTracks = 32;

// The input's name without its folder and extension.
std::string StemOf(const std::string& file) {
    if (file == "-") return "stdin";
    const std::size_t slash = file.find_last_of("/\\");
    std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot != 0) name.resize(dot);
    return name;
}

// The audio tracks that any clip plays on: V1's read holds them all, as
// clips of their own where no video clip matches them.
std::uint32_t AudioTracksUsed(const InputList& v1) {
    std::uint32_t used = 0;
    for (const CClip* clip = v1.first(); clip != nullptr; clip = clip->pNext) {
        used |= clip->dwAudChan;
    }
    return used;
}

// Writes one track's list; false when it has no such video track.
bool WriteTrack(TrackReader* reader, const CommandLine& line, const TrackId& track,
                const std::string& shownFile, DiagnosticReport* report, int* status) {
    InputList list;
    if (!reader->Read(track, &list)) return false;
    KeepTrackClips(track, &list);
    std::vector<std::uint32_t> noLines;
    std::string error;
    if (!ChooseFromList(line, &list, &noLines, report, &error)) {
        std::fprintf(stderr, "vantorel: %s\n", error.c_str());
        *status = 2;
        return true;
    }
    CommandLine out = line;
    out.output = line.output + "/" + StemOf(line.file) + "." + track.Name() +
                 (line.to == FileFormat::Edl ? ".edl" : ".otio");
    *status = WriteList(list, out, shownFile, report);
    if (*status == 0) std::printf("%s\n", out.output.c_str());
    return true;
}

}  // namespace

int SplitTracks(std::string_view text, const CommandLine& line, const std::string& shownFile,
                DiagnosticReport* report, InputList* read) {
    std::vector<TrackId> tracks = line.tracks.tracks;
    if (line.tracks.all) {
        // The command's read is V1's: --track all is no one video track.
        const std::uint32_t used = AudioTracksUsed(*read);
        tracks.clear();
        for (std::uint32_t number = 1; number <= kAudioTracks; ++number) {
            if ((used >> (number - 1)) & 1u) tracks.push_back(TrackId{true, number});
        }
    }
    TrackReader reader(text, line, read);
    int status = 0;
    const bool everyVideo = !line.tracks.Given() || line.tracks.all;
    for (std::uint32_t number = 1; everyVideo; ++number) {
        if (!WriteTrack(&reader, line, TrackId{false, number}, shownFile, report, &status)) break;
        if (status != 0) return status;
    }
    for (const TrackId& track : tracks) {
        if (!WriteTrack(&reader, line, track, shownFile, report, &status)) {
            std::fprintf(stderr, "%s: error: no video track %s\n", shownFile.c_str(),
                         track.Name().c_str());
            return 1;
        }
        if (status != 0) return status;
    }
    return 0;
}

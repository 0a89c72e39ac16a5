// SPDX-License-Identifier: Apache-2.0
#include "TrackRead.h"

#include <algorithm>
#include <utility>

#include "ClipRun.h"
#include "DecimalText.h"
#include "VantorelOtio.h"

namespace {

// Gets the tracks of an input one at a time. TrackReader hands over the command's own read once,
// if it is of the track asked for, and otherwise reads the text again with another videoTrack.
// KeepTrackClips then narrows such a list to the clips that play on the track, and TrackReadLater
// picks out the warnings these further reads make untrue.
constexpr DiagnosticKind kNoVideoTrackKind =
    kOtioKinds + static_cast<DiagnosticKind>(OtioProblem::NoVideoTrack);

}  // namespace

bool TrackReader::Read(const TrackId& track, InputList* list) {
    // Tracks count from 1, videoTrack from 0: V3 is read as 2.
    const std::uint64_t videoTrack = track.audio ? 0 : track.number - 1;
    if (line_.from == FileFormat::Edl && videoTrack != 0) return false;
    if (read_ != nullptr && videoTrack == line_.videoTrack) {
        *list = std::move(*read_);
        read_ = nullptr;
        return true;
    }
    CommandLine read = line_;
    read.videoTrack = videoTrack;
    *list = ReadInputList(text_, read);
    if (list->diagnostics.CountOf(kNoVideoTrackKind) != 0) {
        *list = InputList();
        return false;
    }
    return true;
}

std::uint32_t TrackReader::CountVideoTracks() {
    std::uint32_t count = 1;
    InputList list;
    while (line_.from == FileFormat::Otio && Read(TrackId{false, count + 1}, &list)) ++count;
    return count;
}

bool TrackReadLater(const CommandLine& line, OtioProblem problem, const std::string& message) {
    static const char kNotRead[] = "video track V";
    const bool everyTrack = line.splitTracks || line.command == Command::Flatten;
    if (!everyTrack || problem != OtioProblem::TrackSkipped ||
        message.compare(0, sizeof kNotRead - 1, kNotRead) != 0) {
        return false;
    }
    // In "video track V12 not read" the digits start at 13 and the next blank is at 15, which
    // gives 12.
    const std::size_t digits = sizeof kNotRead - 1;
    const std::size_t end = message.find(' ', digits);
    std::uint32_t number = 0;
    if (end == std::string::npos || !DecimalOf(message.substr(digits, end - digits), &number)) {
        return false;
    }
    if (!line.tracks.Given() || line.tracks.all) return true;
    return std::any_of(
        line.tracks.tracks.begin(), line.tracks.tracks.end(),
        [number](const TrackId& track) { return !track.audio && track.number == number; });
}

void KeepTrackClips(const TrackId& track, InputList* list) {
    // A3 is bit 2, the value 4; the shift needs a number from 1 to 32.
    const std::uint32_t bit = track.audio ? 1u << (track.number - 1) : 0;
    ClipRun kept;
    ClipRun dropped;
    std::uint64_t count = 0;
    for (CClip* clip = list->chain.first(); clip != nullptr;) {
        CClip* next = clip->pNext;
        const bool plays = track.audio ? (clip->dwAudChan & bit) != 0 : clip->dwVidChan != 0;
        if (plays && track.audio) {
            clip->dwVidChan = 0;
            clip->dwAudChan = bit;
        }
        (plays ? kept : dropped).Append(clip);
        count += plays ? 1 : 0;
        clip = next;
    }
    // Released first, so that reset does not free clips that are now in one of the two runs.
    list->chain.release();
    list->chain.reset(kept.head);
    list->clipCount = count;
    const vedl::Chain discarded(dropped.head);
}

// SPDX-License-Identifier: Apache-2.0
// The tracks of the input, each read on its own: the .otio reader gives one
// video track a read, so each track is a read of the whole text, but for
// the one the command has read already.
#ifndef VANTOREL_TOOL_TRACKREAD_H
#define VANTOREL_TOOL_TRACKREAD_H

#include <cstdint>
#include <string>
#include <string_view>

#include "CommandLine.h"
#include "InputList.h"
#include "TrackChoice.h"
#include "VantorelOtio.h"

class TrackReader {
public:
    /// Reads from `text` as ReadInputList reads it for `line`; `read`, if
    /// not null, is the command's read of line.videoTrack, taken (once) in
    /// place of reading that track again. Both must outlive the reader.
    TrackReader(std::string_view text, const CommandLine& line, InputList* read)
        : text_(text), line_(line), read_(read) {}

    /// Reads `track`: a video track as the reader gives it (CMX 3600: V1,
    /// the list), its clips of audio alone too; for an audio track, V1,
    /// which holds every audio track's clips. false, with nothing read,
    /// when the input has no such video track.
    bool Read(const TrackId& track, InputList* list);

    /// The video tracks of the input: 1 for CMX 3600; for .otio, the
    /// tracks from V2 on are read until one is not there.
    std::uint32_t CountVideoTracks();

private:
    std::string_view text_;
    const CommandLine& line_;
    InputList* read_;
};

/// true for the reader's warning that a video track was not read
/// (OtioProblem::TrackSkipped, "video track Vn not read: ..."), where the
/// command line reads that track too (convert --split-tracks, flatten):
/// a warning that would not be true of what the command does.
bool TrackReadLater(const CommandLine& line, OtioProblem problem, const std::string& message);

/// Keeps the clips of a track's read that play on it: for a video track
/// those with video (their audio tracks with them), for an audio track
/// those that play on it, each with that track alone. The others are
/// deleted.
void KeepTrackClips(const TrackId& track, InputList* list);

#endif

// SPDX-License-Identifier: Apache-2.0
// One track of the input, read on its own: the .otio reader gives one video
// track a read, so each track is a read of the whole text.
#ifndef VANTOREL_TOOL_TRACKREAD_H
#define VANTOREL_TOOL_TRACKREAD_H

#include <string_view>

#include "CommandLine.h"
#include "InputList.h"
#include "TrackChoice.h"

/// Reads `track` of `text` as ReadInputList reads the command line's video
/// track: a video track as the reader gives it (CMX 3600: V1, the list),
/// its clips of audio alone too; for an audio track, V1, which holds every
/// audio track's clips. false, with nothing read, when the input has no
/// such video track.
bool ReadTrack(std::string_view text, const CommandLine& line, const TrackId& track,
               InputList* list);

/// The video tracks of `text`: 1 for CMX 3600; for .otio, the tracks from
/// V2 on are read until one is not there.
std::uint32_t CountVideoTracks(std::string_view text, const CommandLine& line);

/// Keeps the clips of a track's read that play on it: for a video track
/// those with video (their audio tracks with them), for an audio track
/// those that play on it, each with that track alone. The others are
/// deleted.
void KeepTrackClips(const TrackId& track, InputList* list);

#endif

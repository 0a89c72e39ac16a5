// SPDX-License-Identifier: Apache-2.0
// The tracks --track names: V1, V2... (or 1, 2...), A1 to A32, or all.
#ifndef VANTOREL_TOOL_TRACKCHOICE_H
#define VANTOREL_TOOL_TRACKCHOICE_H

#include <cstdint>
#include <string>
#include <vector>

struct TrackId {
    bool audio = false;
    std::uint32_t number = 1;  ///< from 1, as editors count them

    /// "V1", "A2".
    std::string Name() const { return (audio ? "A" : "V") + std::to_string(number); }
};

struct TrackChoice {
    std::vector<TrackId> tracks;  ///< as given, each once
    bool all = false;             ///< every video track (and audio, --audio)

    bool Given() const { return all || !tracks.empty(); }
    /// One video track alone, what every command reads.
    bool OneVideoTrack() const { return !all && tracks.size() == 1 && !tracks[0].audio; }
};

/// Adds the tracks of `text`, a comma list of V<n>, <n>, A<n> (1 to 32)
/// and all, to *choice. false with *error set to one line for a person.
bool AddTracks(const std::string& text, TrackChoice* choice, std::string* error);

#endif

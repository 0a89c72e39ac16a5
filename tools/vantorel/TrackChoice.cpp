// SPDX-License-Identifier: Apache-2.0
#include "TrackChoice.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kAudioTracks = 32;

// One to nine digits, not 0.
bool TrackNumberOf(const std::string& text, std::uint32_t* number) {
    if (text.empty() || text.size() > 9) return false;
    std::uint32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    *number = value;
    return value != 0;
}

bool TrackOf(const std::string& text, TrackId* track) {
    const char kind = text.empty() ? '\0' : text[0];
    track->audio = kind == 'A' || kind == 'a';
    const bool named = track->audio || kind == 'V' || kind == 'v';
    if (!TrackNumberOf(named ? text.substr(1) : text, &track->number)) return false;
    return !track->audio || track->number <= kAudioTracks;
}

}  // namespace

bool AddTracks(const std::string& text, TrackChoice* choice, std::string* error) {
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        const std::string part = text.substr(start, comma - start);
        TrackId track;
        if (part == "all") {
            choice->all = true;
        } else if (TrackOf(part, &track)) {
            const bool known = std::any_of(
                choice->tracks.begin(), choice->tracks.end(), [&track](const TrackId& each) {
                    return each.audio == track.audio && each.number == track.number;
                });
            if (!known) choice->tracks.push_back(track);
        } else {
            *error =
                "--track takes tracks counted from 1 as editors count them, V1 (or 1), "
                "V2..., A1 to A32 or all, parted by commas, not '" +
                part + "'";
            return false;
        }
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

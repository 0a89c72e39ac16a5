// SPDX-License-Identifier: Apache-2.0
#include "TrackChoice.h"

#include <algorithm>

#include "DecimalText.h"

namespace {

// Turns the comma list of --track into a TrackChoice. AddTracks cuts the text at the commas and
// gives each part other than "all" to TrackOf, which reads an optional letter and a number from 1.
// Tracks are added to what *choice already holds, and those before a bad part stay in it.
constexpr std::uint32_t kAudioTracks = 32;

bool TrackOf(const std::string& text, TrackId* track) {
    const char kind = text.empty() ? '\0' : text[0];
    track->audio = kind == 'A' || kind == 'a';
    const bool named = track->audio || kind == 'V' || kind == 'v';
    if (!DecimalOf(named ? text.substr(1) : text, &track->number) || track->number == 0) {
        return false;
    }
    return !track->audio || track->number <= kAudioTracks;
}

}  // namespace

bool AddTracks(const std::string& text, TrackChoice* choice, std::string* error) {
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // Without a further comma the count is larger than what is left, and substr stops at the
        // end of the text.
        const std::string part = text.substr(start, comma - start);
        TrackId track;
        if (part == "all") {
            choice->all = true;
        } else if (TrackOf(part, &track)) {
            // "V1,1" names one track twice and adds it once.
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

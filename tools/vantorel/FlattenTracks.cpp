// SPDX-License-Identifier: Apache-2.0
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "ClipTrim.h"
#include "Commands.h"
#include "ListChoice.h"
#include "TrackCommands.h"
#include "TrackRead.h"

namespace {

// What of a clip is seen: its record frames `part`.
struct Piece {
    RecordRange part;
    const CClip* clip;
    EdlRate rate;
};

// The record frames a higher track covers, as disjoint spans by their
// first frame.
class Covered {
public:
    /// The spans of [from, to) not covered, in order, to *parts; then
    /// covers them.
    void TakeUncovered(std::uint32_t from, std::uint32_t to, std::vector<RecordRange>* parts) {
        auto at = spans_.upper_bound(from);
        if (at != spans_.begin() && std::prev(at)->second > from) --at;
        std::uint32_t start = from;
        while (at != spans_.end() && at->first < to) {
            if (at->first > start) parts->push_back(RecordRange{start, at->first});
            start = std::max(start, at->second);
            ++at;
        }
        if (start < to) parts->push_back(RecordRange{start, to});
        Cover(from, to);
    }

private:
    void Cover(std::uint32_t from, std::uint32_t to) {
        auto at = spans_.upper_bound(from);
        if (at != spans_.begin() && std::prev(at)->second >= from) --at;
        while (at != spans_.end() && at->first <= to) {
            from = std::min(from, at->first);
            to = std::max(to, at->second);
            at = spans_.erase(at);
        }
        spans_.emplace(from, to);
    }

    std::map<std::uint32_t, std::uint32_t> spans_;
};

// The video tracks to flatten, each read and selected; false with the
// status to exit with when one cannot be.
bool ReadTracks(std::string_view text, const CommandLine& line, const std::string& shownFile,
                DiagnosticReport* report, std::vector<InputList>* reads, int* status) {
    std::vector<TrackId> tracks;
    for (const TrackId& track : line.tracks.tracks) {
        if (!track.audio) tracks.push_back(track);
    }
    const bool every = tracks.empty() || line.tracks.all;
    if (every) tracks.clear();
    for (std::size_t i = 0; every || i < tracks.size(); ++i) {
        const TrackId track = every ? TrackId{false, static_cast<std::uint32_t>(i + 1)} : tracks[i];
        InputList list;
        if (!ReadTrack(text, line, track, &list)) {
            if (every) break;
            std::fprintf(stderr, "%s: error: no video track %s\n", shownFile.c_str(),
                         track.Name().c_str());
            *status = 1;
            return false;
        }
        std::vector<std::uint32_t> noLines;
        std::string error;
        if (!ChooseFromList(line, &list, &noLines, report, &error)) {
            std::fprintf(stderr, "vantorel: %s\n", error.c_str());
            *status = 2;
            return false;
        }
        reads->push_back(std::move(list));
    }
    return true;
}

}  // namespace

int FlattenTracks(std::string_view text, const CommandLine& line, const std::string& shownFile,
                  DiagnosticReport* report) {
    std::vector<InputList> reads;
    int status = 0;
    if (!ReadTracks(text, line, shownFile, report, &reads, &status)) return status;
    InputList flat;
    flat.format = line.from;
    if (!reads.empty()) {
        flat.rate = reads.front().rate;
        flat.title = reads.front().title;
    }
    // The highest track first: what it covers, the tracks under it do not show.
    Covered covered;
    std::vector<Piece> pieces;
    std::vector<RecordRange> parts;
    for (std::size_t track = reads.size(); track-- > 0;) {
        EdlRate rate = reads[track].rate;
        for (const CClip* clip = reads[track].first(); clip != nullptr;
             rate = EdlRateAfter(clip, rate), clip = clip->pNext) {
            if (clip->dwVidChan == 0 || clip->Dur() == 0) continue;
            parts.clear();
            covered.TakeUncovered(clip->In(), clip->In() + clip->Dur(), &parts);
            for (const RecordRange& part : parts) pieces.push_back(Piece{part, clip, rate});
        }
    }
    std::sort(pieces.begin(), pieces.end(),
              [](const Piece& a, const Piece& b) { return a.part.from < b.part.from; });
    for (const Piece& piece : pieces) {
        // The reads own their clips: each piece is a copy, cut to what shows.
        flat.madeClips.emplace_back(const_cast<CClip*>(piece.clip));
        CClip* clip = &flat.madeClips.back();
        TrimClip(clip, piece.part, piece.rate);
        if (piece.part.from != piece.clip->In()) clip->SetEffect(0, nullptr, 0);
        clip->dwClipAux = 0;
        clip->dwAudChan = 0;
        if (flat.madeClips.size() > 1) {
            CClip* before = &flat.madeClips[flat.madeClips.size() - 2];
            before->pNext = clip;
            clip->pPrev = before;
        }
    }
    flat.clipCount = flat.madeClips.size();
    return WriteList(flat, line, shownFile, report);
}

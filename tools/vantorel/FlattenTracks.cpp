// SPDX-License-Identifier: Apache-2.0
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "ClipRun.h"
#include "ClipTrim.h"
#include "Commands.h"
#include "ExitRelease.h"
#include "ListChoice.h"
#include "TrackCommands.h"
#include "TrackRead.h"

namespace {

// What of a clip is seen: its record frames `part`.
struct Piece {
    RecordRange part;
    CClip* clip;
    EdlRate rate;
};

// The record frames a higher track covers, as disjoint spans by their
// first frame.
class Covered {
public:
    /// The spans of [from, to) not covered, in order, to *parts.
    void Uncovered(std::uint32_t from, std::uint32_t to, std::vector<RecordRange>* parts) const {
        auto at = spans_.upper_bound(from);
        if (at != spans_.begin() && std::prev(at)->second > from) --at;
        std::uint32_t start = from;
        for (; at != spans_.end() && at->first < to; ++at) {
            if (at->first > start) parts->push_back(RecordRange{start, at->first});
            start = std::max(start, at->second);
        }
        if (start < to) parts->push_back(RecordRange{start, to});
    }

    /// Covers [from, to): the span it meets or touches grows, most often
    /// the last, as a track's clips come in record order.
    void Cover(std::uint32_t from, std::uint32_t to) {
        auto at = spans_.upper_bound(from);
        if (at != spans_.begin() && std::prev(at)->second >= from) {
            --at;
        } else {
            at = spans_.emplace_hint(at, from, to);
        }
        at->second = std::max(at->second, to);
        for (auto next = std::next(at); next != spans_.end() && next->first <= at->second;) {
            at->second = std::max(at->second, next->second);
            next = spans_.erase(next);
        }
    }

private:
    std::map<std::uint32_t, std::uint32_t> spans_;
};

// The video tracks to flatten, each read and chosen from; false with the
// status to exit with when one cannot be.
bool ReadTracks(TrackReader* reader, const CommandLine& line, const std::string& shownFile,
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
        if (!reader->Read(track, &list)) {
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

// The pieces of every track that no higher track covers, the highest
// track first; the lowest need not be covered, as none is under it.
std::vector<Piece> SeenPieces(std::vector<InputList>* reads) {
    Covered covered;
    std::vector<Piece> pieces;
    // A piece a clip, most often: held at once, not grown (flatten of the
    // million-event list 5% faster, outside the spread of runs).
    std::uint64_t clips = 0;
    for (const InputList& read : *reads) clips += read.clipCount;
    pieces.reserve(static_cast<std::size_t>(clips));
    std::vector<RecordRange> parts;
    for (std::size_t track = reads->size(); track-- > 0;) {
        EdlRate rate = (*reads)[track].rate;
        for (CClip* clip = (*reads)[track].chain.first(); clip != nullptr;
             rate = EdlRateAfter(clip, rate), clip = clip->pNext) {
            if (clip->dwVidChan == 0 || clip->Dur() == 0) continue;
            parts.clear();
            covered.Uncovered(clip->In(), clip->In() + clip->Dur(), &parts);
            for (const RecordRange& part : parts) pieces.push_back(Piece{part, clip, rate});
            if (track != 0) covered.Cover(clip->In(), clip->In() + clip->Dur());
        }
    }
    const auto earlier = [](const Piece& a, const Piece& b) { return a.part.from < b.part.from; };
    // One track's pieces come in its order already.
    if (!std::is_sorted(pieces.begin(), pieces.end(), earlier)) {
        std::sort(pieces.begin(), pieces.end(), earlier);
    }
    return pieces;
}

// Each read's clips, to be linked in one chain again once the flat one is
// written.
std::vector<CClip*> ClipsOf(std::vector<InputList>* reads) {
    std::vector<CClip*> clips;
    for (InputList& read : *reads) {
        for (CClip* clip = read.chain.release(); clip != nullptr; clip = clip->pNext) {
            clips.push_back(clip);
        }
    }
    return clips;
}

}  // namespace

int FlattenTracks(std::string_view text, const CommandLine& line, const std::string& shownFile,
                  DiagnosticReport* report, InputList* read) {
    TrackReader reader(text, line, read);
    std::vector<InputList> reads;
    int status = 0;
    if (!ReadTracks(&reader, line, shownFile, report, &reads, &status)) return status;
    InputList flat;
    flat.format = line.from;
    if (!reads.empty()) {
        flat.rate = reads.front().rate;
        flat.title = reads.front().title;
    }
    const std::vector<Piece> pieces = SeenPieces(&reads);
    const std::vector<CClip*> owned = ClipsOf(&reads);
    // A clip seen in one piece is linked as it is; a further piece of it is
    // a copy of the tool's own, cut to what shows.
    ClipRun seen;
    std::vector<bool> taken;
    for (const Piece& piece : pieces) {
        const bool whole = piece.part.from == piece.clip->In() &&
                           piece.part.to == piece.clip->In() + piece.clip->Dur();
        CClip* clip = piece.clip;
        if (!whole) {
            flat.madeClips.emplace_back(piece.clip);
            clip = &flat.madeClips.back();
            TrimClip(clip, piece.part, piece.rate);
            if (piece.part.from != piece.clip->In()) clip->SetEffect(0, nullptr, 0);
        }
        clip->dwClipAux = 0;
        clip->dwAudChan = 0;
        seen.Append(clip);
    }
    flat.madeFirst = seen.head;
    flat.clipCount = pieces.size();
    status = WriteList(flat, line, shownFile, report);
    // The reads' clips, in one chain again, go with the process, as the
    // other commands' do.
    ClipRun all;
    for (CClip* clip : owned) all.Append(clip);
    LeaveChainToExit(vedl::Chain(all.head));
    return status;
}

// SPDX-License-Identifier: Apache-2.0
#include "ListStats.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "InputList.h"
#include "ListEvents.h"
#include "MediaNote.h"

namespace {

// The media each note of the comment names.
void AddMedia(const char* comment, std::unordered_set<std::string>* media) {
    // A null comment becomes an empty view, so the loop does not run.
    std::string_view rest = comment != nullptr ? comment : "";
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view value;
        // On a last line without a line end, `end` is npos and substr takes all that is left. A
        // note with an empty value names no media and is not counted.
        if (IsMediaNote(rest.substr(0, end), &value) && !value.empty()) media->emplace(value);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
}

}  // namespace

// Goes over the events once for the counts, gathering the record span of each clip, then sorts the
// spans and sweeps them for gaps and used frames. The sets count a reel or media name once however
// many clips carry it.
ListStats ListStats::Of(const InputList& list) {
    ListStats stats;
    std::unordered_set<std::string> reels;
    std::unordered_set<std::string> media;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> spans;
    EventWalk walk(list.first(), list.rate);
    ListEvent event;
    while (walk.Next(&event)) {
        // The first event sets firstIn whatever its value; comparing alone would keep the starting
        // value if that were lower.
        if (stats.events == 0 || event.RecordIn() < stats.firstIn) stats.firstIn = event.RecordIn();
        stats.lastOut = std::max(stats.lastOut, event.RecordOut());
        ++stats.events;
        // The walk has already moved its own rate past this event, so the counting is followed
        // again here, clip by clip, for SpeedOf.
        EdlRate rate = event.rate;
        for (const CClip* clip = event.first;; clip = clip->pNext) {
            ++stats.clips;
            // A key counts even with an effect length of 0; other kinds count only with a length.
            if (clip->dwEffectLen != 0 || IsKeyKind(clip->dwEffectType)) {
                ++stats.transitions;
                ++stats.byTransition[TransitionText(*clip)];
            }
            std::int32_t milliFps = 0;
            if (SpeedOf(*clip, rate, &milliFps)) {
                ++stats.speedEffects;
                stats.freezeFrames += milliFps == 0 ? 1u : 0u;
                stats.reverse += milliFps < 0 ? 1u : 0u;
            }
            if (clip->pszReel != nullptr) reels.emplace(clip->pszReel);
            AddMedia(clip->pszComment, &media);
            stats.audioTracks |= clip->dwAudChan;
            stats.video = stats.video || clip->dwVidChan != 0;
            // A clip of no length covers no frames, so it can neither fill nor split a gap.
            if (clip->Dur() != 0) spans.emplace_back(clip->In(), clip->In() + clip->Dur());
            rate = EdlRateAfter(clip, rate);
            if (clip == event.last) break;
        }
    }
    stats.videoTracks = list.videoTracks;
    stats.reels = reels.size();
    stats.mediaFiles = media.size();
    // A list's events come in record order, most of them: the sort is
    // near linear on them.
    std::sort(spans.begin(), spans.end());
    std::uint32_t coveredTo = 0;
    bool any = false;
    for (const auto& span : spans) {
        // Spans 0-100, 50-120 and 130-150 give one gap of 10 frames and 100 + 20 + 20 = 140 used
        // frames: an overlap counts once. Time before the first span is no gap.
        if (any && span.first > coveredTo) {
            ++stats.gaps;
            stats.gapFrames += span.first - coveredTo;
        }
        const std::uint32_t from = any ? std::max(span.first, coveredTo) : span.first;
        if (span.second > from) stats.usedFrames += span.second - from;
        // The larger end is kept because a span can lie inside an earlier one: after 0-100, a span
        // 20-30 leaves coveredTo at 100.
        coveredTo = any ? std::max(coveredTo, span.second) : span.second;
        any = true;
    }
    return stats;
}

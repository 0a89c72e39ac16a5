// SPDX-License-Identifier: Apache-2.0
#include "TimelineCheck.h"

#include <algorithm>
#include <vector>

#include "ListEvents.h"
#include "RateText.h"

namespace {

// Video, then audio tracks 1 to 32 (dwAudChan bit n-1 for track n): events
// of different tracks may share record times, as split audio does.
constexpr std::size_t kTracks = 33;

// Track 0 gives "V" and track 3 gives "A3".
std::string TrackName(std::size_t track) { return track == 0 ? "V" : "A" + std::to_string(track); }

// The tracks of both clips of a two-line transition.
bool OnTrack(const ListEvent& event, std::size_t track) {
    // One line of the event on video is enough, so a transition from black or from another reel
    // still counts.
    if (track == 0) return event.first->dwVidChan != 0 || event.last->dwVidChan != 0;
    // Track 1 tests bit 0 and track 32 bit 31, the highest the shift reaches; track 0 has returned
    // above, so the shift is never by -1.
    return ((event.first->dwAudChan | event.last->dwAudChan) >> (track - 1)) & 1u;
}

// An event on a track, the one that ends last so far.
struct TrackEnd {
    // The other fields mean nothing until an event has been put on the track.
    bool used = false;
    // Tells events apart where one event is held on several tracks.
    std::uint64_t index = 0;
    std::string number;
    std::uint32_t in = 0;
    std::uint32_t out = 0;
    EdlRate rate{};  ///< the counting of its times
};

std::string Frames(std::uint32_t count) {
    return std::to_string(count) + (count == 1 ? " frame" : " frames");
}

// Takes the events in list order and compares each one with the event that ends last on each of
// its tracks, then enters it there itself.
class Checker {
public:
    Checker(const std::string& shownFile, std::FILE* out) : shownFile_(shownFile), out_(out) {}

    void Add(const ListEvent& event) {
        const std::uint32_t in = event.RecordIn();
        const std::uint32_t out = event.RecordOut();
        // Only a smaller record in goes back; events of different tracks that start together pass.
        const bool goesBack = timeline_.events != 0 && in < previousIn_;
        if (goesBack) {
            Warn("event " + event.number + ": record in " + Timecode(in, event.rate) +
                 " lies before that of event " + previousNumber_ + ", " +
                 Timecode(previousIn_, event.rate) + ": the record times go back");
        }
        // Earlier events already compared with this one. Where event 1 and event 2 both play on V,
        // A1 and A2, their overlap is told once, under V.
        std::vector<std::uint64_t> seen;
        const TrackEnd* before = nullptr;
        for (std::size_t track = 0; track < kTracks; ++track) {
            const TrackEnd& end = ends_[track];
            if (!OnTrack(event, track) || !end.used) continue;
            // The lowest track in use decides, video first. It is set even when the times go back,
            // since the transition check below needs it.
            if (before == nullptr) before = &end;
            // Times that go back have had their warning above, and overlaps measured from them
            // would only repeat it.
            if (goesBack || std::find(seen.begin(), seen.end(), end.index) != seen.end()) continue;
            seen.push_back(end.index);
            // Each branch subtracts the smaller from the larger, as the counts are unsigned. With
            // an earlier out of 110, an in of 100 overlaps by 10 frames, 115 leaves a gap of 5,
            // and 110 says nothing.
            if (in < end.out) {
                Warn("events " + end.number + " and " + event.number + " overlap on " +
                     TrackName(track) + " by " + Frames(end.out - in) + ": " + event.number +
                     " starts at " + Timecode(in, event.rate) + ", " + end.number + " ends at " +
                     Timecode(end.out, end.rate));
            } else if (in > end.out) {
                Inform("gap of " + Frames(in - end.out) + " (" +
                       Timecode(in - end.out, event.rate) + ") on " + TrackName(track) +
                       " between event " + end.number + ", ending at " +
                       Timecode(end.out, end.rate) + ", and event " + event.number + " at " +
                       Timecode(in, event.rate));
            }
        }
        // Has to come before the loop below, which overwrites the entries that `before` points
        // into.
        CheckTransition(event, before);
        for (std::size_t track = 0; track < kTracks; ++track) {
            TrackEnd& end = ends_[track];
            // A track keeps its latest end, not its latest event. After an event out at 500 and
            // one inside it out at 300, an event in at 400 is still found to overlap the first by
            // 100 frames.
            if (!OnTrack(event, track) || (end.used && end.out > out)) continue;
            end = TrackEnd{true, event.index, event.number, in, out, event.rate};
        }
        timeline_.firstIn = timeline_.events == 0 ? in : std::min(timeline_.firstIn, in);
        if (timeline_.events == 0 || out > timeline_.lastOut) {
            timeline_.lastOut = out;
            // Kept beside the out point, so that it can be written in the counting of the event it
            // came from.
            timeline_.lastOutRate = event.rate;
        }
        (IsDropFrame(event.rate) ? timeline_.dropFrame : timeline_.nonDrop) = true;
        // Raised only after the tests above, which take a count of 0 to mean the first event.
        ++timeline_.events;
        previousIn_ = in;
        previousNumber_ = event.number;
    }

    Timeline Done() const { return timeline_; }

private:
    // The transition plays over the event's own record range, from the
    // event before it on its tracks.
    void CheckTransition(const ListEvent& event, const TrackEnd* before) {
        const std::uint32_t length = event.last->dwEffectLen;
        // A length of 0 is a plain cut, with nothing to compare.
        if (length == 0) return;
        const std::uint32_t own = event.last->Dur();
        if (length > own) {
            Warn("event " + event.number + ": its transition of " + Frames(length) +
                 " is longer than the event, " + Frames(own));
        }
        // `before` is null for the first event on its tracks. A transition exactly as long as the
        // earlier event passes.
        if (before != nullptr && length > before->out - before->in) {
            Warn("event " + event.number + ": its transition of " + Frames(length) +
                 " is longer than event " + before->number + " before it, " +
                 Frames(before->out - before->in));
        }
    }

    void Warn(const std::string& text) {
        std::fprintf(out_, "%s: warning: %s\n", shownFile_.c_str(), text.c_str());
        ++timeline_.warnings;
    }

    // Leaves the warning count alone, so gaps do not show in it.
    void Inform(const std::string& text) {
        std::fprintf(out_, "%s: info: %s\n", shownFile_.c_str(), text.c_str());
    }

    // A reference, so the caller's string has to outlive the checker.
    const std::string& shownFile_;
    std::FILE* out_;
    TrackEnd ends_[kTracks];
    Timeline timeline_;
    std::uint32_t previousIn_ = 0;
    std::string previousNumber_;
};

}  // namespace

Timeline CheckTimeline(const CClip* first, EdlRate rate, const std::string& shownFile,
                       std::FILE* out) {
    Checker checker(shownFile, out);
    EventWalk walk(first, rate);
    ListEvent event;
    while (walk.Next(&event)) checker.Add(event);
    return checker.Done();
}

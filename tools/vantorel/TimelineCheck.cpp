// SPDX-License-Identifier: Apache-2.0
#include "TimelineCheck.h"

#include <algorithm>

#include "ListEvents.h"
#include "RateText.h"

namespace {

// Video, then audio tracks 1 to 32 (dwAudChan bit n-1 for track n): events
// of different tracks may share record times, as split audio does.
constexpr std::size_t kTracks = 33;

std::string TrackName(std::size_t track) { return track == 0 ? "V" : "A" + std::to_string(track); }

// The tracks of both clips of a two-line transition, bit 0 for video.
std::uint64_t TracksOf(const ListEvent& event) {
    const bool video = event.first->dwVidChan != 0 || event.last->dwVidChan != 0;
    // Widened before the shift: track 32 is bit 31 of the mask and moves to bit 32, which 32 bits
    // would lose. Audio bits 0x3 with video give 0x7: V, A1 and A2.
    return (std::uint64_t{event.first->dwAudChan | event.last->dwAudChan} << 1) | (video ? 1u : 0u);
}

// An event on a track, the one that ends last so far.
struct TrackEnd {
    bool used = false;
    ListEvent event;
    std::uint32_t in = 0;
    std::uint32_t out = 0;
};

std::string Frames(std::uint32_t count) { return Counted(count, "frame", "frames"); }

// Takes the events in list order. Each is compared with the event that ends last on each of its
// tracks, and only then put in ends_ itself.
class Checker {
public:
    explicit Checker(DiagnosticReport* report) : report_(report) {}

    void Add(const ListEvent& event) {
        const std::uint32_t in = event.RecordIn();
        const std::uint32_t out = event.RecordOut();
        // Compared with the event just before in the list, whatever its tracks; the first event
        // has none, and an equal record in does not go back.
        const bool goesBack = timeline_.events != 0 && in < previous_.RecordIn();
        if (goesBack) {
            Warn(kGoesBackKind,
                 "event " + event.Number() + ": record in " + Timecode(in, event.rate) +
                     " lies before that of event " + previous_.Number() + ", " +
                     Timecode(previous_.RecordIn(), previous_.rate) + ": the record times go back");
        }
        const std::uint64_t tracks = TracksOf(event);
        // The events met on the tracks, each reported once.
        std::uint64_t met[kTracks];
        // At most one entry a track, so met cannot overflow. Two events that overlap on V and A1
        // are reported once, on V, the lowest track they share.
        std::size_t metCount = 0;
        const TrackEnd* before = nullptr;
        // Up to the event's highest track only: most events have one or two.
        for (std::size_t track = 0; (tracks >> track) != 0; ++track) {
            const TrackEnd& end = ends_[track];
            if (((tracks >> track) & 1u) == 0 || !end.used) continue;
            // Set before the skips below, so the transition check has its event before even where
            // no overlap or gap is reported.
            if (before == nullptr) before = &end;
            // Lines of one number are one event, layered as a key over its
            // background is.
            if (goesBack || end.event.SameNumber(event) ||
                std::find(met, met + metCount, end.event.index) != met + metCount) {
                continue;
            }
            met[metCount++] = end.event.index;
            // The record out is the first frame after the event. With end.out 100, an event in at
            // 90 overlaps by 10 frames, one at 110 leaves a gap of 10, and one at 100 gives
            // neither.
            if (in < end.out) {
                Warn(kOverlapKind,
                     "events " + end.event.Number() + " and " + event.Number() + " overlap on " +
                         TrackName(track) + " by " + Frames(end.out - in) + ": " + event.Number() +
                         " starts at " + Timecode(in, event.rate) + ", " + end.event.Number() +
                         " ends at " + Timecode(end.out, end.event.rate));
            } else if (in > end.out) {
                Inform(kGapKind, "gap of " + Frames(in - end.out) + " (" +
                                     Timecode(in - end.out, event.rate) + ") on " +
                                     TrackName(track) + " between event " + end.event.Number() +
                                     ", ending at " + Timecode(end.out, end.event.rate) +
                                     ", and event " + event.Number() + " at " +
                                     Timecode(in, event.rate));
            }
        }
        // Must come before the loop below: `before` points into ends_, and that loop may overwrite
        // the entry with this very event.
        CheckTransition(event, before);
        for (std::size_t track = 0; (tracks >> track) != 0; ++track) {
            TrackEnd& end = ends_[track];
            // An event that ends later than this one stays. After one ending at 200 and one ending
            // at 150, an event in at 180 is still found to overlap the first. On equal ends the
            // later event in the list takes the place.
            if (((tracks >> track) & 1u) == 0 || (end.used && end.out > out)) continue;
            end = TrackEnd{true, event, in, out};
        }
        // The first event sets firstIn outright, as the minimum with the initial 0 would stay 0.
        timeline_.firstIn = timeline_.events == 0 ? in : std::min(timeline_.firstIn, in);
        if (timeline_.events == 0 || out > timeline_.lastOut) {
            timeline_.lastOut = out;
            timeline_.lastOutRate = event.rate;
        }
        (IsDropFrame(event.rate) ? timeline_.dropFrame : timeline_.nonDrop) = true;
        ++timeline_.events;
        previous_ = event;
    }

    Timeline Done() const { return timeline_; }

private:
    // The transition plays over the event's own record range, from the
    // event before it on its tracks.
    void CheckTransition(const ListEvent& event, const TrackEnd* before) {
        const std::uint32_t length = event.last->dwEffectLen;
        if (length == 0) return;
        const std::uint32_t own = event.last->Dur();
        if (length > own) {
            Warn(kLongTransitionKind, "event " + event.Number() + ": its transition of " +
                                          Frames(length) + " is longer than the event, " +
                                          Frames(own));
        }
        // The length of the event before is its record out less its record in, as kept in its
        // TrackEnd; an event with none before it on its tracks skips this test.
        if (before != nullptr && length > before->out - before->in) {
            Warn(kTransitionOverBeforeKind, "event " + event.Number() + ": its transition of " +
                                                Frames(length) + " is longer than event " +
                                                before->event.Number() + " before it, " +
                                                Frames(before->out - before->in));
        }
    }

    void Warn(DiagnosticKind kind, const std::string& text) {
        report_->Print(kind, DiagnosticLevel::Warning, text);
        ++timeline_.warnings;
    }

    // Unlike Warn, leaves the count of warnings alone, so a list with nothing but gaps ends with
    // 0.
    void Inform(DiagnosticKind kind, const std::string& text) {
        report_->Print(kind, DiagnosticLevel::Info, text);
    }

    DiagnosticReport* report_;
    TrackEnd ends_[kTracks];
    Timeline timeline_;
    ListEvent previous_;
};

}  // namespace

// The chain must stay in place for the whole walk, as the events kept in ends_ and previous_ still
// point to its clips.
Timeline CheckTimeline(const CClip* first, EdlRate rate, DiagnosticReport* report) {
    Checker checker(report);
    EventWalk walk(first, rate);
    ListEvent event;
    while (walk.Next(&event)) checker.Add(event);
    return checker.Done();
}

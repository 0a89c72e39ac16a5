// SPDX-License-Identifier: Apache-2.0
// The lists the EDL benchmarks read and write: events as editing systems
// give them, at 30 fps non-drop, the record times running on without a gap.
#ifndef VANTOREL_BENCH_SAMPLELIST_H
#define VANTOREL_BENCH_SAMPLELIST_H

#include <cstdint>
#include <string>

namespace bench {

// What varies between the lists: the number of events, their lengths in
// frames, and their tracks. Every event is firstLength + (event * 7) %
// lengthSpread frames long, and a transition lasts at most the shortest of
// them, so that no event is shorter than its transition.
struct ListShape {
    std::uint32_t events;
    std::uint32_t firstLength;
    std::uint32_t lengthSpread;
    std::uint32_t dissolveFrames;
    std::uint32_t wipeFrames;
    // True: wipes and black on video alone, some cuts on audio alone with
    // tracks 3 and 4 added (AUD), so that each track has gaps. False: every
    // event on V, A1 and A2, and no AUD line: no track has a gap.
    bool tracksComeAndGo;
    // True: every event on V alone (tracksComeAndGo aside), so that events
    // may overlap in record, which no audio track takes.
    bool videoAlone;
    // True: every event from the list's first record in, so that all
    // overlap in record. False: each where the one before ends.
    bool allAtOnce;
    // True: the notes of a conform on top: a media note on every event
    // with a source (a file, or an image sequence on a wipe's), and a LOC
    // note on one event in five.
    bool conformNotes = false;
};

// 10,000 events of one to four seconds, as a reel of a feature.
constexpr ListShape kTenThousandEvents{10000, 30, 90, 30, 15, true, false, false};
// A million events of 8 to 12 frames, so that the record times stay below
// the 30 fps ceiling, on which a check finds nothing to report.
constexpr ListShape kMillionEvents{1000000, 8, 5, 8, 8, false, false, false};
// The million events on V alone, one after another, and all from one
// record in: the same events, on one video track or on a million.
constexpr ListShape kMillionVideoEvents{1000000, 8, 5, 8, 8, false, true, false};
constexpr ListShape kMillionOverlappingEvents{1000000, 8, 5, 8, 8, false, true, true};
// The million events with the media and LOC notes of a conform, which
// `vantorel media` and `markers` list.
constexpr ListShape kMillionConformEvents{1000000, 8, 5, 8, 8, false, false, false, true};
// 15,000 events on V, A1 and A2: a timeline of some 33,000 audio copies.
constexpr ListShape kFifteenThousandEvents{15000, 30, 90, 30, 15, false, false, false};

// The text of a list of that shape: mostly cuts with a clip name note, and
// among them dissolves (two lines), wipes, black, speed lines and comments.
// The same shape gives the same bytes.
std::string SampleList(const ListShape& shape);

}  // namespace bench

#endif

// SPDX-License-Identifier: Apache-2.0
// What each list of tests/edl/data reads as, how its events are counted,
// and lookups of a list and its row by file name. On the C run-time alone,
// so that the C-run-time-only programs of tests/crt check the lists against
// the same rows as the EDL suites.
#ifndef VANTOREL_TESTS_EDL_EXAMPLELISTEXPECTATIONS_H
#define VANTOREL_TESTS_EDL_EXAMPLELISTEXPECTATIONS_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ExampleLists.h"
#include "VantorelEdl.h"

struct ExampleExpectation {
    const char* name;
    EdlRate rate;  // the rate the list is read at
    std::int32_t status;
    std::uint64_t clips;
    std::uint32_t events;  // as EventCount counts them
    std::uint64_t errors;
    std::uint64_t warnings;
    const char* title;
};

inline constexpr ExampleExpectation kExampleExpectations[] = {
    {"above-999.edl", EdlRate::Fps30, EDL_OK, 5, 5, 0, 0, "PAST EVENT 999"},
    {"audio-channels.edl", EdlRate::Fps30, EDL_OK, 10, 10, 0, 2, "TRACKS BEYOND A2"},
    {"audio-tracks.edl", EdlRate::Fps30, EDL_OK, 11, 11, 0, 0, "AUDIO TRACKS"},
    {"before-first-event.edl", EdlRate::Fps30, EDL_OK, 2, 2, 0, 0, "NOTES BEFORE THE FIRST EVENT"},
    {"black-bars.edl", EdlRate::Fps30, EDL_OK, 7, 5, 0, 0, "BLACK AND BARS"},
    {"bom-padding.edl", EdlRate::Fps30, EDL_OK, 2, 2, 0, 1, "SAVED WITH A BYTE ORDER MARK"},
    {"crlf-tabs.edl", EdlRate::Fps30, EDL_OK, 3, 3, 0, 0, "CRLF AND TABS"},
    {"cuts.edl", EdlRate::Fps30, EDL_OK, 3, 3, 0, 0, "CUTS ONLY"},
    {"dissolves-wipes.edl", EdlRate::Fps30, EDL_OK, 12, 7, 0, 0, "DISSOLVES AND WIPES"},
    {"drop-frame-5994.edl", EdlRate::Fps59_94, EDL_OK, 2, 2, 0, 0, "59.94 DROP FRAME"},
    {"drop-frame-labels.edl", EdlRate::Fps29_97, EDL_OK, 3, 3, 0, 1,
     "NO FCM LINE, DROP-FRAME LABELS"},
    {"drop-frame.edl", EdlRate::Fps29_97, EDL_OK, 6, 6, 0, 0, "DROP FRAME WITH A CHANGE"},
    {"drop-frame.written.edl", EdlRate::Fps29_97, EDL_OK, 6, 6, 0, 0, "DROP FRAME WITH A CHANGE"},
    {"event-numbers.edl", EdlRate::Fps30, EDL_OK, 6, 6, 0, 0, "EVENT NUMBERS AS WRITTEN"},
    {"fcm-disagrees.edl", EdlRate::Fps29_97, EDL_OK, 3, 3, 0, 2, "lower case headers"},
    {"film-24.edl", EdlRate::Fps24, EDL_OK, 2, 2, 0, 1, "FILM AT 24"},
    {"keys.edl", EdlRate::Fps30, EDL_OK, 7, 6, 0, 0, "KEYS"},
    {"mac-cr.edl", EdlRate::Fps30, EDL_OK, 3, 3, 0, 0, "MAC CLASSIC"},
    {"malformed.edl", EdlRate::Fps29_97, EDL_LIST_ERRORS, 0, 0, 17, 0, "MALFORMED LINES"},
    {"mistyped-events.edl", EdlRate::Fps30, EDL_OK, 2, 2, 0, 2, "TYPING ERRORS"},
    {"mixed-line-ends.edl", EdlRate::Fps30, EDL_OK, 3, 3, 0, 0, "MIXED LINE ENDS"},
    {"motion.edl", EdlRate::Fps30, EDL_OK, 4, 4, 0, 0, "MOTION EFFECTS"},
    {"notes.edl", EdlRate::Fps25, EDL_OK, 3, 3, 0, 1, "NOTES AND NAMES"},
    {"notes.written.edl", EdlRate::Fps25, EDL_OK, 3, 3, 0, 1, "NOTES AND NAMES"},
    {"record-gap.edl", EdlRate::Fps30, EDL_OK, 3, 3, 0, 0, "A GAP AND A REVERSE"},
    {"two-line-numbers.edl", EdlRate::Fps30, EDL_OK, 6, 4, 0, 2, "PAIRED BY NUMBER"},
};

inline constexpr std::size_t kExampleExpectationCount =
    sizeof kExampleExpectations / sizeof kExampleExpectations[0];

// The events of the chain from `first`, walked as the writer numbers them
// (EdlEventLast): a two-line transition is one event.
inline std::uint32_t EventCount(const CClip* first) {
    std::uint32_t events = 0;
    for (const CClip* c = first; c != nullptr; c = EdlEventLast(c)->pNext) ++events;
    return events;
}

// The embedded list of that file name, or null.
inline const ExampleList* FindExampleList(const char* name) {
    for (std::size_t i = 0; i < kExampleListCount; ++i) {
        if (std::strcmp(kExampleLists[i].name, name) == 0) return &kExampleLists[i];
    }
    return nullptr;
}

// The row of that file name, or null.
inline const ExampleExpectation* FindExampleExpectation(const char* name) {
    for (const ExampleExpectation& e : kExampleExpectations) {
        if (std::strcmp(e.name, name) == 0) return &e;
    }
    return nullptr;
}

#endif

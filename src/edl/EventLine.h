// SPDX-License-Identifier: Apache-2.0
// One event line of a list, read into its values in two steps: the fields
// but the timecodes, then (once the counting is settled, which the labels'
// separators may choose) the four timecodes. A refused line gives its
// problem with a message for a person.
#ifndef VANTOREL_EDL_EVENTLINE_H
#define VANTOREL_EDL_EVENTLINE_H

#include <cstddef>
#include <cstdint>

#include "Channels.h"
#include "Fields.h"
#include "Rates.h"
#include "TextOut.h"
#include "Transition.h"
#include "VantorelEdl.h"

namespace vantorel::edl {

// What the separators before the frames of an event's timecodes say.
enum class LabelStyle {
    kNeither,  // '.' or ',' somewhere, or a field that is no timecode
    kDrop,     // a ';' among them
    kNonDrop,  // ':' in all four
};

struct EventLine {
    Field number;
    std::uint32_t numberAux;  // dwClipAux for the number
    Field source;
    Field channelField;
    Channels channels;
    Transition transition;
    std::uint32_t length;  // transition length; 0 for a cut
    Field times[4];
    std::uint32_t sourceIn;
    std::uint32_t sourceOut;
    std::uint32_t recordIn;
    std::uint32_t recordOut;
};

// The fields of the line from `first` on, its first field as the line
// classifier found it; `loneCr` when the line ended at a lone CR. `line`
// holds no line end.
EdlProblem ReadEventFields(const char* line, std::size_t length, const Field& first, bool loneCr,
                           EventLine* event, TextOut& message);

LabelStyle LabelsOf(const EventLine& event);

// The four timecodes at the rate, and their order.
EdlProblem ReadEventTimes(const RateInfo& rate, EventLine* event, TextOut& message);

// The label of the frame, for messages.
void PutLabel(TextOut& out, std::uint32_t frame, const RateInfo& rate);

}  // namespace vantorel::edl

#endif

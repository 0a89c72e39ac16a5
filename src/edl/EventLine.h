// SPDX-License-Identifier: Apache-2.0
// One event line of a list, read into its values, or the error it holds
// with a message for a person.
#ifndef VANTOREL_EDL_EVENTLINE_H
#define VANTOREL_EDL_EVENTLINE_H

#include <cstddef>
#include <cstdint>

#include "Fields.h"
#include "Rates.h"
#include "TextOut.h"
#include "Transition.h"
#include "VantorelEdl.h"

namespace vantorel::edl {

struct EventLine {
    Field source;
    std::uint32_t vidChan;
    std::uint32_t audChan;
    Transition transition;
    std::uint32_t length;  // transition length; 0 for a cut
    std::uint32_t sourceIn;
    std::uint32_t sourceOut;
    std::uint32_t recordIn;
    std::uint32_t recordOut;
};

// EdlProblem::None with *event filled, or the error with its message put
// to `message`. `line` holds no line end.
EdlProblem ReadEventLine(const char* line, std::size_t length, const RateInfo& rate,
                         EventLine* event, TextOut& message);

}  // namespace vantorel::edl

#endif

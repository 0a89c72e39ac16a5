// SPDX-License-Identifier: Apache-2.0
// What a line of a list is, as the reader takes it. The writer asks the
// same question of each comment line it writes, so that it writes only
// lines the reader keeps as they are.
#ifndef VANTOREL_EDL_LINEKIND_H
#define VANTOREL_EDL_LINEKIND_H

#include <cstddef>
#include <cstdint>

#include "Fields.h"

namespace vantorel::edl {

enum class LineKind {
    kBlank,       // spaces and tabs only
    kEvent,       // the first field is all digits
    kTitle,       // "TITLE:"; value is the title
    kFcmDrop,     // "FCM: DROP FRAME"
    kFcmNonDrop,  // "FCM: NON-DROP FRAME"
    kFcmOther,    // "FCM:" and anything else
    kFromName,    // "* FROM CLIP NAME:"; value is the name, maybe empty
    kToName,      // "* TO CLIP NAME:"; value likewise
    kAudTracks,   // "AUD" and tracks 3 and 4 only; tracks holds their bits
    kAudOther,    // "AUD" and anything else
    kOther,       // every other line: notes, M2, locators, the unknown
};

struct LineInfo {
    LineKind kind;
    Field value;
    std::uint32_t tracks;  // kAudTracks: dwAudChan bits 2 and 3
};

// `line` holds no line end.
LineInfo ClassifyLine(const char* line, std::size_t length);

}  // namespace vantorel::edl

#endif

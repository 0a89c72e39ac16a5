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
    kTitle,       // "TITLE:", any case; value is the title
    kFcmDrop,     // "FCM: DROP FRAME", any case
    kFcmNonDrop,  // "FCM: NON-DROP FRAME" or "FCM: NON DROP FRAME", any case
    kFcmOther,    // "FCM:" and anything else
    kFromName,    // "* FROM CLIP NAME:", star or not; value is the name, maybe empty
    kToName,      // "* TO CLIP NAME:", likewise
    kFullReel,    // "* FULL REEL NAME:"; value is the reel, maybe empty
    kAudTracks,   // "AUD" and tracks 3 and 4 only; tracks holds their bits
    kAudOther,    // "AUD" and anything else
    kOther,       // every other line: notes, M2, locators, the unknown
};

struct LineInfo {
    LineKind kind;
    Field first;           // the first field (empty for a blank line)
    Field value;           // what the kinds above call their value
    std::uint32_t tracks;  // kAudTracks: dwAudChan bits 2 and 3
};

// `line` holds no line end. The line is walked no further than its kind
// needs: an event line only to the end of its first field.
LineInfo ClassifyLine(const char* line, std::size_t length);

// A line (ending at `end`) of none of CMX 3600's kinds: no event line, no
// line the format names (TITLE:, FCM:, M2, SPLIT:, AUD, EFFECTS NAME IS, a
// name or full reel note with or without its star), no "*" note. The
// reader keeps it; the writer gives it as a note, "* " before it, which
// other readers take.
bool IsBareLine(const LineInfo& info, const char* end);

// What the reader makes of a kept line as the writer writes it: the line's
// own kind, or, for a bare line (*noted true), that of the note it is
// written as, which may be a name or full reel note.
LineInfo ClassifyWritten(const char* line, std::size_t length, bool* noted);

// A "* CHANNELS: field" note, as the reader keeps a channel field with a
// track above 32: the field, or an empty one for any other line.
Field ChannelsNoteField(const char* line, std::size_t length);
constexpr char kChannelsNote[] = "* CHANNELS: ";
constexpr char kFullReelNote[] = "* FULL REEL NAME: ";

// True when a full reel note of `reel` gives back the reel a writer cut to
// `column`: the column is at least 8 bytes (the narrowest reel width), and
// the note's reel is one word, longer, and starts with it.
bool FullReelExtends(const Field& column, const Field& reel);

}  // namespace vantorel::edl

#endif

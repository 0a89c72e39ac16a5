// SPDX-License-Identifier: Apache-2.0
// Timecode at every rate: the rates, labels known for frames (the drop-frame
// minute and ten-minute boundaries, 23:59:59 and the ceilings among them) and
// texts the parser refuses, each with its status. On the C run-time alone,
// so that the C-run-time-only programs of tests/crt check the same table as
// the timecode suite.
#ifndef VANTOREL_TESTS_EDL_TIMECODETABLE_H
#define VANTOREL_TESTS_EDL_TIMECODETABLE_H

#include <cstdint>

#include "VantorelEdl.h"

// Constant tables that drive loops over the timecode formatter and parser, so a new case is a new
// row and needs no new test code. A known pair is checked in both directions, frame to label and
// label to frame, while a refusal goes through the parser only. Rows do not depend on one another
// or on their order, and each carries a short reason that TimecodeTest.cpp prints when a check
// fails. The rate list serves the checks that hold at every rate; kCountings in that file must
// grow with it, since a static_assert compares their sizes.
inline constexpr EdlRate kAllRates[] = {
    EdlRate::Fps23_976, EdlRate::Fps24, EdlRate::Fps25,    EdlRate::Fps29_97,   EdlRate::Fps29_97DF,
    EdlRate::Fps30,     EdlRate::Fps50, EdlRate::Fps59_94, EdlRate::Fps59_94DF, EdlRate::Fps60,
};

// The label has to be the formatter's exact output, because it is compared as a whole string: a
// semicolon before the frames in drop frame, a colon otherwise. The parser is looser about that
// separator, so a wrong one here fails only the formatting half.
struct KnownPair {
    EdlRate rate;
    std::uint32_t frame;
    const char* label;
    const char* why;
};

// Drop-frame numbers follow from minute lengths. At 29.97 a minute has 1800 labels, less 2 unless
// its number divides by ten, so ten minutes hold 1800 + 9 * 1798 = 17982 frames, an hour 6 * 17982
// = 107892 and a day 24 * 107892 = 2589408. At 59.94 four labels go: 3600 + 9 * 3596 = 35964. The
// ceiling is TC_MAX_FRAME unless two hour digits run out first, as at 24, where 100 hours would be
// frame 8640000.
inline constexpr KnownPair kKnownPairs[] = {
    {EdlRate::Fps23_976, 0, "00:00:00:00", "frame 0"},
    {EdlRate::Fps23_976, 24, "00:00:01:00", "counted as 24"},
    {EdlRate::Fps23_976, 86400 * 24 - 24, "23:59:59:00", "23:59:59"},
    {EdlRate::Fps24, 1439, "00:00:59:23", "last frame of a minute"},
    {EdlRate::Fps24, 86400 * 24 - 24, "23:59:59:00", "23:59:59"},
    {EdlRate::Fps24, 8639999, "99:59:59:23", "the ceiling: two hour digits"},
    {EdlRate::Fps25, 90000, "01:00:00:00", "one hour"},
    {EdlRate::Fps25, 86400 * 25 - 25, "23:59:59:00", "23:59:59"},
    {EdlRate::Fps25, 8999999, "99:59:59:24", "the ceiling: two hour digits"},
    {EdlRate::Fps29_97, 1800, "00:01:00:00", "non-drop skips nothing"},
    {EdlRate::Fps29_97, 86400 * 30 - 30, "23:59:59:00", "23:59:59"},
    {EdlRate::Fps29_97DF, 1799, "00:00:59;29", "last frame of minute 0"},
    {EdlRate::Fps29_97DF, 1800, "00:01:00;02", "minute 1 starts at ;02"},
    {EdlRate::Fps29_97DF, 3597, "00:01:59;29", "last frame of minute 1"},
    {EdlRate::Fps29_97DF, 3598, "00:02:00;02", "minute 2 starts at ;02"},
    {EdlRate::Fps29_97DF, 17981, "00:09:59;29", "last frame before minute 10"},
    {EdlRate::Fps29_97DF, 17982, "00:10:00;00", "minute 10 keeps ;00"},
    {EdlRate::Fps29_97DF, 17984, "00:10:00;02", "and ;01"},
    {EdlRate::Fps29_97DF, 19782, "00:11:00;02", "minute 11 drops again"},
    {EdlRate::Fps29_97DF, 107892, "01:00:00;00", "one hour of drop frame"},
    {EdlRate::Fps29_97DF, 2589408 - 30, "23:59:59;00", "23:59:59"},
    {EdlRate::Fps29_97DF, 2589408, "24:00:00;00", "a day of drop frame"},
    {EdlRate::Fps29_97DF, TC_MAX_FRAME, "99:05:56;22", "the ceiling is TC_MAX_FRAME"},
    {EdlRate::Fps30, 108000, "01:00:00:00", "one hour"},
    {EdlRate::Fps30, 86400 * 30 - 30, "23:59:59:00", "23:59:59"},
    {EdlRate::Fps30, TC_MAX_FRAME, "99:00:00:00", "the ceiling, 99 hours"},
    {EdlRate::Fps50, 180000, "01:00:00:00", "one hour"},
    {EdlRate::Fps50, 86400 * 50 - 50, "23:59:59:00", "23:59:59"},
    {EdlRate::Fps50, TC_MAX_FRAME, "59:24:00:00", "the ceiling"},
    {EdlRate::Fps59_94, 3600, "00:01:00:00", "non-drop skips nothing"},
    {EdlRate::Fps59_94, 86400 * 60 - 60, "23:59:59:00", "23:59:59"},
    {EdlRate::Fps59_94DF, 3599, "00:00:59;59", "last frame of minute 0"},
    {EdlRate::Fps59_94DF, 3600, "00:01:00;04", "minute 1 starts at ;04"},
    {EdlRate::Fps59_94DF, 35964, "00:10:00;00", "minute 10 keeps ;00 to ;03"},
    {EdlRate::Fps59_94DF, 215784, "01:00:00;00", "one hour of drop frame"},
    {EdlRate::Fps59_94DF, 5178816 - 60, "23:59:59;00", "23:59:59"},
    {EdlRate::Fps59_94DF, 5178816, "24:00:00;00", "a day of drop frame"},
    {EdlRate::Fps60, 216000, "01:00:00:00", "one hour"},
    {EdlRate::Fps60, 86400 * 60 - 60, "23:59:59:00", "23:59:59"},
    {EdlRate::Fps60, TC_MAX_FRAME, "49:30:00:00", "the ceiling"},
};

// The status is the one exact code the parser must return, and the test also expects the caller's
// frame to be left unchanged.
struct TimecodeRefusal {
    EdlRate rate;
    const char* text;
    std::int32_t status;
    const char* why;
};

// A text with two faults pins the order of the checks: 00:01:60;00 has second 60 and must give
// EDL_TC_FIELD, not EDL_TC_DROP_LABEL. The ceiling rows are well-formed labels one frame past the
// last rows of kKnownPairs for their rates, so they move with TC_MAX_FRAME.
inline constexpr TimecodeRefusal kTimecodeRefusals[] = {
    {EdlRate::Fps30, "01:00:00", EDL_TC_SYNTAX, "too short"},
    {EdlRate::Fps30, "01:00:00:000", EDL_TC_SYNTAX, "too long"},
    {EdlRate::Fps30, " 1:00:00:00", EDL_TC_SYNTAX, "a blank for a digit"},
    {EdlRate::Fps30, "01;00:00:00", EDL_TC_SYNTAX, "only the last separator may vary"},
    {EdlRate::Fps30, "01:00:00/00", EDL_TC_SYNTAX, "an unknown last separator"},
    {EdlRate::Fps30, "+1:00:00:00", EDL_TC_SYNTAX, "a sign"},
    {EdlRate::Fps30, "01:60:00:00", EDL_TC_FIELD, "minute 60"},
    {EdlRate::Fps30, "01:00:60:00", EDL_TC_FIELD, "second 60"},
    {EdlRate::Fps30, "01:00:00:30", EDL_TC_FIELD, "frame 30 at 30"},
    {EdlRate::Fps25, "01:00:00:25", EDL_TC_FIELD, "frame 25 at 25"},
    {EdlRate::Fps23_976, "01:00:00:24", EDL_TC_FIELD, "frame 24 at 23.976"},
    {EdlRate::Fps59_94DF, "01:00:00;60", EDL_TC_FIELD, "frame 60 at 59.94"},
    {EdlRate::Fps29_97DF, "00:01:00;00", EDL_TC_DROP_LABEL, ";00 of minute 1"},
    {EdlRate::Fps29_97DF, "00:01:00:01", EDL_TC_DROP_LABEL, "the separator does not matter"},
    {EdlRate::Fps59_94DF, "00:11:00;03", EDL_TC_DROP_LABEL, ";03 at 59.94"},
    {EdlRate::Fps29_97DF, "00:01:60;00", EDL_TC_FIELD, "a field is checked before the label"},
    {EdlRate::Fps30, "99:00:00:01", EDL_TC_CEILING, "one past TC_MAX_FRAME"},
    {EdlRate::Fps60, "49:30:00:01", EDL_TC_CEILING, "one past TC_MAX_FRAME at 60"},
    {EdlRate::Fps29_97DF, "99:05:56;23", EDL_TC_CEILING, "one past TC_MAX_FRAME in drop frame"},
};

#endif

// SPDX-License-Identifier: Apache-2.0
// The meaning of each status and problem code, for a person.
#include "VantorelEdl.h"

// Turns the codes the library reports, a status from a call or a problem in a list or clip, into
// fixed English phrases. Both functions are plain switches without shared state. They return
// string literals, so a pointer stays good for the whole program and must not be freed. A number
// outside the known codes gets a phrase too, never null.
const char* EdlStatusText(std::int32_t status) {
    switch (status) {
        case EDL_OK:
            return "success";
        case EDL_NULL:
            return "a needed pointer is null";
        case EDL_NO_MEMORY:
            // ScratchText::Grow gives the same false for a missing block and for a text past 32
            // bits, so one phrase names both.
            return "out of memory: the host's OrvAlloc or new gave none, or a text is too long "
                   "for a 32-bit block";
        case EDL_TOO_SMALL:
            // From EdlWrite it comes with the full length in the result, enough to size a buffer
            // for a second call.
            return "the output buffer is too short";
        case EDL_BAD_RATE:
            return "not one of the frame rates";
        case EDL_TC_SYNTAX:
            return "not a timecode: expected HH:MM:SS:FF";
        case EDL_TC_FIELD:
            // At 25 fps 10:00:00:25 ends here, as frames run from 0 to 24. Hours have no test of
            // their own in ParseTimecode: too many of them meet the ceiling instead.
            return "a timecode field out of range";
        case EDL_TC_DROP_LABEL:
            // At 29.97 drop frame 00:01:00;00 and 00:01:00;01 do not exist, but 00:10:00;00 does.
            return "a timecode label that drop-frame counting skips";
        case EDL_TC_CEILING:
            return "a frame past the last timecode of the rate";
        case EDL_LIST_ERRORS:
            return "the list has errors: no clips are given";
        case EDL_UNWRITABLE:
            return "a clip or the title cannot be written as a CMX 3600 list that reads back "
                   "the same";
        case EDL_LIST_PARTIAL:
            return "the list has errors: the events that could be read are given, the others "
                   "left out";
        case EDL_NOT_FOUND:
            return "not found";
        case EDL_BAD_OPTION:
            return "an option out of its range";
        default:
            return "not a VantorelEdl status code";
    }
}

// Without a default, a compiler that checks enum switches can point out an EdlProblem that has no
// phrase; a value outside the enum falls through to the last return.
const char* EdlProblemText(EdlProblem problem) {
    switch (problem) {
        case EdlProblem::None:
            return "no problem";
        case EdlProblem::EventFields:
            return "an event line with too few or too many fields";
        case EdlProblem::Channels:
            return "a channel field that is none of V, A, A2, AA, B, A3 to A32, their pairs, "
                   "with /V, or NONE";
        case EdlProblem::Transition:
            // A W field takes one to three digits, so W7 passes like W007, but W000 and W1000 do
            // not.
            return "a transition that is none of C, D, W001 to W999, K, K B or K O";
        case EdlProblem::TransitionLength:
            return "a transition length that is not a frame count";
        case EdlProblem::Timecode:
            return "a timecode that cannot be read at the rate";
        case EdlProblem::RecordOrder:
            return "a record out before the record in";
        case EdlProblem::NulByte:
            return "a NUL byte inside a line";
        case EdlProblem::FrameCodeMode:
            return "an FCM line that is neither DROP FRAME nor NON-DROP FRAME";
        case EdlProblem::EventNumber:
            return "an event number too long to keep";
        case EdlProblem::LengthMismatch:
            return "source and record lengths differ, and no M2 speed accounts for it";
        case EdlProblem::SourceReversed:
            return "a source out before the source in";
        case EdlProblem::ZeroLengthTransition:
            return "a transition of length 0, read as a cut";
        case EdlProblem::DropFrameRate:
            return "drop frame at a rate that has no drop-frame counting";
        case EdlProblem::BeforeFirstEvent:
            return "a line before the first event that acts on it, or that no event keeps";
        case EdlProblem::AudioLine:
            return "an AUD line that names no track 3 or 4";
        case EdlProblem::DropFrameLabel:
            return "';' labels chose drop-frame counting, or disagree with the FCM line";
        case EdlProblem::TransitionPairing:
            return "the event numbers and the empty outgoing line disagree about a two-line "
                   "transition";
        case EdlProblem::NotAnEvent:
            return "a line that looks like an event line but is kept as a note";
        case EdlProblem::Padding:
            return "^Z and NUL bytes after the list, ignored";
        case EdlProblem::HighTrack:
            return "an audio track above 32, kept in a note";
        case EdlProblem::BareLine:
            return "a line of no CMX 3600 kind, kept, and written back as a note";
        case EdlProblem::Reel:
            return "a reel that holds a blank or line break";
        case EdlProblem::Name:
            // An empty name counts here as well; a null one does not, as the writer then leaves
            // the name note out.
            return "a name with a line break, or of blanks only";
        case EdlProblem::Comment:
            return "a comment line that would not read back unchanged";
        case EdlProblem::Title:
            return "a title with a line break or NUL";
        case EdlProblem::Effect:
            // The writer gives this for a kind above 999 that is no key, and for a length above
            // TC_MAX_FRAME.
            return "an effect with no CMX 3600 transition";
        case EdlProblem::ChannelSet:
            return "channels with no CMX 3600 channel field";
        case EdlProblem::TimeRange:
            return "a time past the last timecode of the rate";
        case EdlProblem::ChainLoop:
            // EdlWrite looks for a loop before it writes the header, as its walk along pNext would
            // not end otherwise.
            return "the chain comes back to a clip already written";
    }
    return "not a VantorelEdl problem code";
}

// SPDX-License-Identifier: Apache-2.0
// The meaning of each problem code, for a person.
#include "VantorelOtio.h"

// Turns a problem code into a fixed English phrase through a single switch, with no state of its
// own. Each return is a string literal, so the pointer is never null, must not be freed and stays
// valid as long as the program runs. The switch has no default label, which lets a compiler warn
// when an enumerator is added without its phrase; a value that no case names falls through to the
// last return.
const char* OtioProblemText(OtioProblem problem) {
    switch (problem) {
        case OtioProblem::None:
            // OtioWrite and OtioWriteTo start their result with this code and leave it for
            // failures such as EDL_BAD_RATE, so look at the status before showing this text.
            return "no problem";
        case OtioProblem::Json:
            return "not JSON";
        case OtioProblem::Depth:
            return "arrays and objects nested too deep";
        case OtioProblem::DuplicateKey:
            return "an object naming a key twice";
        case OtioProblem::Schema:
            return "an OTIO_SCHEMA that is unknown where it stands, or of a newer version";
        case OtioProblem::MissingField:
            return "a required field is absent";
        case OtioProblem::FieldType:
            return "a field of the wrong JSON type";
        case OtioProblem::Rate:
            return "a rate that is none of 23.976, 24, 25, 29.97, 30, 50, 59.94 and 60";
        case OtioProblem::TimeRange:
            return "a time negative or past the frame ceiling";
        case OtioProblem::NoVideoTrack:
            return "the video track asked for is not there";
        case OtioProblem::TransitionPlace:
            return "a transition without the item it overlaps";
        case OtioProblem::Text:
            return "a name or reel holding a NUL byte, or a lone UTF-16 surrogate escape";
        case OtioProblem::NotWholeFrame:
            return "a time that is not a whole frame, rounded";
        case OtioProblem::RateNear:
            return "a rate close to, not exactly, one of the rates";
        case OtioProblem::TrackSkipped:
            return "a track not read";
        case OtioProblem::AudioUnmatched:
            return "an audio clip with no video clip of its range and source";
        case OtioProblem::NotKept:
            return "data that no clip keeps";
        case OtioProblem::NumberUnderflow:
            return "a number too small for a double, read as zero";
        case OtioProblem::LoneSurrogate:
            return "a lone UTF-16 surrogate escape, read as U+FFFD";
        case OtioProblem::NotWindows1252:
            return "a character the timeline's code page, Windows-1252, has not: kept as UTF-8";
        case OtioProblem::ChainLoop:
            return "a chain whose pNext leads back to a clip already written";
        case OtioProblem::RecordOrder:
            return "a clip over one before it on an audio track both use";
        // Writer::Take also gives this code when the JSON parses but the kept transition's
        // in_offset has no numeric rate and value, or comes to more frames than the clip's effect
        // length or duration.
        case OtioProblem::KeptJson:
            return "a comment that begins as kept JSON but does not parse as it";
    }
    // Without this, an integer cast to OtioProblem could run off the function's end, which is
    // undefined.
    return "not a VantorelOtio problem code";
}

// SPDX-License-Identifier: Apache-2.0
#include "EventLine.h"

#include <cstring>

#include "Timecode.h"

namespace vantorel::edl {
namespace {

// Fields quoted in a message are cut to this many bytes.
constexpr std::uint64_t kQuoteMost = 40;
// Fields after the transition: four timecodes, and a length before them.
constexpr std::size_t kTimes = 4;
// Most fields an event line has: number, source, channels, "K B", length
// and four timecodes.
constexpr std::size_t kMostFields = 10;

// Indexed like EventLine::times: ReadEventTimes uses one i for both, so the two orders must stay
// the same.
const char* const kTimeNames[] = {"source in", "source out", "record in", "record out"};

constexpr char kChannelForms[] =
    "V, A, A2, AA, B, A3 to A32 or two of them (A3A4, A34), each with /V for video, or NONE";

// Each case finishes the sentence begun by the name and the quoted field, so its text starts with
// a space. A status without a case of its own is reported as a label past the last frame.
void PutTimecodeProblem(TextOut& out, std::int32_t status, const char* name, const Field& field,
                        const RateInfo& rate) {
    out.PutText(name);
    out.Put(' ');
    out.PutQuoted(field.text, field.length, kQuoteMost);
    switch (status) {
        case EDL_TC_SYNTAX:
            out.PutText(
                " is not a timecode: expected HH:MM:SS:FF, with ':', ';', '.' or ',' "
                "before the frames");
            break;
        case EDL_TC_FIELD:
            out.PutText(
                " has a field out of range: expected minutes and seconds up to 59, frames to ");
            // The highest frame number is one below the nominal count, 29 for a nominal of 30.
            out.PutNumber(rate.nominal - 1, 2);
            out.PutText(" at ");
            out.PutText(rate.name);
            out.PutText(" fps");
            break;
        case EDL_TC_DROP_LABEL:
            out.PutText(" is not a drop-frame label: frames 00 to ");
            out.PutNumber(rate.dropPerMinute - 1, 2);
            out.PutText(" are skipped at the start of each minute but every tenth");
            break;
        default:
            out.PutText(" lies past the last frame at ");
            out.PutText(rate.name);
            out.PutText(" fps, ");
            PutLabel(out, rate.lastFrame, rate);
            out.PutText(" (frame ");
            out.PutNumber(rate.lastFrame, 1);
            out.Put(')');
            break;
    }
}

// A frame count of digits alone, at most TC_MAX_FRAME.
bool ReadLength(const Field& field, std::uint32_t* length) {
    // The bound is tested after each digit, so a long run stops at the first digit that passes it.
    // Leading zeros are harmless: 0025 reads as 25.
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < field.length; ++i) {
        const char c = field.text[i];
        if (!IsDigit(c)) return false;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
        if (value > TC_MAX_FRAME) return false;
    }
    *length = value;
    return true;
}

// dwClipAux for the digits, or 0 when they are too many to keep.
std::uint32_t NumberAux(const Field& number) {
    // Leading zeros count towards the width, so a long run of zeros before a 1 is refused though
    // its value is small. Testing the width first also keeps the sum below within 64 bits. The
    // digits are not checked here: ClassifyLine has already found the field to hold nothing else.
    if (number.length > EDL_EVENT_NUMBER_WIDTH_MAX) return 0;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < number.length; ++i) {
        value = value * 10 + static_cast<std::uint64_t>(number.text[i] - '0');
    }
    if (value > EDL_EVENT_NUMBER_MAX) return 0;
    // The width is kept beside the value, so 001 and 1 share a value but stay apart as widths 3
    // and 1.
    return EdlEventNumber(static_cast<std::uint32_t>(value),
                          static_cast<std::uint32_t>(number.length));
}

// The message is left open after "expected", and the caller must add what was expected. With
// `more` set the count is 11, the size of the field array, hence "or more".
void PutFieldCount(TextOut& message, std::size_t count, bool more, bool loneCr) {
    message.PutText("event line: found ");
    message.PutNumber(count, 1);
    message.PutText(more ? " or more fields" : " fields");
    if (loneCr) {
        message.PutText(" before a lone carriage return (CR), which ends the line here");
    }
    message.PutText(", expected ");
}

// Only the length is judged, which is enough for LabelsOf to read byte 8 within the field.
bool IsLabelled(const Field& time) { return time.length == kTimecodeLength; }

// Where the four timecodes start when the line ends in four 11-byte fields
// one space apart, as editing systems lay them out; else null. Found from
// the end, they are split without a walk over their 47 bytes; the fields
// are the ones a walk would find, and ReadEventTimes judges them as
// timecodes.
const char* FourTimecodesAtEnd(const char* from, const char* end) {
    constexpr std::size_t kStep = kTimecodeLength + 1;
    // Four steps of 12 bytes less the space after the last field: 4 * 12 - 1 = 47.
    constexpr std::size_t kTail = kTimes * kStep - 1;
    while (end != from && IsBlank(end[-1])) --end;
    // Strictly more than the tail is asked for, so that tail[-1] below still lies in the range.
    if (static_cast<std::size_t>(end - from) <= kTail) return nullptr;
    const char* tail = end - kTail;
    if (!IsBlank(tail[-1])) return nullptr;
    // The spaces between the fields sit at offsets 11, 23 and 35 of the tail.
    const bool spaces =
        tail[kStep - 1] == ' ' && tail[2 * kStep - 1] == ' ' && tail[3 * kStep - 1] == ' ';
    if (!spaces) return nullptr;
    // Past the three spaces no byte may lie below '!': no blank, nor a
    // control byte, which no timecode holds either (a line with one takes
    // the walk).
    unsigned char least = 0xFF;
    // The smallest of the 44 bytes is gathered and tested once at the end. The bytes are compared
    // unsigned, so those from 0x80 up do not count as low; ParseTimecode judges them later.
    for (std::size_t field = 0; field < kTimes; ++field) {
        for (std::size_t i = 0; i < kTimecodeLength; ++i) {
            const auto byte = static_cast<unsigned char>(tail[field * kStep + i]);
            least = byte < least ? byte : least;
        }
    }
    return least >= '!' ? tail : nullptr;
}

}  // namespace

void PutLabel(TextOut& out, std::uint32_t frame, const RateInfo& rate) {
    char label[kTimecodeLength];
    FormatTimecode(frame, rate, label);
    out.Put(label, kTimecodeLength);
}

// The checks run in a fixed order (number, field count, channels, transition, length), and the
// first to fail gives the problem. On a refusal the event is only partly filled, so its values
// count only after EdlProblem::None.
EdlProblem ReadEventFields(const char* line, std::size_t length, const Field& first, bool loneCr,
                           EventLine* event, TextOut& message) {
    const char* end = line + length;
    const char* afterFirst = first.text + first.length;
    const char* tail = FourTimecodesAtEnd(afterFirst, end);
    Field fields[kMostFields + 1];
    fields[0] = first;
    std::size_t count = 1;
    // With a tail found, the walk may store 7 fields, and the four timecodes then fill the array's
    // 11 places exactly. A valid line has at most 6 before its timecodes, so a seventh still shows
    // as one too many.
    const std::size_t most = tail != nullptr ? kMostFields + 1 - kTimes : kMostFields + 1;
    FieldCursor cursor(afterFirst, tail != nullptr ? tail : end);
    while (count < most && cursor.Next(&fields[count])) ++count;
    if (tail != nullptr) {
        for (std::size_t i = 0; i < kTimes; ++i) {
            fields[count++] = Field{tail + i * (kTimecodeLength + 1), kTimecodeLength};
        }
    }
    // The array has one place more than a valid line needs, so filling it proves an excess without
    // walking the rest of the line.
    const bool more = count > kMostFields;

    event->number = first;
    event->numberAux = NumberAux(first);
    if (event->numberAux == 0) {
        message.PutText("event number: found ");
        message.PutNumber(first.length, 1);
        message.PutText(" digits, expected at most 15 and a value up to 268435455");
        return EdlProblem::EventNumber;
    }
    // This must come before the reads of fields[1] to fields[3] below, which are unset on a
    // shorter line.
    if (count < 4) {
        PutFieldCount(message, count, false, loneCr);
        message.PutText("event number, reel, channels, transition and four timecodes");
        return EdlProblem::EventFields;
    }
    event->source = fields[1];
    event->channelField = fields[2];
    if (!ReadChannelField(fields[2], &event->channels)) {
        message.PutText("channels: found ");
        message.PutQuoted(fields[2].text, fields[2].length, kQuoteMost);
        message.PutText(", expected ");
        message.PutText(kChannelForms);
        Channels next{};
        // For "001 MY REEL V C" the field REEL fails as channels while V, one further on, reads as
        // channels. The quote runs from the start of MY to the end of REEL, with the blanks
        // between them as they stand in the line.
        if (ReadChannelField(fields[3], &next)) {
            message.PutText("; the reel seems to hold a space: ");
            message.PutQuoted(
                fields[1].text,
                static_cast<std::size_t>(fields[2].text + fields[2].length - fields[1].text),
                kQuoteMost);
            message.PutText(" is read as reel and channels, and a reel is one word");
        }
        return EdlProblem::Channels;
    }
    // The number of fields the transition took, two when K B is written as two words; the length
    // and timecodes are counted from there.
    const std::size_t taken = ReadTransitionField(fields + 3, count - 3, &event->transition);
    if (taken == 0) {
        message.PutText("transition: found ");
        message.PutQuoted(fields[3].text, fields[3].length, kQuoteMost);
        message.PutText(", expected C, D, W001 to W999, K, K B or K O");
        return EdlProblem::Transition;
    }
    // What is left must be the timecodes, with or without a length. "001 AX V C" and four
    // timecodes make 8 - 3 - 1 = 4, while "D 025" in place of C makes 9 - 3 - 1 = 5.
    const std::size_t rest = count - 3 - taken;
    const Transition& transition = event->transition;
    const bool lengthOptional = IsKeyEdge(transition.kind);
    const bool lengthGiven = rest == kTimes + 1 && !transition.cut;
    if (more || !(lengthGiven || (rest == kTimes && (transition.cut || lengthOptional)))) {
        PutFieldCount(message, count, more, loneCr);
        // The full count for this transition: 8 for a cut, 9 for a dissolve, 10 for K B with its
        // length.
        message.PutNumber(3 + taken + (transition.cut ? kTimes : kTimes + 1), 1);
        if (transition.cut) {
            message.PutText(": a cut (C) has event number, reel, channels, C and four timecodes");
        } else if (lengthOptional) {
            message.PutText(
                " or one fewer: K B and K O have four timecodes, their length in frames "
                "before them if given");
        } else {
            message.PutText(
                ": D, W and K have their length in frames before the four "
                "timecodes");
        }
        return EdlProblem::EventFields;
    }
    std::size_t next = 3 + taken;
    // Stays 0 for a cut and for a K B or K O that gives no length.
    event->length = 0;
    if (lengthGiven) {
        const Field& field = fields[next++];
        if (!ReadLength(field, &event->length)) {
            message.PutText("transition length: found ");
            message.PutQuoted(field.text, field.length, kQuoteMost);
            message.PutText(", expected a frame count from 0 to ");
            message.PutNumber(TC_MAX_FRAME, 1);
            return EdlProblem::TransitionLength;
        }
    }
    for (std::size_t i = 0; i < kTimes; ++i) event->times[i] = fields[next + i];
    return EdlProblem::None;
}

// A ';' decides at once, even after a '.' or ',' in an earlier field, and the fields behind it are
// not looked at. A field of another length ends the search as kNeither if it comes before a ';'.
LabelStyle LabelsOf(const EventLine& event) {
    bool colons = true;
    for (const Field& time : event.times) {
        if (!IsLabelled(time)) return LabelStyle::kNeither;
        if (time.text[8] == ';') return LabelStyle::kDrop;
        colons = colons && time.text[8] == ':';
    }
    return colons ? LabelStyle::kNonDrop : LabelStyle::kNeither;
}

// The frames go to a local array first, so the event's four frame numbers are set only once every
// timecode has parsed.
EdlProblem ReadEventTimes(const RateInfo& rate, EventLine* event, TextOut& message) {
    std::uint32_t frames[kTimes];
    for (std::size_t i = 0; i < kTimes; ++i) {
        const Field& field = event->times[i];
        const std::int32_t status = ParseTimecode(field.text, field.length, rate, &frames[i]);
        if (status != EDL_OK) {
            PutTimecodeProblem(message, status, kTimeNames[i], field, rate);
            return EdlProblem::Timecode;
        }
    }
    event->sourceIn = frames[0];
    event->sourceOut = frames[1];
    event->recordIn = frames[2];
    event->recordOut = frames[3];
    // Only the record pair is compared. Equal points pass, which gives an event an empty record
    // range.
    if (event->recordOut < event->recordIn) {
        message.PutText("record out ");
        PutLabel(message, event->recordOut, rate);
        message.PutText(" lies before record in ");
        PutLabel(message, event->recordIn, rate);
        message.PutText(": expected a record out at or after the record in");
        return EdlProblem::RecordOrder;
    }
    return EdlProblem::None;
}

}  // namespace vantorel::edl

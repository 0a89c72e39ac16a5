// SPDX-License-Identifier: Apache-2.0
#include "EventLine.h"

#include "Channels.h"
#include "Timecode.h"

namespace vantorel::edl {
namespace {

// Fields quoted in a message are cut to this many bytes.
constexpr std::uint64_t kQuoteMost = 40;
// Fields an event line has: 8 for a cut, 9 with a transition length.
constexpr std::size_t kCutFields = 8;
constexpr std::size_t kMostFields = 9;

const char* const kTimeNames[] = {"source in", "source out", "record in", "record out"};

void PutLabel(TextOut& out, std::uint32_t frame, const RateInfo& rate) {
    char label[kTimecodeLength];
    FormatTimecode(frame, rate, label);
    out.Put(label, kTimecodeLength);
}

void PutTimecodeProblem(TextOut& out, std::int32_t status, const char* name, const Field& field,
                        const RateInfo& rate) {
    out.PutText(name);
    out.Put(' ');
    out.PutQuoted(field.text, field.length, kQuoteMost);
    switch (status) {
        case EDL_TC_SYNTAX:
            out.PutText(
                " is not a timecode: write HH:MM:SS:FF, with ':', ';', '.' or ',' "
                "before the frames");
            break;
        case EDL_TC_FIELD:
            out.PutText(" has a field out of range: minutes and seconds run to 59, frames to ");
            out.PutNumber(rate.nominal - 1, 2);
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
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < field.length; ++i) {
        const char c = field.text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
        if (value > TC_MAX_FRAME) return false;
    }
    *length = value;
    return true;
}

}  // namespace

EdlProblem ReadEventLine(const char* line, std::size_t length, const RateInfo& rate,
                         EventLine* event, TextOut& message) {
    FieldCursor cursor(line, line + length);
    Field fields[kMostFields + 1];
    std::size_t count = 0;
    while (count < kMostFields + 1 && cursor.Next(&fields[count])) ++count;

    if (count < 4) {
        message.PutText("event line has ");
        message.PutNumber(count, 1);
        message.PutText(
            " fields; it needs event, source, channels, transition and four "
            "timecodes");
        return EdlProblem::EventFields;
    }
    if (!ReadChannelField(fields[2], &event->vidChan, &event->audChan)) {
        message.PutText("channels ");
        message.PutQuoted(fields[2].text, fields[2].length, kQuoteMost);
        message.PutText(" are none of V, A, A2, AA, B, A/V, A2/V, AA/V or NONE");
        return EdlProblem::Channels;
    }
    if (!ReadTransitionField(fields[3], &event->transition)) {
        message.PutText("transition ");
        message.PutQuoted(fields[3].text, fields[3].length, kQuoteMost);
        message.PutText(" is none of C, D, K or W001 to W999");
        return EdlProblem::Transition;
    }
    const std::size_t expected = event->transition.cut ? kCutFields : kMostFields;
    if (count != expected) {
        message.PutText("event line has ");
        message.PutNumber(count, 1);
        message.PutText(count > kMostFields ? " or more" : "");
        message.PutText(" fields; ");
        message.PutText(event->transition.cut
                            ? "a cut (C) has 8: event, source, channels, C and four timecodes"
                            : "D, W and K have 9: their length in frames comes before the "
                              "four timecodes");
        return EdlProblem::EventFields;
    }
    std::size_t next = 4;
    event->length = 0;
    if (!event->transition.cut) {
        const Field& field = fields[next++];
        if (!ReadLength(field, &event->length)) {
            message.PutText("transition length ");
            message.PutQuoted(field.text, field.length, kQuoteMost);
            message.PutText(" is not a frame count from 0 to ");
            message.PutNumber(TC_MAX_FRAME, 1);
            return EdlProblem::TransitionLength;
        }
    }
    std::uint32_t* const times[] = {&event->sourceIn, &event->sourceOut, &event->recordIn,
                                    &event->recordOut};
    for (std::size_t i = 0; i < 4; ++i) {
        const Field& field = fields[next + i];
        const std::int32_t status = ParseTimecode(field.text, field.length, rate, times[i]);
        if (status != EDL_OK) {
            PutTimecodeProblem(message, status, kTimeNames[i], field, rate);
            return EdlProblem::Timecode;
        }
    }
    if (event->recordOut < event->recordIn) {
        message.PutText("record out ");
        PutLabel(message, event->recordOut, rate);
        message.PutText(" lies before record in ");
        PutLabel(message, event->recordIn, rate);
        return EdlProblem::RecordOrder;
    }
    event->source = fields[1];
    return EdlProblem::None;
}

}  // namespace vantorel::edl

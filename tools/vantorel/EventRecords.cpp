// SPDX-License-Identifier: Apache-2.0
// list --format csv|json: one record per event line, every field, for
// programs, written as it is made (RecordWriter).
#include <cstdint>
#include <string>
#include <vector>

#include "Commands.h"
#include "ListEvents.h"
#include "ListHead.h"
#include "RecordWriter.h"

namespace {

// A time as its timecode and its frame number.
void AddTime(RecordWriter* writer, const char* key, const char* frameKey, std::uint32_t frame,
             EdlRate rate) {
    char label[EDL_TIMECODE_SIZE];
    writer->Label(key, TimecodeIn(frame, rate, label));
    writer->Number(frameKey, frame);
}

// `fileLine` the file line of its event line, 0 where none is known;
// `part` 1, or 2 for the incoming line of a two-line transition.
void WriteRecord(const ListEvent& event, const CClip& clip, std::uint32_t fileLine,
                 std::uint32_t part, RecordWriter* writer) {
    writer->OpenRecord();
    writer->Label("event", event.Number());
    // line is fileLine under the name it had before, kept for a release.
    WriteFileLine(writer, "line", fileLine);
    writer->Number("part", part);
    WriteFileLine(writer, "fileLine", fileLine);
    writer->Number("eventLine", part);
    writer->Text("reel", ViewOf(clip.pszReel));
    writer->Label("channels", ChannelText(clip));
    writer->Bool("video", clip.dwVidChan != 0);
    writer->OpenArray("audio");
    for (std::uint32_t track = 1; track <= 32; ++track) {
        if ((clip.dwAudChan >> (track - 1)) & 1u) writer->ArrayNumber(track);
    }
    writer->CloseArray();
    writer->Label("transition", TransitionText(clip));
    writer->Number("transitionLength", clip.dwEffectLen);
    AddTime(writer, "sourceIn", "sourceInFrame", clip.dwClipIn, event.rate);
    AddTime(writer, "sourceOut", "sourceOutFrame", clip.dwClipOut, event.rate);
    AddTime(writer, "recordIn", "recordInFrame", clip.In(), event.rate);
    AddTime(writer, "recordOut", "recordOutFrame", clip.Out(), event.rate);
    AddTime(writer, "duration", "durationFrames", clip.Dur(), event.rate);
    writer->Decimal("speed", SpeedText(clip, event.rate));
    writer->Label("rate", EdlRateName(event.rate));
    writer->Text("clipName", ViewOf(clip.pszClipName));
    writer->Text("name", ViewOf(clip.pszName));
    writer->OpenArray("notes");
    ForEachKeptLine(clip, [writer](std::string_view line) { writer->ArrayText(line); });
    writer->CloseArray();
}

}  // namespace

void PrintEventRecords(const InputList& list, const CommandLine& line,
                       const std::vector<std::uint32_t>& lines, std::FILE* out) {
    PrintRecordDocument(
        list, line.format, "events", out,
        [&](RecordWriter* writer) {
            return ForEachClipLine(list.first(), list.rate, lines,
                                   [&](const ListEvent& event, const CClip& clip,
                                       std::uint32_t fileLine, std::uint32_t eventLine) {
                                       WriteRecord(event, clip, fileLine, eventLine, writer);
                                       writer->CloseRecord();
                                   }) != 0;
        },
        [](const ListEvent& none, const CClip& blank, RecordWriter* writer) {
            WriteRecord(none, blank, 0, 1, writer);
        });
}

// SPDX-License-Identifier: Apache-2.0
// markers: each * LOC: note of the list, the form a .otio marker comes to
// the chain in, as a table, CSV or JSON.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "ClipNotes.h"
#include "Commands.h"
#include "ListEvents.h"
#include "ListHead.h"
#include "RecordWriter.h"
#include "TerminalText.h"
#include "TextTable.h"

namespace {

// A locator and the clip it is kept with.
struct ClipLocator {
    const ListEvent* event;
    const CClip* clip;
    std::uint32_t fileLine;   ///< of the event line, 0 where none is known
    std::uint32_t eventLine;  ///< 1, or 2 for the incoming line of a two-line event
    Locator locator;
};

// Calls each(locator) for every locator, in list order; the count of
// events.
template <typename EachLocator>
std::uint64_t ForEachLocator(const InputList& list, const std::vector<std::uint32_t>& lines,
                             EachLocator each) {
    std::uint64_t events = 0;
    ForEachClipLine(
        list.first(), list.rate, lines,
        [&](const ListEvent& event, const CClip& clip, std::uint32_t fileLine,
            std::uint32_t eventLine) {
            if (eventLine == 1) ++events;
            ClipLocator found{&event, &clip, fileLine, eventLine, {}};
            const auto take = [&](std::string_view line) {
                if (ReadLocator(line, event.rate, &found.locator)) each(found);
            };
            ForEachKeptLine(clip, take);
            // And the .otio markers the clip keeps as JSON, as the
            // notes they would be.
            std::string kept;
            for (std::string_view rest = KeptMarkerNotes(clip, event.rate, &kept); !rest.empty();) {
                const std::size_t end = rest.find('\n');
                take(rest.substr(0, end));
                rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            }
        });
    return events;
}

TextTable::Row CellsOf(const ClipLocator& found) {
    const Locator& locator = found.locator;
    return {found.event->Number(), locator.read ? std::string(locator.timecode) : "",
            ShownText(locator.color),
            CutToWidth(ShownText(ViewOf(found.clip->pszReel)), kReelColumnWidth),
            ShownText(locator.text)};
}

void PrintTable(const InputList& list, const std::vector<std::uint32_t>& lines, std::FILE* out) {
    PrintTitleAndRate(list, out);
    TextTable table({{"EVENT", false, true},
                     {"TIME", false, true},
                     {"COLOR", false, true},
                     {"REEL", false, true},
                     {"TEXT", false, true}});
    std::uint64_t markers = 0;
    const std::uint64_t events = ForEachLocator(list, lines, [&](const ClipLocator& found) {
        ++markers;
        table.Measure(CellsOf(found));
    });
    std::fprintf(out, "%s in %s\n\n", Counted(markers, "marker", "markers").c_str(),
                 Counted(events, "event", "events").c_str());
    table.PrintHeadings(out);
    ForEachLocator(list, lines,
                   [&](const ClipLocator& found) { table.Print(CellsOf(found), out); });
}

void WriteRecord(const ClipLocator& found, RecordWriter* writer) {
    const Locator& locator = found.locator;
    writer->OpenRecord();
    writer->Label("event", found.event->Number());
    WriteFileLine(writer, "fileLine", found.fileLine);
    writer->Number("eventLine", found.eventLine);
    // A note whose timecode or colour does not read gives its text alone.
    if (locator.read) {
        writer->Label("time", locator.timecode);
        writer->Number("frame", locator.frame);
    } else {
        writer->Null("time");
        writer->Null("frame");
    }
    writer->Text("color", locator.color);
    writer->Text("text", locator.text);
    writer->Text("reel", ViewOf(found.clip->pszReel));
    writer->Text("name", ViewOf(found.clip->pszName));
    writer->Label("rate", EdlRateName(found.event->rate));
}

}  // namespace

void PrintMarkers(const InputList& list, const CommandLine& line,
                  const std::vector<std::uint32_t>& lines, std::FILE* out) {
    if (line.format == ListFormat::Table) {
        PrintTable(list, lines, out);
        return;
    }
    PrintRecordDocument(
        list, line.format, "markers", out,
        [&](RecordWriter* writer) {
            bool any = false;
            ForEachLocator(list, lines, [&](const ClipLocator& found) {
                any = true;
                WriteRecord(found, writer);
                writer->CloseRecord();
            });
            return any;
        },
        [](const ListEvent& none, const CClip& blank, RecordWriter* writer) {
            WriteRecord(ClipLocator{&none, &blank, 0, 1, {}}, writer);
        });
}

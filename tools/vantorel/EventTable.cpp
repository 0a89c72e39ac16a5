// SPDX-License-Identifier: Apache-2.0
#include <cstdint>
#include <string>
#include <vector>

#include "Commands.h"
#include "ListEvents.h"
#include "ListHead.h"
#include "TerminalText.h"
#include "TextTable.h"

namespace {

using Row = TextTable::Row;

// The frame columns and the clip-name field are shown with --frames only.
std::vector<TableColumn> Columns(bool frames) {
    // Eighteen columns, matched to the cells of CellsOf by position alone: a column added, dropped
    // or moved here needs the same change there, or the values after it stand under the wrong
    // headings.
    return {
        {"EVENT", false, true},  {"REEL", false, true},    {"CHAN", false, true},
        {"TRAN", false, true},   {"LEN", true, true},      {"SRC IN", false, true},
        {"FRAME", true, frames}, {"SRC OUT", false, true}, {"FRAME", true, frames},
        {"REC IN", false, true}, {"FRAME", true, frames},  {"REC OUT", false, true},
        {"FRAME", true, frames}, {"DUR", false, true},     {"SPEED", true, true},
        {"NOTES", true, true},   {"CLIP", false, frames},  {"NAME", false, true},
    };
}

// Every cell of a clip's row, in the order of Columns.
Row CellsOf(const ListEvent& event, const CClip& clip) {
    // A clip without kept lines gets an empty cell, not a 0, as does one without an effect length.
    const std::size_t notes = KeptLines(clip).size();
    // The frame cells are filled with or without --frames; leaving them out would shift the cells
    // after them.
    return {event.Number(),
            CutToWidth(ShownText(OrEmpty(clip.pszReel)), kReelColumnWidth),
            ChannelText(clip),
            TransitionText(clip),
            clip.dwEffectLen != 0 ? std::to_string(clip.dwEffectLen) : "",
            Timecode(clip.dwClipIn, event.rate),
            std::to_string(clip.dwClipIn),
            Timecode(clip.dwClipOut, event.rate),
            std::to_string(clip.dwClipOut),
            Timecode(clip.In(), event.rate),
            std::to_string(clip.In()),
            Timecode(clip.Out(), event.rate),
            std::to_string(clip.Out()),
            Timecode(clip.Dur(), event.rate),
            SpeedText(clip, event.rate),
            notes != 0 ? std::to_string(notes) : "",
            ShownText(OrEmpty(clip.pszClipName)),
            ShownText(OrEmpty(clip.pszName))};
}

// Calls each(row) for every clip of the list; the count of events.
template <typename EachRow>
std::uint64_t ForEachRow(const InputList& list, EachRow each) {
    EventWalk walk(list.first(), list.rate);
    ListEvent event;
    std::uint64_t events = 0;
    while (walk.Next(&event)) {
        // The chain runs on into the next event, so the walk ends at event.last, not at the
        // chain's end. An event of two clips gives two rows but counts once.
        for (const CClip* clip = event.first;; clip = clip->pNext) {
            each(CellsOf(event, *clip));
            if (clip == event.last) break;
        }
        ++events;
    }
    return events;
}

}  // namespace

// Goes over the list twice, as the column widths and the event count must be known before the
// first row is printed. The rows are built again for the second pass, not held in between.
void PrintEventTable(const InputList& list, const CommandLine& line, std::FILE* out) {
    PrintTitleAndRate(list, out);
    TextTable table(Columns(line.frames));
    const std::uint64_t events = ForEachRow(list, [&](const Row& row) { table.Measure(row); });
    std::fprintf(out, "%s, %s\n\n", Counted(events, "event", "events").c_str(),
                 Counted(list.clipCount, "clip", "clips").c_str());
    table.PrintHeadings(out);
    ForEachRow(list, [&](const Row& row) { table.Print(row, out); });
}

// SPDX-License-Identifier: Apache-2.0
#include <cstdint>
#include <string>
#include <vector>

#include "Commands.h"
#include "ListEvents.h"
#include "TerminalText.h"

namespace {

using Row = std::vector<std::string>;

// Camera reels and tape names fit whole; a reel that is a path or a long
// file name is cut, to keep the table's rows on a line. CSV and JSON give
// it whole.
constexpr std::size_t kReelWidth = 24;

struct Column {
    const char* heading;
    bool rightAligned;  ///< numbers
    bool frames;        ///< shown with --frames only
};

const Column kColumns[] = {
    {"EVENT", false, false},  {"REEL", false, false},    {"CHAN", false, false},
    {"TRAN", false, false},   {"LEN", true, false},      {"SRC IN", false, false},
    {"FRAME", true, true},    {"SRC OUT", false, false}, {"FRAME", true, true},
    {"REC IN", false, false}, {"FRAME", true, true},     {"REC OUT", false, false},
    {"FRAME", true, true},    {"DUR", false, false},     {"SPEED", true, false},
    {"NOTES", true, false},   {"CLIP", false, true},     {"NAME", false, false},
};
constexpr std::size_t kColumnCount = sizeof kColumns / sizeof kColumns[0];

// Every cell of a clip's row, in the order of kColumns.
Row CellsOf(const ListEvent& event, const CClip& clip) {
    const std::size_t notes = KeptLines(clip).size();
    return {event.Number(),
            CutToWidth(ShownText(OrEmpty(clip.pszReel)), kReelWidth),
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

// The table is laid out in two walks of the chain, one to measure and one
// to print, so that it is never held whole: a list of a million events
// takes the memory of its chain, not many times it.
class Table {
public:
    explicit Table(bool frames) : frames_(frames) {
        for (std::size_t i = 0; i < kColumnCount; ++i) {
            widths_[i] = DisplayWidth(kColumns[i].heading);
        }
    }

    void Measure(const Row& row) {
        for (std::size_t i = 0; i < kColumnCount; ++i) {
            const std::size_t width = DisplayWidth(row[i]);
            if (width > widths_[i]) widths_[i] = width;
        }
    }

    void Print(const Row& row, std::FILE* out) {
        line_.clear();
        bool firstCell = true;
        for (std::size_t i = 0; i < kColumnCount; ++i) {
            if (kColumns[i].frames && !frames_) continue;
            const std::size_t padding = widths_[i] - DisplayWidth(row[i]);
            if (!firstCell) line_ += "  ";
            firstCell = false;
            if (kColumns[i].rightAligned) line_.append(padding, ' ');
            line_ += row[i];
            if (!kColumns[i].rightAligned) line_.append(padding, ' ');
        }
        while (!line_.empty() && line_.back() == ' ') line_.pop_back();
        line_ += '\n';
        std::fwrite(line_.data(), 1, line_.size(), out);
    }

    static Row Headings() {
        Row row;
        for (const Column& column : kColumns) row.emplace_back(column.heading);
        return row;
    }

private:
    bool frames_;
    std::size_t widths_[kColumnCount];
    std::string line_;  ///< the line being printed, its room kept from row to row
};

// Calls each(row) for every clip of the list; the count of events.
template <typename EachRow>
std::uint64_t ForEachRow(const InputList& list, EachRow each) {
    EventWalk walk(list.first(), list.rate);
    ListEvent event;
    std::uint64_t events = 0;
    while (walk.Next(&event)) {
        for (const CClip* clip = event.first;; clip = clip->pNext) {
            each(CellsOf(event, *clip));
            if (clip == event.last) break;
        }
        ++events;
    }
    return events;
}

}  // namespace

void PrintEventTable(const InputList& list, const CommandLine& line, std::FILE* out) {
    if (!list.title.empty()) std::fprintf(out, "TITLE: %s\n", ShownText(list.title).c_str());
    std::fprintf(out, "RATE: %s%s\n", EdlRateName(list.rate), ShownText(list.RateNote()).c_str());
    Table table(line.frames);
    const std::uint64_t events = ForEachRow(list, [&](const Row& row) { table.Measure(row); });
    std::fprintf(out, "%s, %s\n\n", Counted(events, "event", "events").c_str(),
                 Counted(list.clipCount, "clip", "clips").c_str());
    table.Print(Table::Headings(), out);
    ForEachRow(list, [&](const Row& row) { table.Print(row, out); });
}

// SPDX-License-Identifier: Apache-2.0
#include <cstdint>
#include <string>
#include <vector>

#include "Commands.h"

namespace {

using Row = std::vector<std::string>;

// Columns whose cells are numbers are aligned to the right.
const Row kHeading = {"EVENT", "REEL",   "CHAN",  "TRAN",    "LEN",   "SRC IN", "FRAME", "SRC OUT",
                      "FRAME", "REC IN", "FRAME", "REC OUT", "FRAME", "CLIP",   "NAME"};
// Matched to kHeading by position, so a new column needs an entry in both and a cell in RowOf.
// True stands for LEN and the four FRAME columns.
const std::vector<bool> kRightAligned = {false, false, false, false, true, false, true, false,
                                         true,  false, true,  false, true, false, false};

// A std::string must not be built from a null pointer, so null becomes an empty cell.
std::string OrEmpty(const char* text) { return text != nullptr ? text : ""; }

// Pads to three digits and never cuts: 7 gives "007", 1234 stays "1234".
std::string EventNumber(std::uint32_t number) {
    std::string digits = std::to_string(number);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return digits;
}

// The channel field as the list writes it, and the tracks 3 and 4 that an
// AUD line adds.
std::string Channels(const CClip& clip) {
    char field[EDL_CHANNEL_FIELD_SIZE];
    std::string channels =
        EdlChannelField(clip.dwVidChan, clip.dwAudChan, field, sizeof field) == EDL_OK ? field
                                                                                       : "?";
    // These are separate bits, so a dwAudChan of 12 adds "+A3+A4".
    if (clip.dwAudChan & 4u) channels += "+A3";
    if (clip.dwAudChan & 8u) channels += "+A4";
    return channels;
}

// A clip whose transition cannot be worded still gets its row, with "?" in the cell.
std::string Transition(const CClip& clip) {
    char field[EDL_TRANSITION_SIZE];
    return EdlTransitionField(&clip, field, sizeof field) == EDL_OK ? field : "?";
}

// On failure the dashes take the place of the time, and the frame number beside it still shows the
// value.
std::string Timecode(std::uint32_t frame, EdlRate rate) {
    char text[EDL_TIMECODE_SIZE];
    return EdlFormatTimecode(frame, rate, text, sizeof text) == EDL_OK ? text : "--:--:--:--";
}

// Adds four cells in heading order: in, its frame, out, its frame.
void AddTimes(Row* row, std::uint32_t in, std::uint32_t out, EdlRate rate) {
    row->push_back(Timecode(in, rate));
    row->push_back(std::to_string(in));
    row->push_back(Timecode(out, rate));
    row->push_back(std::to_string(out));
}

// Must give exactly as many cells as kHeading: five here, four source, four record and two names
// make 15. A zero effect length leaves LEN blank.
Row RowOf(std::uint32_t event, const CClip& clip, EdlRate rate) {
    Row row = {EventNumber(event), OrEmpty(clip.pszReel), Channels(clip), Transition(clip),
               clip.dwEffectLen != 0 ? std::to_string(clip.dwEffectLen) : ""};
    AddTimes(&row, clip.dwClipIn, clip.dwClipOut, rate);
    AddTimes(&row, clip.In(), clip.Out(), rate);
    row.push_back(OrEmpty(clip.pszClipName));
    row.push_back(OrEmpty(clip.pszName));
    return row;
}

// Measures every row first, then prints. No row may be longer than kHeading, because widths and
// kRightAligned are indexed by cell. Widths count bytes, so names with multi-byte characters line
// up less exactly.
void PrintRows(const std::vector<Row>& rows, std::FILE* out) {
    std::vector<std::size_t> widths(kHeading.size(), 0);
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (row[i].size() > widths[i]) widths[i] = row[i].size();
        }
    }
    for (const Row& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            // Cannot go below zero, since widths[i] is the largest size in the column.
            const std::string padding(widths[i] - row[i].size(), ' ');
            if (i != 0) line += "  ";
            line += kRightAligned[i] ? padding + row[i] : row[i] + padding;
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        std::fprintf(out, "%s\n", line.c_str());
    }
}

}  // namespace

void PrintEventTable(const ReadList& list, std::FILE* out) {
    const EdlReadResult& result = list.result();
    if (!list.title().empty()) std::fprintf(out, "TITLE: %s\n", list.title().c_str());
    std::fprintf(out, "RATE: %s\n", EdlRateName(result.rate));
    // The heading is an ordinary first row, so it widens columns as the others do.
    std::vector<Row> rows = {kHeading};
    std::uint32_t events = 0;
    // Carried from clip to clip and across events, so a change of counting lasts until the next
    // one.
    EdlRate rate = result.rate;
    for (const CClip* event = result.first; event != nullptr; event = EdlEventLast(event)->pNext) {
        // Raised once per event, so all clips of one event share a number, starting at 1.
        ++events;
        const CClip* last = EdlEventLast(event);
        // No loop condition, because the last clip belongs to the event and must be handled before
        // the break.
        for (const CClip* clip = event;; clip = clip->pNext) {
            // The row uses the rate in force before this clip; only then does the clip change it
            // for the next.
            rows.push_back(RowOf(events, *clip, rate));
            rate = CountingAfter(*clip, rate);
            if (clip == last) break;
        }
    }
    // Printed after the walk, which is what finds the event count; the rows wait in memory until
    // then.
    std::fprintf(out, "%u events, %llu clips\n\n", events,
                 static_cast<unsigned long long>(result.clipCount));
    PrintRows(rows, out);
}

// SPDX-License-Identifier: Apache-2.0
#include "RateGuess.h"

#include <cctype>

#include "EventLines.h"
#include "ListEvents.h"
#include "RateText.h"

namespace {

struct Nominal {
    EdlRate rate;
    unsigned frames;    ///< labels a second
    const char* names;  ///< the rates that count so, for --fps
};

// One rate tried for each count of labels: the others of a count take the
// same timecodes.
const Nominal kNominals[] = {
    {EdlRate::Fps24, 24, "23.976 or 24"}, {EdlRate::Fps25, 25, "25"},
    {EdlRate::Fps30, 30, "29.97 or 30"},  {EdlRate::Fps50, 50, "50"},
    {EdlRate::Fps60, 60, "59.94 or 60"},
};

void CountTimecodes(void* context, const EdlDiagnostic* diagnostic) {
    if (diagnostic->problem == EdlProblem::Timecode) ++*static_cast<std::uint64_t*>(context);
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// "FCM:" and the rest of the line, in any letter case and spacing.
bool IsFcmLine(std::string_view line, std::string* mode) {
    const std::size_t start = line.find_first_not_of(" \t");
    // Most lines are event lines: they are passed over on their first byte.
    if (start == std::string_view::npos || (line[start] | 0x20) != 'f' ||
        Upper(line.substr(start, 4)) != "FCM:") {
        return false;
    }
    const std::string rest = Upper(line.substr(start + 4));
    const std::size_t first = rest.find_first_not_of(" \t");
    const std::size_t last = rest.find_last_not_of(" \t");
    *mode = first == std::string::npos ? "" : rest.substr(first, last + 1 - first);
    return true;
}

// A timecode of the form the reader reads, hh:mm:ss;ff with the ';'.
bool HasDropFrameLabel(std::string_view line) {
    for (std::size_t at = line.find(';'); at != std::string_view::npos;
         at = line.find(';', at + 1)) {
        const auto digit = [&](std::size_t i) {
            return i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])) != 0;
        };
        if (at >= 8 && digit(at - 1) && digit(at - 2) && line[at - 3] == ':' && digit(at + 1) &&
            digit(at + 2)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool ListSaysDropFrame(std::string_view text, std::string* from) {
    ListLines walk(text);
    std::string_view line;
    std::uint64_t number = 0;
    std::uint64_t events = 0;
    std::uint64_t labelled = 0;
    std::string mode;
    while (walk.Next(&line, &number)) {
        if (IsFcmLine(line, &mode)) {
            if (mode == "DROP FRAME") {
                *from = "FCM: DROP FRAME on line " + std::to_string(number);
                return true;
            }
        } else if (IsEventLine(line)) {
            ++events;
            if (HasDropFrameLabel(line)) ++labelled;
        }
    }
    if (labelled == 0) return false;
    *from =
        "';' labels in " + std::to_string(labelled) + " of " + Counted(events, "event", "events");
    return true;
}

bool RatesThatRead(const char* text, std::uint64_t length, EdlRate rate, std::string* names) {
    for (const Nominal& nominal : kNominals) {
        if (nominal.frames <= LabelsPerSecond(rate)) continue;
        std::uint64_t refused = 0;
        EdlReadResult result{};
        const std::int32_t status =
            EdlRead(text, length, nominal.rate, CountTimecodes, &refused, &result);
        EdlDeleteChain(result.first);
        if (status == EDL_NO_MEMORY) return false;
        if (refused == 0) {
            *names = nominal.names;
            return true;
        }
    }
    return false;
}

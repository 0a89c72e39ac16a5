// SPDX-License-Identifier: Apache-2.0
#include <string>

#include "Commands.h"
#include "ListEvents.h"
#include "RateText.h"
#include "TimelineCheck.h"

namespace {

// Closes the check command: the timeline pass runs first, then its counts and times and the
// reader's own error and warning totals are joined into one summary line. Counting words the
// drop-frame part, naming both kinds when the timeline saw both, and falling back on the rate
// itself when there are no events.
std::string Counting(const Timeline& timeline, EdlRate rate) {
    if (timeline.dropFrame && timeline.nonDrop) return "drop frame and non-drop";
    if (timeline.dropFrame || (timeline.events == 0 && IsDropFrame(rate))) return "drop frame";
    return "non-drop";
}

}  // namespace

int CheckList(const vedl::List& list, const CommandLine& line, const std::string& shownFile,
              std::FILE* out) {
    const EdlReadResult& result = list.result;
    Timeline timeline = CheckTimeline(result.first, result.rate, shownFile, out);
    // A list of errors alone has events, that could not be read.
    if (timeline.events == 0 && result.errorCount == 0) {
        std::fprintf(out, "%s: warning: the list has no events\n", shownFile.c_str());
        // Added to the timeline's count, so the total in the summary includes it.
        ++timeline.warnings;
    }
    std::string summary = Counted(timeline.events, "event", "events");
    // Without events there is no first or last time to show.
    if (timeline.events != 0) {
        summary += ", " + Timecode(timeline.lastOut - timeline.firstIn, result.rate) + " from " +
                   Timecode(timeline.firstIn, result.rate) + " to " +
                   Timecode(timeline.lastOut, timeline.lastOutRate);
    }
    summary += ", " + RateOnly(result.rate) + " fps";
    if (!line.rateGiven) summary += " (assumed; --fps sets it)";
    summary += ", " + Counting(timeline, result.rate);
    if (result.errorCount != 0) {
        summary += "; " + Counted(result.errorCount, "error", "errors");
    }
    // Two errors and one skipped line read "; 2 errors, 1 event line left out".
    if (result.skippedEvents != 0) {
        summary += ", " + Counted(result.skippedEvents, "event line", "event lines") + " left out";
    }
    const std::uint64_t warnings = result.warningCount + timeline.warnings;
    if (warnings != 0) summary += "; " + Counted(warnings, "warning", "warnings");
    std::fprintf(out, "%s: %s\n", shownFile.c_str(), summary.c_str());
    // Warnings do not change the exit status.
    return result.errorCount != 0 ? 1 : 0;
}

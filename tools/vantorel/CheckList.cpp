// SPDX-License-Identifier: Apache-2.0
#include <string>

#include "Commands.h"
#include "ListEvents.h"
#include "RateText.h"
#include "TimelineCheck.h"

namespace {

// Checks the record times of a list and closes with one summary line. CheckTimeline walks the
// events and reports through the same DiagnosticReport that then prints what it still holds and
// its counts, so these come before the summary. The summary joins the reader's error and warning
// counts with those of the timeline. Without events there is no counting to go by, and that of the
// list's rate is named.
std::string Counting(const Timeline& timeline, EdlRate rate) {
    if (timeline.dropFrame && timeline.nonDrop) return "drop frame and non-drop";
    if (timeline.dropFrame || (timeline.events == 0 && IsDropFrame(rate))) return "drop frame";
    return "non-drop";
}

}  // namespace

int CheckList(const InputList& list, const std::string& shownFile, DiagnosticReport* report) {
    Timeline timeline = CheckTimeline(list.first(), list.rate, report);
    // A list of errors alone has events, that could not be read.
    if (timeline.events == 0 && list.errorCount == 0) {
        report->Print(kNoEventsKind, DiagnosticLevel::Warning, "the list has no events");
        ++timeline.warnings;
    }
    report->PrintRest();
    report->PrintCounts();
    std::string summary = Counted(timeline.events, "event", "events");
    // Without events there is no first in or last out to show.
    if (timeline.events != 0) {
        // The length and the start are written at the list's rate, the end in the counting of the
        // event that ends last.
        summary += ", " + Timecode(timeline.lastOut - timeline.firstIn, list.rate) + " from " +
                   Timecode(timeline.firstIn, list.rate) + " to " +
                   Timecode(timeline.lastOut, timeline.lastOutRate);
    }
    summary += ", " + RateOnly(list.rate) + " fps";
    summary += list.RateNote();
    summary += ", " + Counting(timeline, list.rate);
    if (list.errorCount != 0) {
        summary += "; " + Counted(list.errorCount, "error", "errors");
    }
    if (list.leftOut != 0) summary += ", " + list.LeftOutText() + " left out";
    const std::uint64_t warnings = list.warningCount + timeline.warnings;
    if (warnings != 0) summary += "; " + Counted(warnings, "warning", "warnings");
    std::fprintf(report->out(), "%s: %s\n", shownFile.c_str(), summary.c_str());
    // Warnings leave the result at 0; only errors of the list make it 1.
    return list.errorCount != 0 ? 1 : 0;
}

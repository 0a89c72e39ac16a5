// SPDX-License-Identifier: Apache-2.0
#include "DiagnosticReport.h"

#include <algorithm>

namespace {

// Counts diagnostics by kind and level and prints to out_ those within a limit per kind. Print
// asks Shows, which counts and decides at once; CountUnshown adds to the counts without printing.
// Both work on the entries that CountFor keeps in counts_. PrintRest and PrintCounts sum up from
// the same entries, so they belong after the diagnostics.
const char* LevelText(DiagnosticLevel level) {
    switch (level) {
        case DiagnosticLevel::Error:
            return "error";
        case DiagnosticLevel::Warning:
            return "warning";
        default:
            return "info";
    }
}

// "3 warnings", or with `more` " more " between: "3 more warnings".
std::string CountedLevel(std::uint64_t count, DiagnosticLevel level, const char* between = " ") {
    const bool one = count == 1;
    const char* word = level == DiagnosticLevel::Error     ? (one ? "error" : "errors")
                       : level == DiagnosticLevel::Warning ? (one ? "warning" : "warnings")
                                                           : (one ? "info line" : "info lines");
    return std::to_string(count) + between + word;
}

}  // namespace

DiagnosticLevel LevelOf(EdlSeverity severity) {
    return severity == EdlSeverity::Error ? DiagnosticLevel::Error : DiagnosticLevel::Warning;
}

// Finds the entry of this kind and level, or appends one with zero counts; one kind at two levels
// has two entries.
DiagnosticReport::Count& DiagnosticReport::CountFor(DiagnosticKind kind, DiagnosticLevel level) {
    const std::size_t at = FindFrom(counts_, &last_, [&](const Count& each) {
        return each.kind == kind && each.level == level;
    });
    if (at == counts_.size()) counts_.push_back(Count{kind, level, 0, 0, false});
    return counts_[at];
}

bool DiagnosticReport::Shows(DiagnosticKind kind, DiagnosticLevel level) {
    Count& count = CountFor(kind, level);
    ++count.count;
    if (level == DiagnosticLevel::Warning) ++warnings_;
    // Errors pass whatever the limit. With a limit of 2, five warnings of one kind leave count 5
    // and shown 2, and PrintRest tells of "3 more warnings".
    if (level != DiagnosticLevel::Error && count.shown >= shownPerKind_) return false;
    ++count.shown;
    return true;
}

void DiagnosticReport::CountUnshown(DiagnosticKind kind, DiagnosticLevel level,
                                    std::uint64_t count) {
    // Without this, CountFor could add an entry with nothing in it, and its shown of 0 would make
    // PrintCounts print "0 warnings".
    if (count == 0) return;
    CountFor(kind, level).count += count;
    if (level == DiagnosticLevel::Warning) warnings_ += count;
}

void DiagnosticReport::Print(DiagnosticKind kind, DiagnosticLevel level,
                             const std::string& message) {
    if (!Shows(kind, level)) return;
    std::fprintf(out_, "%s: %s: %s\n", shownFile_.c_str(), LevelText(level), message.c_str());
}

void DiagnosticReport::PrintRest() {
    if (quiet_) return;
    for (Count& count : counts_) {
        if (count.restPrinted || count.count == count.shown) continue;
        // A second call does not repeat the note, even if the count has grown since.
        count.restPrinted = true;
        std::fprintf(out_, "%s: note: %s of this kind not shown (--max-warnings): %s\n",
                     shownFile_.c_str(),
                     CountedLevel(count.count - count.shown, count.level, " more ").c_str(),
                     DiagnosticKindText(count.kind));
    }
}

void DiagnosticReport::PrintCounts() {
    // Kinds met once each, and printed, are counted by the lines above.
    const bool saysMore = std::any_of(counts_.begin(), counts_.end(), [](const Count& count) {
        // One such kind is enough to have the counts of all error and warning kinds printed.
        return count.level != DiagnosticLevel::Info && (count.count > 1 || count.shown == 0);
    });
    if (!saysMore) return;
    for (const Count& count : counts_) {
        if (count.level == DiagnosticLevel::Info) continue;
        std::fprintf(out_, "%s: note: %s: %s\n", shownFile_.c_str(),
                     CountedLevel(count.count, count.level).c_str(),
                     DiagnosticKindText(count.kind));
    }
}

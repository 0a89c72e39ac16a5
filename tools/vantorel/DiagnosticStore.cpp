// SPDX-License-Identifier: Apache-2.0
#include "DiagnosticStore.h"

#include <algorithm>
#include <tuple>

#include "EventSelection.h"
#include "VantorelOtio.h"

// Keeps reader diagnostics as small entries that point into one shared string, with a count for
// each pair of kind and severity, and turns kind codes into text. Add counts first and then
// decides whether to store the message; SortByPlace reorders the entries alone, and indexing joins
// an entry to its message. The code's range picks the text's source: 1003 becomes OtioProblem 3. A
// new tool kind needs its own case, or it gets the reel text of the default.
const char* DiagnosticKindText(DiagnosticKind kind) {
    if (kind < kOtioKinds) return EdlProblemText(static_cast<EdlProblem>(kind));
    if (kind < kTimelineKinds) return OtioProblemText(static_cast<OtioProblem>(kind - kOtioKinds));
    switch (kind) {
        case kOverlapKind:
            return "events that overlap on a track";
        case kGoesBackKind:
            return "record times that go back";
        case kLongTransitionKind:
            return "a transition longer than its event";
        case kTransitionOverBeforeKind:
            return "a transition longer than the event before it";
        case kNoEventsKind:
            return "a list without events";
        case kGapKind:
            return "a gap between events on a track";
        case kCodePageKind:
            return "bytes of a list that are not UTF-8, read as Windows-1252";
        case kTransitionCutKind:
            return "a transition that the record range cuts";
        default:
            return "two reels that are written the same in the reel column";
    }
}

DiagnosticStore::KindCount& DiagnosticStore::CountFor(DiagnosticKind kind, EdlSeverity severity) {
    // Kind and severity together make the key, so one kind can have two counts.
    const std::size_t at = FindFrom(kinds_, &lastKind_, [&](const KindCount& each) {
        return each.kind == kind && each.severity == severity;
    });
    if (at == kinds_.size()) kinds_.push_back(KindCount{kind, severity, 0, 0});
    return kinds_[at];
}

void DiagnosticStore::Add(std::uint64_t line, std::uint64_t column, EdlSeverity severity,
                          DiagnosticKind kind, std::string_view message) {
    KindCount& count = CountFor(kind, severity);
    ++count.added;
    // With warningsKept_ at 20, the 21st warning of a kind raises added and leaves kept at 20. Out
    // of file order all are stored, as a later one may sort to the front.
    if (inFileOrder_ && severity != EdlSeverity::Error && count.kept >= warningsKept_) return;
    ++count.kept;
    // The offset is the arena's size before the append below, so the entry must be made first.
    entries_.push_back(
        Entry{arena_.size(), line, column, static_cast<std::uint32_t>(message.size()),
              static_cast<std::uint16_t>(kind), static_cast<std::uint8_t>(severity)});
    arena_.append(message);
}

void DiagnosticStore::SortByPlace() {
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.line, a.column, a.offset) < std::tie(b.line, b.column, b.offset);
    });
}

StoredDiagnostic DiagnosticStore::operator[](std::size_t index) const {
    // The message is a view into arena_, whose buffer a later Add may move.
    const Entry& entry = entries_[index];
    return StoredDiagnostic{entry.line, entry.column, static_cast<EdlSeverity>(entry.severity),
                            entry.kind,
                            std::string_view(arena_).substr(entry.offset, entry.length)};
}

std::uint64_t DiagnosticStore::CountOf(DiagnosticKind kind) const {
    // Sums over severities, since a kind met both as error and as warning has two entries.
    std::uint64_t count = 0;
    for (const KindCount& each : kinds_) {
        if (each.kind == kind) count += each.added;
    }
    return count;
}

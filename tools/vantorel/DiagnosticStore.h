// SPDX-License-Identifier: Apache-2.0
// The reader's diagnostics, held compactly until they are printed: a list
// of a million warnings must not take a string object each.
#ifndef VANTOREL_TOOL_DIAGNOSTICSTORE_H
#define VANTOREL_TOOL_DIAGNOSTICSTORE_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "VantorelEdl.h"

/// What a diagnostic is about, one code for every reader and check: an
/// EdlProblem as it is, an OtioProblem from kOtioKinds, the timeline
/// findings of check from kTimelineKinds.
using DiagnosticKind = std::uint32_t;
constexpr DiagnosticKind kOtioKinds = 1000;
constexpr DiagnosticKind kTimelineKinds = 2000;
/// @name The findings of the tool itself
/// @{
constexpr DiagnosticKind kOverlapKind = kTimelineKinds + 1;
constexpr DiagnosticKind kGoesBackKind = kTimelineKinds + 2;
constexpr DiagnosticKind kLongTransitionKind = kTimelineKinds + 3;
constexpr DiagnosticKind kTransitionOverBeforeKind = kTimelineKinds + 4;
constexpr DiagnosticKind kNoEventsKind = kTimelineKinds + 5;
constexpr DiagnosticKind kGapKind = kTimelineKinds + 6;
constexpr DiagnosticKind kReelCollisionKind = kTimelineKinds + 7;
constexpr DiagnosticKind kCodePageKind = kTimelineKinds + 8;
/// @}

/// What a kind is about, for a person: the library's problem text, or the
/// tool's own.
const char* DiagnosticKindText(DiagnosticKind kind);

/// The index of the first of `items` that `matches`, tried first at *last,
/// where most calls find it (diagnostics of one kind come in runs); else
/// items.size(). *last is set to it.
template <class Item, class Matches>
std::size_t FindFrom(const std::vector<Item>& items, std::size_t* last, Matches matches) {
    if (*last < items.size() && matches(items[*last])) return *last;
    for (*last = 0; *last < items.size() && !matches(items[*last]); ++*last) {
    }
    return *last;
}

/// A diagnostic as the store gives it back; `message` lives as long as the store.
struct StoredDiagnostic {
    std::uint64_t line;    ///< 1-based line in the input
    std::uint64_t column;  ///< 1-based byte column; 0 where the format gives none
    EdlSeverity severity;
    DiagnosticKind kind;
    std::string_view message;
};

class DiagnosticStore {
public:
    /// Keeps the text of every error, and of the first `warningsKept` warnings
    /// of each kind where the reader reports in file order (the later ones
    /// are counted alone: they are never printed); of every one otherwise.
    DiagnosticStore(bool inFileOrder, std::uint64_t warningsKept)
        : inFileOrder_(inFileOrder), warningsKept_(warningsKept) {}

    void Add(std::uint64_t line, std::uint64_t column, EdlSeverity severity, DiagnosticKind kind,
             std::string_view message);
    /// Puts the diagnostics kept in file order: by line and column, those of
    /// one place in the order they were added.
    void SortByPlace();

    std::size_t size() const { return entries_.size(); }
    StoredDiagnostic operator[](std::size_t index) const;
    /// Every diagnostic added of `kind`, kept or not.
    std::uint64_t CountOf(DiagnosticKind kind) const;

    /// The kinds added, in the order first met, with their counts.
    struct KindCount {
        DiagnosticKind kind;
        EdlSeverity severity;
        std::uint64_t added;  ///< all of this kind
        std::uint64_t kept;   ///< those whose text is kept
    };
    const std::vector<KindCount>& kinds() const { return kinds_; }

private:
    // 32 bytes, the message in the arena at `offset`: an input past 4 GiB
    // may have more lines or columns than 32 bits count. Offsets rise as
    // entries are added, so they order the entries of one place as they
    // came.
    struct Entry {
        std::uint64_t offset;
        std::uint64_t line;
        std::uint64_t column;
        std::uint32_t length;
        std::uint16_t kind;
        std::uint8_t severity;
    };

    KindCount& CountFor(DiagnosticKind kind, EdlSeverity severity);

    bool inFileOrder_;
    std::uint64_t warningsKept_;
    std::vector<Entry> entries_;
    std::string arena_;
    std::vector<KindCount> kinds_;
    std::size_t lastKind_ = 0;  ///< most diagnostics are of the kind before
};

#endif

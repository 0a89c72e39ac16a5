// SPDX-License-Identifier: Apache-2.0
// How many diagnostics of each kind are printed (--max-warnings, -q), and
// their counts by kind.
#ifndef VANTOREL_TOOL_DIAGNOSTICREPORT_H
#define VANTOREL_TOOL_DIAGNOSTICREPORT_H

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "DiagnosticStore.h"

/// What a printed line is: the reader's two severities, and info (a gap).
enum class DiagnosticLevel { Error, Warning, Info };

/// The default of --max-warnings: enough to see what a kind is about and
/// where it starts, short enough that the other kinds are not scrolled away.
constexpr std::uint64_t kDefaultWarningsShown = 20;
/// --max-warnings all.
constexpr std::uint64_t kAllWarningsShown = UINT64_MAX;

class DiagnosticReport {
public:
    /// Prints to `out` with `shownFile` as the place; `shownPerKind`
    /// warnings and info lines of each kind at most, none when `quiet`.
    DiagnosticReport(const std::string& shownFile, std::FILE* out, std::uint64_t shownPerKind,
                     bool quiet)
        : shownFile_(shownFile),
          out_(out),
          shownPerKind_(quiet ? 0 : shownPerKind),
          quiet_(quiet) {}

    /// Counts one of `kind`: true when it is to be printed (every error).
    bool Shows(DiagnosticKind kind, DiagnosticLevel level);
    /// Counts `count` of `kind` that were never offered (DiagnosticStore
    /// keeps no text of them).
    void CountUnshown(DiagnosticKind kind, DiagnosticLevel level, std::uint64_t count);
    /// Prints "FILE: LEVEL: message" when Shows says so.
    void Print(DiagnosticKind kind, DiagnosticLevel level, const std::string& message);
    /// One note for each kind of which some were not printed, with the count
    /// of the rest: once per kind. Nothing when quiet.
    void PrintRest();
    /// One note for each kind of error and warning with its count, in the
    /// order the kinds were first met; none when each kind was met once
    /// and printed, as the lines printed count them.
    void PrintCounts();

    std::uint64_t warnings() const { return warnings_; }
    std::FILE* out() const { return out_; }

private:
    struct Count {
        DiagnosticKind kind;
        DiagnosticLevel level;
        std::uint64_t count;
        std::uint64_t shown;
        bool restPrinted;
    };

    Count& CountFor(DiagnosticKind kind, DiagnosticLevel level);

    const std::string& shownFile_;
    std::FILE* out_;
    std::uint64_t shownPerKind_;
    bool quiet_;
    std::vector<Count> counts_;
    std::size_t last_ = 0;  ///< most lines are of the kind before
    std::uint64_t warnings_ = 0;
};

/// The level of a reader's severity.
DiagnosticLevel LevelOf(EdlSeverity severity);

#endif

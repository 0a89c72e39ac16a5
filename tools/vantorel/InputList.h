// SPDX-License-Identifier: Apache-2.0
// What the tool read from its input, a CMX 3600 list or a .otio timeline,
// in one form: the chain of clips and what the commands say of it.
#ifndef VANTOREL_TOOL_INPUTLIST_H
#define VANTOREL_TOOL_INPUTLIST_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CommandLine.h"
#include "VantorelEdl.hpp"

/// One diagnostic of the reader, kept.
struct InputDiagnostic {
    std::uint64_t line;    ///< 1-based line in the input
    std::uint64_t column;  ///< 1-based byte column; 0 where the format gives none (CMX 3600)
    EdlSeverity severity;  ///< error or warning
    bool refusedTimecode;  ///< a timecode the rate refuses (CMX 3600)
    std::string message;   ///< what was found and what was expected
};

struct InputList {
    FileFormat format = FileFormat::Edl;
    vedl::Status status = vedl::Status::Ok;  ///< the reader's status, or NoMemory
    vedl::Chain chain;                       ///< the clips read, owned
    EdlRate rate{};                          ///< the counting of the first clip
    bool rateAssumed = false;                ///< CMX 3600 read at 30 for want of --fps
    std::string title;                       ///< the list's title, or the timeline's name
    std::uint64_t clipCount = 0;
    std::uint64_t errorCount = 0;
    std::uint64_t warningCount = 0;
    std::uint64_t leftOut = 0;  ///< lenient: event lines (CMX 3600) or items (.otio) left out
    std::vector<InputDiagnostic> diagnostics;  ///< in the order found

    const CClip* first() const { return chain.first(); }
    /// "2 event lines", "1 item": what leftOut counts.
    std::string LeftOutText() const;
};

/// Reads `text` in the format, mode, rate and track of the command line.
/// check reads leniently whatever --lenient says, to report on every event.
InputList ReadInputList(std::string_view text, const CommandLine& line);

#endif

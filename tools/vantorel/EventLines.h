// SPDX-License-Identifier: Apache-2.0
// The lines of a CMX 3600 list as the reader parts them, for what the tool
// says of a list that the chain does not keep: the file line of each
// event, and how the list marks drop frame.
#ifndef VANTOREL_TOOL_EVENTLINES_H
#define VANTOREL_TOOL_EVENTLINES_H

#include <cstdint>
#include <string_view>
#include <vector>

#include "DiagnosticStore.h"

/// Walks the lines of a text: each ends at LF, CR LF or a lone CR.
class ListLines {
public:
    explicit ListLines(std::string_view text) : rest_(text) {}

    /// The next line, without its line end, and its 1-based number; false
    /// after the last.
    bool Next(std::string_view* line, std::uint64_t* number);

private:
    std::string_view rest_;
    std::uint64_t number_ = 0;
};

/// true for an event line: its first field (after blanks) is all digits.
bool IsEventLine(std::string_view line);

/// The line of each event line that the reader gave a clip, in chain order:
/// the event lines but those with an error (left out). Empty when their
/// count is not `clipCount`, so that no clip is given another's line.
std::vector<std::uint32_t> EventLineNumbers(std::string_view text, const DiagnosticStore& store,
                                            std::uint64_t clipCount);

#endif

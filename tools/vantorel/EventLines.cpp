// SPDX-License-Identifier: Apache-2.0
#include "EventLines.h"

#include <algorithm>
#include <cstring>

// Both are read over every line of a list: memchr, and no allocation.
bool ListLines::Next(std::string_view* line, std::uint64_t* number) {
    // A text that ends in a line end gives no empty line after it.
    if (rest_.empty()) return false;
    const char* begin = rest_.data();
    const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', rest_.size()));
    const std::size_t toLf = lf != nullptr ? static_cast<std::size_t>(lf - begin) : rest_.size();
    // Looks for a CR only before the LF, so the nearer line end wins and the search stays within
    // this line.
    const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', toLf));
    const std::size_t length = cr != nullptr ? static_cast<std::size_t>(cr - begin) : toLf;
    *line = rest_.substr(0, length);
    *number = ++number_;
    // A CR right before the LF is one line end with it.
    std::size_t skip = length;
    if (skip < rest_.size())
        skip += rest_[skip] == '\r' && skip + 1 == toLf ? std::size_t{2} : std::size_t{1};
    // A text ending in a lone CR without an LF also meets the two-byte case: "a\r" gives a skip of
    // 3 for 2 bytes, so it is held to what is left.
    rest_.remove_prefix(std::min(skip, rest_.size()));
    return true;
}

bool IsEventLine(std::string_view line) {
    std::size_t at = 0;
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    const std::size_t start = at;
    while (at < line.size() && line[at] >= '0' && line[at] <= '9') ++at;
    // A blank or the line's end must follow the digits: "001 AX" passes, "001A" does not.
    return at != start && (at == line.size() || line[at] == ' ' || line[at] == '\t');
}

std::vector<std::uint32_t> EventLineNumbers(std::string_view text, const DiagnosticStore& store,
                                            std::uint64_t clipCount) {
    // The lines with an error, in line order: the reader reports in it.
    std::vector<std::uint64_t> refused;
    // The store keeps every error whatever its limit on warnings, so no refused line is missing
    // here.
    for (std::size_t i = 0; i < store.size(); ++i) {
        if (store[i].severity == EdlSeverity::Error) refused.push_back(store[i].line);
    }
    std::vector<std::uint32_t> lines;
    lines.reserve(static_cast<std::size_t>(clipCount));
    ListLines walk(text);
    std::string_view line;
    std::uint64_t number = 0;
    std::size_t nextRefused = 0;
    while (walk.Next(&line, &number)) {
        while (nextRefused < refused.size() && refused[nextRefused] < number) ++nextRefused;
        if (nextRefused < refused.size() && refused[nextRefused] == number) continue;
        if (IsEventLine(line)) lines.push_back(static_cast<std::uint32_t>(number));
    }
    // One line too many or too few would shift the pairing of lines with clips, so none is given.
    if (lines.size() != clipCount) lines.clear();
    return lines;
}

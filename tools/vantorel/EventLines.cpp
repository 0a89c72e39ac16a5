// SPDX-License-Identifier: Apache-2.0
#include "EventLines.h"

#include <algorithm>

bool ListLines::Next(std::string_view* line, std::uint64_t* number) {
    if (rest_.empty()) return false;
    const std::size_t end = rest_.find_first_of("\r\n");
    *line = rest_.substr(0, end);
    *number = ++number_;
    if (end == std::string_view::npos) {
        rest_ = std::string_view();
    } else {
        const bool crlf = rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
        rest_.remove_prefix(end + (crlf ? 2 : 1));
    }
    return true;
}

bool IsEventLine(std::string_view line) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return false;
    std::size_t end = line.find_first_of(" \t", start);
    if (end == std::string_view::npos) end = line.size();
    return std::all_of(line.begin() + static_cast<std::ptrdiff_t>(start),
                       line.begin() + static_cast<std::ptrdiff_t>(end),
                       [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::uint32_t> EventLineNumbers(std::string_view text, const DiagnosticStore& store,
                                            std::uint64_t clipCount) {
    // The lines with an error, in line order: the reader reports in it.
    std::vector<std::uint64_t> refused;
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
    if (lines.size() != clipCount) lines.clear();
    return lines;
}

// SPDX-License-Identifier: Apache-2.0
// A table for a person: columns padded to their widest cell by the width
// a terminal gives each character, laid out in two walks of the rows (one
// to measure, one to print), so that no table is held whole.
#ifndef VANTOREL_TOOL_TEXTTABLE_H
#define VANTOREL_TOOL_TEXTTABLE_H

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

/// The most columns a reel takes in a table: camera reels and tape names
/// fit whole; a reel that is a path or a long file name is cut, to keep
/// the rows on a line. CSV and JSON give it whole.
constexpr std::size_t kReelColumnWidth = 24;

struct TableColumn {
    const char* heading;
    bool rightAligned;  ///< numbers
    bool shown;         ///< false: measured and printed as if absent
};

class TextTable {
public:
    /// The cells of a row, one for each column, as ShownText gives them.
    using Row = std::vector<std::string>;

    explicit TextTable(std::vector<TableColumn> columns);

    void Measure(const Row& row);
    /// The row, its cells parted by two blanks, without trailing blanks.
    void Print(const Row& row, std::FILE* out);
    void PrintHeadings(std::FILE* out);

private:
    std::vector<TableColumn> columns_;
    std::vector<std::size_t> widths_;
    std::size_t measured_;  ///< the columns before this one are measured and padded
    std::string line_;      ///< the line being printed, its room kept from row to row
};

#endif

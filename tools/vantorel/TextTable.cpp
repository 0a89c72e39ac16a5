// SPDX-License-Identifier: Apache-2.0
#include "TextTable.h"

#include <utility>

#include "TerminalText.h"

// Prints rows in aligned columns. The constructor starts each width at its heading's, Measure
// widens it to the cells, and Print pads to it. Each row must go through Measure before any Print:
// the padding is an unsigned subtraction, which would wrap for a cell wider than its column.
TextTable::TextTable(std::vector<TableColumn> columns) : columns_(std::move(columns)) {
    for (const TableColumn& column : columns_) widths_.push_back(DisplayWidth(column.heading));
    // The last column, left-aligned, ends the line unpadded: it needs no width.
    measured_ = columns_.size();
    while (measured_ > 0 && !columns_[measured_ - 1].shown) --measured_;
    // A right-aligned last column stays measured, as its blanks come before the text.
    if (measured_ > 0 && !columns_[measured_ - 1].rightAligned) --measured_;
}

void TextTable::Measure(const Row& row) {
    for (std::size_t i = 0; i < measured_; ++i) {
        const std::size_t width = DisplayWidth(row[i]);
        if (width > widths_[i]) widths_[i] = width;
    }
}

void TextTable::Print(const Row& row, std::FILE* out) {
    line_.clear();
    bool firstCell = true;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (!columns_[i].shown) continue;
        // Width 8 and a cell of width 5 give 3 blanks.
        const std::size_t padding = i < measured_ ? widths_[i] - DisplayWidth(row[i]) : 0;
        if (!firstCell) line_ += "  ";
        firstCell = false;
        if (columns_[i].rightAligned) line_.append(padding, ' ');
        line_ += row[i];
        if (!columns_[i].rightAligned) line_.append(padding, ' ');
    }
    while (!line_.empty() && line_.back() == ' ') line_.pop_back();
    line_ += '\n';
    std::fwrite(line_.data(), 1, line_.size(), out);
}

void TextTable::PrintHeadings(std::FILE* out) {
    Row headings;
    for (const TableColumn& column : columns_) headings.emplace_back(column.heading);
    Print(headings, out);
}

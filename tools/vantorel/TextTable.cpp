// SPDX-License-Identifier: Apache-2.0
#include "TextTable.h"

#include <utility>

#include "TerminalText.h"

TextTable::TextTable(std::vector<TableColumn> columns) : columns_(std::move(columns)) {
    for (const TableColumn& column : columns_) widths_.push_back(DisplayWidth(column.heading));
}

void TextTable::Measure(const Row& row) {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const std::size_t width = DisplayWidth(row[i]);
        if (width > widths_[i]) widths_[i] = width;
    }
}

void TextTable::Print(const Row& row, std::FILE* out) {
    line_.clear();
    bool firstCell = true;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (!columns_[i].shown) continue;
        const std::size_t padding = widths_[i] - DisplayWidth(row[i]);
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

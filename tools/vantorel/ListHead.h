// SPDX-License-Identifier: Apache-2.0
// What every command's records say of the list around them.
#ifndef VANTOREL_TOOL_LISTHEAD_H
#define VANTOREL_TOOL_LISTHEAD_H

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "InputList.h"
#include "RecordWriter.h"

/// Opens the document with the list's title and rate, and how the rate was
/// chosen (JSON; CSV gives none of them).
void WriteListHead(const InputList& list, RecordWriter* writer);

/// The lines a table starts with: the list's title, if any, and its rate
/// with how it was chosen.
void PrintTitleAndRate(const InputList& list, std::FILE* out);

/// A record's file line: null for 0, where none is known.
void WriteFileLine(RecordWriter* writer, std::string_view key, std::uint32_t fileLine);

/// One line to stderr where some text of the records was not UTF-8.
void ReportNotUtf8(const RecordWriter& writer);

#endif

// SPDX-License-Identifier: Apache-2.0
// What the three commands print from a list once read.
#ifndef VANTOREL_EDL_TOOL_COMMANDS_H
#define VANTOREL_EDL_TOOL_COMMANDS_H

#include <cstdio>
#include <string>

#include "CommandLine.h"
#include "ReadList.h"

/// Prints the list's title, rate and the table of its events to `out`,
/// with the frame columns under --frames.
void PrintEventTable(const ReadList& list, const CommandLine& line, std::FILE* out);

/// Prints one record per event line, with every field, as CSV or JSON.
void PrintEventRecords(const ReadList& list, const CommandLine& line, std::FILE* out);

/// Prints what the record times show and the summary line to `out`, after
/// the diagnostics: 0 for a list without errors, else 1.
int CheckList(const ReadList& list, const CommandLine& line, const std::string& shownFile,
              std::FILE* out);

/// Writes the list as EdlWrite gives it, byte for byte, to `out`: 0; or 1
/// with one line to stderr when the library cannot write it.
int WriteList(const ReadList& list, const CommandLine& line, const std::string& shownFile,
              std::FILE* out);

#endif

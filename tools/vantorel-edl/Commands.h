// SPDX-License-Identifier: Apache-2.0
// What list and write print from a list read without error.
#ifndef VANTOREL_EDL_TOOL_COMMANDS_H
#define VANTOREL_EDL_TOOL_COMMANDS_H

#include <cstdio>
#include <string>

#include "ReadList.h"

/// Prints the list's title, rate and the table of its events to `out`.
void PrintEventTable(const ReadList& list, std::FILE* out);

/// Writes the list as EdlWrite gives it, byte for byte, to `out`: 0; or 1
/// with one line to stderr when the library cannot write it.
int WriteList(const ReadList& list, const std::string& shownFile, std::FILE* out);

#endif

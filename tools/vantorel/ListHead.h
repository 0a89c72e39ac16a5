// SPDX-License-Identifier: Apache-2.0
// What every command's records say of the list around them.
#ifndef VANTOREL_TOOL_LISTHEAD_H
#define VANTOREL_TOOL_LISTHEAD_H

#include "InputList.h"
#include "RecordWriter.h"

/// Opens the document with the list's title and rate, and how the rate was
/// chosen (JSON; CSV gives none of them).
void WriteListHead(const InputList& list, RecordWriter* writer);

/// One line to stderr where some text of the records was not UTF-8.
void ReportNotUtf8(const RecordWriter& writer);

#endif

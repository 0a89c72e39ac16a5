// SPDX-License-Identifier: Apache-2.0
// What every command's records say of the list around them.
#ifndef VANTOREL_TOOL_LISTHEAD_H
#define VANTOREL_TOOL_LISTHEAD_H

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "InputList.h"
#include "ListEvents.h"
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

/// Prints a document of records to `out`: the list's head, then under `key`
/// the records writeRecords(&writer) writes (false for none), and where it
/// writes none, the headings of the record writeBlank(event, clip,
/// &writer) writes of a blank clip, for CSV.
template <typename WriteRecords, typename WriteBlank>
void PrintRecordDocument(const InputList& list, ListFormat format, std::string_view key,
                         std::FILE* out, WriteRecords writeRecords, WriteBlank writeBlank) {
    RecordWriter writer(format, out);
    WriteListHead(list, &writer);
    writer.OpenRecords(key);
    if (!writeRecords(&writer)) {
        const CClip blank;
        ListEvent none;
        none.first = none.last = &blank;
        none.rate = list.rate;
        writeBlank(none, blank, &writer);
        writer.DropRecord();
    }
    writer.CloseDocument();
    ReportNotUtf8(writer);
}

#endif

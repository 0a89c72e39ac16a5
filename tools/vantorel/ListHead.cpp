// SPDX-License-Identifier: Apache-2.0
#include "ListHead.h"

#include "TerminalText.h"

// Leaves the document open for the caller to add its records and close it, as PrintRecordDocument
// does. The key rateInferredFrom is written either way, null when nothing was inferred, so a
// reader of the records finds the same keys for each list.
void WriteListHead(const InputList& list, RecordWriter* writer) {
    writer->OpenDocument();
    writer->Text("title", list.title);
    writer->Label("rate", EdlRateName(list.rate));
    writer->Bool("rateAssumed", list.rateAssumed);
    if (list.rateInferredFrom.empty()) {
        writer->Null("rateInferredFrom");
    } else {
        writer->Text("rateInferredFrom", list.rateInferredFrom);
    }
}

void PrintTitleAndRate(const InputList& list, std::FILE* out) {
    if (!list.title.empty()) std::fprintf(out, "TITLE: %s\n", ShownText(list.title).c_str());
    std::fprintf(out, "RATE: %s%s\n", EdlRateName(list.rate), ShownText(list.RateNote()).c_str());
}

void WriteFileLine(RecordWriter* writer, std::string_view key, std::uint32_t fileLine) {
    if (fileLine != 0) {
        writer->Number(key, fileLine);
    } else {
        writer->Null(key);
    }
}

void ReportNotUtf8(const RecordWriter& writer) {
    // Asked once the records are written, since it speaks for the texts the writer has seen by
    // then.
    if (writer.notUtf8()) {
        std::fputs(
            "vantorel: some texts of the list are not UTF-8: the JSON gives their "
            "bytes as \\xNN\n",
            stderr);
    }
}

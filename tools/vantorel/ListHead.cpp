// SPDX-License-Identifier: Apache-2.0
#include "ListHead.h"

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

void ReportNotUtf8(const RecordWriter& writer) {
    if (writer.notUtf8()) {
        std::fputs(
            "vantorel: some texts of the list are not UTF-8: the JSON gives their "
            "bytes as \\xNN\n",
            stderr);
    }
}

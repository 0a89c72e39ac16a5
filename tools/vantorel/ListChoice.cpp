// SPDX-License-Identifier: Apache-2.0
#include "ListChoice.h"

#include "EventSelection.h"
#include "NoteRedaction.h"

bool ChooseFromList(const CommandLine& line, InputList* list, std::vector<std::uint32_t>* clipLines,
                    DiagnosticReport* report, std::string* error) {
    // Selection comes first, so redaction works on the list it leaves; when selection fails, no
    // note is redacted.
    if (!SelectEvents(line.selection, list, clipLines, report, error)) return false;
    if (line.redact) RedactNotes(line.keepNotes, list);
    return true;
}

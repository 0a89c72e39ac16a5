// SPDX-License-Identifier: Apache-2.0
#include "CodePageNote.h"

#include <cstdint>
#include <string>

#include "DiagnosticStore.h"
#include "VantorelOtio.h"

// Asks the .otio library how many bytes of the list's clips and title it takes as Windows-1252,
// and reports that count as a single warning. A failed count is treated like a count of 0: no
// warning is given.
void WarnOfWindows1252(const InputList& list, DiagnosticReport* report) {
    std::uint64_t bytes = 0;
    if (OtioWindows1252Bytes(list.first(), list.title.data(), list.title.size(), &bytes) !=
            EDL_OK ||
        bytes == 0) {
        return;
    }
    report->Print(kCodePageKind, DiagnosticLevel::Warning,
                  std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes") +
                      " of the list's texts, which are not all UTF-8, read as Windows-1252 and "
                      "written as UTF-8 (metadata.vantorel.encoding says so, and a list written "
                      "from the .otio gives the bytes back)");
}

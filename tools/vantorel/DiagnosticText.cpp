// SPDX-License-Identifier: Apache-2.0
#include "DiagnosticText.h"

#include "TerminalText.h"

// Writes the column only when it is not 0, and passes the message alone through ShownText;
// shownFile goes in as given.
std::string DiagnosticText(const std::string& shownFile, const StoredDiagnostic& diagnostic) {
    const char* severity = diagnostic.severity == EdlSeverity::Error ? "error" : "warning";
    std::string place = shownFile + ":" + std::to_string(diagnostic.line);
    if (diagnostic.column != 0) place += ":" + std::to_string(diagnostic.column);
    return place + ": " + severity + ": " + ShownText(diagnostic.message) + "\n";
}

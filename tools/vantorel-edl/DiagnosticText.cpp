// SPDX-License-Identifier: Apache-2.0
#include "DiagnosticText.h"

#include "TerminalText.h"

// Joins file, line, severity and message into one line; only the message goes through ShownText,
// shownFile being used as it comes.
std::string DiagnosticText(const std::string& shownFile, const vedl::Diagnostic& diagnostic) {
    const char* severity = diagnostic.severity == EdlSeverity::Error ? "error" : "warning";
    return shownFile + ":" + std::to_string(diagnostic.line) + ": " + severity + ": " +
           ShownText(diagnostic.message) + "\n";
}

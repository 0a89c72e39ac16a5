// SPDX-License-Identifier: Apache-2.0
// A diagnostic of a reader as the tool prints it.
#ifndef VANTOREL_TOOL_DIAGNOSTICTEXT_H
#define VANTOREL_TOOL_DIAGNOSTICTEXT_H

#include <string>

#include "DiagnosticStore.h"

/// "FILE:LINE: error: message" (CMX 3600) or "FILE:LINE:COLUMN: error:
/// message" (.otio), and a line end; the message as a terminal may show it.
std::string DiagnosticText(const std::string& shownFile, const StoredDiagnostic& diagnostic);

#endif

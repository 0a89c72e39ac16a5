// SPDX-License-Identifier: Apache-2.0
// A diagnostic of the reader as the tool prints it.
#ifndef VANTOREL_EDL_TOOL_DIAGNOSTICTEXT_H
#define VANTOREL_EDL_TOOL_DIAGNOSTICTEXT_H

#include <string>

#include "VantorelEdl.hpp"

/// "FILE:LINE: error: message", and a line end; the message as a terminal
/// may show it.
std::string DiagnosticText(const std::string& shownFile, const vedl::Diagnostic& diagnostic);

#endif

// SPDX-License-Identifier: Apache-2.0
// A list in Windows-1252 going to a .otio, which is UTF-8.
#ifndef VANTOREL_TOOL_CODEPAGENOTE_H
#define VANTOREL_TOOL_CODEPAGENOTE_H

#include "DiagnosticReport.h"
#include "InputList.h"

/// Gives `report` one warning when the .otio writer takes bytes of a
/// CMX 3600 list as Windows-1252 (its texts are not all UTF-8), with their count:
/// the .otio holds them as UTF-8, and a list written from it the bytes.
void WarnOfWindows1252(const InputList& list, DiagnosticReport* report);

#endif

// SPDX-License-Identifier: Apache-2.0
// What the command line keeps of a list read: its selection of events
// (EventSelection.h), then its redaction (NoteRedaction.h). One step from
// the chain read to the chain a command prints or writes.
#ifndef VANTOREL_TOOL_LISTCHOICE_H
#define VANTOREL_TOOL_LISTCHOICE_H

#include <cstdint>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "DiagnosticReport.h"
#include "InputList.h"

/// SelectEvents of line.selection, then RedactNotes under --redact.
/// false with *error set, one line for a person (exit status 2), when the
/// selection cannot be applied to the list.
bool ChooseFromList(const CommandLine& line, InputList* list, std::vector<std::uint32_t>* clipLines,
                    DiagnosticReport* report, std::string* error);

#endif

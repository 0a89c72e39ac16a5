// SPDX-License-Identifier: Apache-2.0
// What the commands print from a list once read.
#ifndef VANTOREL_TOOL_COMMANDS_H
#define VANTOREL_TOOL_COMMANDS_H

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "DiagnosticReport.h"
#include "InputList.h"

/// Prints the list's title, rate and the table of its events to `out`,
/// with the frame columns under --frames.
void PrintEventTable(const InputList& list, const CommandLine& line, std::FILE* out);

/// Prints one record per event line, with every field, as CSV or JSON;
/// `lines` the file line of each clip of a CMX 3600 list, in chain order
/// (EventLineNumbers), empty where there are none to give.
void PrintEventRecords(const InputList& list, const CommandLine& line,
                       const std::vector<std::uint32_t>& lines, std::FILE* out);

/// stats: the counts of ListStats of the list, as a table or, under
/// --format json, one JSON object.
void PrintStats(const InputList& list, const CommandLine& line, std::FILE* out);

/// Gives what the record times show to `report`, then prints the notes of
/// the kinds not all shown, the counts by kind and the summary line, after
/// the diagnostics: 0 for a list without errors, else 1.
int CheckList(const InputList& list, const std::string& shownFile, DiagnosticReport* report);

/// Writes the list in the command line's output format (line.to) as
/// EdlWrite or OtioWrite gives it, with the options of the command line
/// (under --reel-width, a warning to `report` for each two reels that the
/// column gives alike),
/// byte for byte, to line.output ("-": standard output; a file through
/// SaveText, whole or not at all): 0; or, with one line to stderr, 1 when
/// the library cannot write it in that format, 2 when memory runs out or
/// the output cannot be written.
int WriteList(const InputList& list, const CommandLine& line, const std::string& shownFile,
              DiagnosticReport* report);

/// media: each clip's media as a table, CSV or JSON (`lines` as for
/// PrintEventRecords); under --verify looked for under its roots, with a
/// line to stderr for each clip whose media is missing, incomplete or
/// ambiguous and one of the counts: 0; 1 when some media is missing or
/// incomplete; 2 when a root cannot be read.
int PrintMedia(const InputList& list, const CommandLine& line,
               const std::vector<std::uint32_t>& lines, const std::string& shownFile);

/// markers: each locator (* LOC: note, a .otio marker) as a table, CSV or
/// JSON (`lines` as for PrintEventRecords).
void PrintMarkers(const InputList& list, const CommandLine& line,
                  const std::vector<std::uint32_t>& lines, std::FILE* out);

#endif

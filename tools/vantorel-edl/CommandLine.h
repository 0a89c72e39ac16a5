// SPDX-License-Identifier: Apache-2.0
// The tool's command line: a command, its options and a file, with the
// options anywhere among them.
#ifndef VANTOREL_EDL_TOOL_COMMANDLINE_H
#define VANTOREL_EDL_TOOL_COMMANDLINE_H

#include <cstdint>
#include <string>

#include "VantorelEdl.h"

enum class Command { List, Check, Write };

/// What list prints: the table for a person, or records for a program.
enum class ListFormat { Table, Csv, Json };

struct CommandLine {
    bool help = false;  ///< --help given: nothing else is needed
    Command command = Command::List;
    EdlRate rate = EdlRate::Fps30;
    bool rateGiven = false;  ///< --fps given; else the rate is assumed
    bool lenient = false;    ///< list, write: leave out unreadable events
    bool frames = false;     ///< list: frame numbers and the clip-name field too
    ListFormat format = ListFormat::Table;
    bool crlf = false;            ///< write: CRLF line ends
    std::uint64_t reelWidth = 0;  ///< write: the most bytes of a reel; 0 for whole
    std::string file;             ///< "-" for standard input
};

/// Fills *line from argv[1, argc). false with *error set to one line for a
/// person when the command line cannot be used.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine* line, std::string* error);

/// What --help prints.
extern const char kUsage[];

#endif

// SPDX-License-Identifier: Apache-2.0
// The tool's command line: a command, a rate and a file, with the options
// anywhere among them.
#ifndef VANTOREL_EDL_TOOL_COMMANDLINE_H
#define VANTOREL_EDL_TOOL_COMMANDLINE_H

#include <string>

#include "VantorelEdl.h"

enum class Command { List, Check, Write };

struct CommandLine {
    bool help = false;  ///< --help given: nothing else is needed
    Command command = Command::List;
    EdlRate rate = EdlRate::Fps30;
    std::string file;  ///< "-" for standard input
};

/// Fills *line from argv[1, argc). false with *error set to one line for a
/// person when the command line cannot be used.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine* line, std::string* error);

/// What --help prints.
extern const char kUsage[];

#endif

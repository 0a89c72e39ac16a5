// SPDX-License-Identifier: Apache-2.0
#include "CommandLine.h"

#include <cstring>
#include <vector>

const char kUsage[] =
    "usage: vantorel-edl COMMAND [--fps RATE] FILE\n"
    "\n"
    "Reads the CMX 3600 edit decision list FILE (- reads standard input) and:\n"
    "  list    prints its events as a table: event, source reel, channels,\n"
    "          transition and its length, source in and out, record in and\n"
    "          out (each as timecode and frame number), clip-name field, name\n"
    "  check   prints every diagnostic as FILE:LINE: error|warning: message\n"
    "  write   prints the list as the library writes it\n"
    "\n"
    "Options (before or after the command):\n"
    "  --fps RATE   the frame rate: 23.976, 24, 25, 29.97, 30 (the default), 50,\n"
    "               59.94 or 60. At 29.97 and 59.94 the list's FCM lines choose\n"
    "               drop-frame or non-drop counting (29.97DF and 59.94DF start\n"
    "               in drop frame until an FCM line says otherwise)\n"
    "  --help       prints this and exits\n"
    "\n"
    "Events are numbered from 1 in list order, as write numbers them; the two\n"
    "lines of a transition share a number. Diagnostics of list and write go to\n"
    "standard error.\n"
    "\n"
    "Exit status: 0 done (warnings may have been printed); 1 the list has\n"
    "errors, or cannot be written back; 2 a bad command line, or FILE cannot\n"
    "be read.\n";

namespace {

bool CommandOf(const std::string& word, Command* command) {
    if (word == "list") {
        *command = Command::List;
    } else if (word == "check") {
        *command = Command::Check;
    } else if (word == "write") {
        *command = Command::Write;
    } else {
        return false;
    }
    return true;
}

bool RateOf(const std::string& text, EdlRate* rate, std::string* error) {
    if (EdlRateFromName(text.c_str(), rate) == EDL_OK) return true;
    *error = "unknown rate '" + text +
             "' for --fps (23.976, 24, 25, 29.97, 30, 50, 59.94 or 60; see --help)";
    return false;
}

}  // namespace

bool ParseCommandLine(int argc, const char* const* argv, CommandLine* line, std::string* error) {
    std::vector<std::string> operands;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
            operands.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            line->help = true;
            return true;
        } else if (arg == "--fps") {
            if (i + 1 == argc) {
                *error = "--fps needs a RATE (see --help)";
                return false;
            }
            if (!RateOf(argv[++i], &line->rate, error)) return false;
        } else if (arg.compare(0, 6, "--fps=") == 0) {
            if (!RateOf(arg.substr(6), &line->rate, error)) return false;
        } else {
            *error = "unknown option '" + arg + "' (see --help)";
            return false;
        }
    }
    if (operands.empty()) {
        *error = "no command given: list, check or write (see --help)";
        return false;
    }
    if (!CommandOf(operands[0], &line->command)) {
        *error = "unknown command '" + operands[0] + "': list, check or write (see --help)";
        return false;
    }
    if (operands.size() < 2) {
        *error = "no FILE given (- reads standard input; see --help)";
        return false;
    }
    if (operands.size() > 2) {
        *error = "one FILE only: unexpected '" + operands[2] + "' (see --help)";
        return false;
    }
    line->file = operands[1];
    return true;
}

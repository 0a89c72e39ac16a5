// SPDX-License-Identifier: Apache-2.0
#include "CommandLine.h"

#include <cctype>
#include <vector>

// Turns argv into a CommandLine in one pass, then judges the whole. Options are stored as they are
// met and other words are gathered as operands, the first being the command and the second the
// file. Whether an option suits the command is tested last, because options may come before it.
// The first failure returns false with its message in *error, and fields set before it keep their
// new values.
const char kUsage[] =
    "usage: vantorel-edl COMMAND [OPTION...] FILE\n"
    "\n"
    "Reads the CMX 3600 edit decision list FILE (- reads standard input; at most\n"
    "2 GiB) and:\n"
    "  list    prints its events as a table: event number as written, source\n"
    "          reel, channels, transition and its length, source in and out,\n"
    "          record in and out, duration, M2 speed, the count of lines kept\n"
    "          with the event, and the name\n"
    "  check   prints every diagnostic as FILE:LINE: error|warning: message,\n"
    "          then what the record times show (overlaps, times going back,\n"
    "          transitions longer than an event, gaps as info lines), then one\n"
    "          summary line; it always reads every event it can\n"
    "  write   prints the list as the library writes it\n"
    "\n"
    "Options (before or after the command):\n"
    "  --fps RATE      the frame rate: 23.976 (or 23.98), 24, 25, 29.97 (or\n"
    "                  29.97NDF), 29.97DF, 30, 50, 59.94 (or 59.94NDF), 59.94DF\n"
    "                  or 60. Without it 30 is assumed, as list and check say. At\n"
    "                  29.97 and 59.94 the list's FCM lines and drop-frame labels\n"
    "                  choose drop-frame or non-drop counting; 29.97DF and\n"
    "                  59.94DF start in drop frame\n"
    "  --lenient       list, write: leave out each event that cannot be read\n"
    "                  and give the rest (exit 1 all the same). Without it\n"
    "                  nothing is given of a list with errors, so that no event\n"
    "                  is lost unseen\n"
    "  --frames        list: frame numbers beside the timecodes, and the 8-byte\n"
    "                  clip-name field\n"
    "  --format FORM   list: table (the default), csv or json, one record per\n"
    "                  event line with every field\n"
    "  --crlf          write: CRLF line ends\n"
    "  --reel-width N  write: reels of N bytes at most, 8 for strict CMX 3600 (N\n"
    "                  of 8 or more); a longer reel is cut, and kept whole in a\n"
    "                  note that the reader takes back\n"
    "  --help          prints this and exits\n"
    "\n"
    "Control bytes, and bytes that are not UTF-8, are shown as \\xNN. Diagnostics\n"
    "of list and write go to standard error.\n"
    "\n"
    "Exit status: 0 done (warnings may have been printed); 1 the list has\n"
    "errors, or cannot be written back; 2 a bad command line, or FILE cannot\n"
    "be read, is too long or does not fit in memory.\n";

namespace {

// Shown when --fps is refused, so it has to change together with what RateOf accepts and with the
// list in kUsage.
const char kRates[] =
    "23.976 (or 23.98), 24, 25, 29.97 (or 29.97NDF), 29.97DF, 30, 50, 59.94 (or 59.94NDF), "
    "59.94DF or 60";

// Matches the exact lower-case word; an unknown one leaves *command as it was.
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

// The library's names, and the spellings editing systems show beside them,
// in any letter case.
bool RateOf(const std::string& text, EdlRate* rate, std::string* error) {
    // Matching uses this upper-case copy, while the error message quotes the text as typed.
    std::string upper = text;
    // The cast matters: toupper is undefined for a negative char other than EOF.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == "23.98") upper = "23.976";
    // Both names keep their first five characters, so "29.97ndf" becomes "29.97".
    if (upper == "29.97NDF" || upper == "59.94NDF") upper.resize(5);
    if (EdlRateFromName(upper.c_str(), rate) == EDL_OK) return true;
    *error = "unknown rate '" + text + "' for --fps: " + kRates;
    return false;
}

// Unlike a rate, a format must be in lower case: "CSV" is refused.
bool FormatOf(const std::string& text, ListFormat* format, std::string* error) {
    if (text == "table") {
        *format = ListFormat::Table;
    } else if (text == "csv") {
        *format = ListFormat::Csv;
    } else if (text == "json") {
        *format = ListFormat::Json;
    } else {
        *error = "unknown format '" + text + "' for --format: table, csv or json";
        return false;
    }
    return true;
}

// 8 is the width of strict CMX 3600; some tools take more.
bool ReelWidthOf(const std::string& text, std::uint64_t* reelWidth, std::string* error) {
    std::uint64_t width = 0;
    // Nine digits at most keep the sum below 1000000000, so it cannot overflow. Leading zeros
    // count too: "0000000008" is refused for its length.
    bool digits = !text.empty() && text.size() <= 9;
    for (const char c : text) {
        // Once false it stays false, so "12a4" stops adding at 12 and is refused as a whole.
        digits = digits && c >= '0' && c <= '9';
        if (digits) width = width * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // Refusing 0 to 7 also keeps 0 free to mean that no width was given.
    if (!digits || width < 8) {
        *error =
            "--reel-width takes 8, the width of strict CMX 3600 reels, or more, not '" + text + "'";
        return false;
    }
    *reelWidth = width;
    return true;
}

// Which command an option belongs to, for a misplaced one.
struct OptionUse {
    const char* name;
    // True when the parsed value differs from the default, not when the word was seen.
    bool given;
    // An option of neither list nor write would be refused with every command.
    bool forList;
    bool forWrite;
};

// Needs line.command to be set already. --fps is not in the table, so it passes with all three
// commands.
bool OptionsFit(const CommandLine& line, std::string* error) {
    // Because the format is compared with its default, "--format table" passes even with write or
    // check.
    const OptionUse uses[] = {
        {"--lenient", line.lenient, true, true},
        {"--frames", line.frames, true, false},
        {"--format", line.format != ListFormat::Table, true, false},
        {"--crlf", line.crlf, false, true},
        {"--reel-width", line.reelWidth != 0, false, true},
    };
    // The first misfit in table order is reported, whatever the order on the command line.
    for (const OptionUse& use : uses) {
        if (!use.given) continue;
        // Check satisfies neither side, so each option of this table that is given fails with it.
        const bool fits = (line.command == Command::List && use.forList) ||
                          (line.command == Command::Write && use.forWrite);
        // For list with --crlf the message is "--crlf is an option of write (see --help)".
        if (fits) continue;
        *error = std::string(use.name) + " is an option of " +
                 (use.forList && use.forWrite ? "list and write"
                  : use.forList               ? "list"
                                              : "write") +
                 (line.command == Command::Check && use.forWrite
                      ? " (check always reads every event it can)"
                      : "") +
                 " (see --help)";
        return false;
    }
    return true;
}

}  // namespace

// Writes only the fields it meets, so *line should come in with its defaults. After true, look at
// help first: when it is set, the command and file may not have been filled in.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine* line, std::string* error) {
    std::vector<std::string> operands;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A lone "-" names standard input and an empty word cannot be an option, so both count as
        // operands.
        if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
            operands.push_back(arg);
            continue;
        }
        // Only the first "--" is dropped; later words are operands even with a leading dash, which
        // lets a file be named "-x".
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            // Returns before the operands are counted, so "--help" works without a command or
            // file. A bad option further left is still reported first.
            line->help = true;
            return true;
        }
        if (arg == "--lenient") {
            line->lenient = true;
            continue;
        }
        if (arg == "--frames") {
            line->frames = true;
            continue;
        }
        if (arg == "--crlf") {
            line->crlf = true;
            continue;
        }
        // The options with a value: "--name value" or "--name=value".
        const std::size_t equals = arg.find('=');
        // Without "=", equals is npos and substr keeps the whole word. "--fps=25" gives "--fps"
        // here and "25" as the value.
        const std::string name = arg.substr(0, equals);
        // Tested before a value is taken, so an unknown option is named itself. "--crlf=1" ends
        // here as well, since the switches above match only the bare word.
        if (name != "--fps" && name != "--format" && name != "--reel-width") {
            *error = "unknown option '" + arg + "' (see --help)";
            return false;
        }
        std::string value;
        if (equals != std::string::npos) {
            // May be empty, as in "--fps=", and is then left to the value's own parser to judge.
            value = arg.substr(equals + 1);
        } else if (i + 1 < argc) {
            // Takes the next word whatever it looks like and moves i past it, so "--fps --crlf"
            // tries "--crlf" as a rate.
            value = argv[++i];
        } else {
            *error = name + " needs a value (see --help)";
            return false;
        }
        bool read;
        if (name == "--fps") {
            read = RateOf(value, &line->rate, error);
            line->rateGiven = true;
        } else if (name == "--format") {
            read = FormatOf(value, &line->format, error);
        } else {
            read = ReelWidthOf(value, &line->reelWidth, error);
        }
        // The parser has already set *error. When an option is repeated, the last value stands,
        // but each one must be valid.
        if (!read) return false;
    }
    if (operands.empty()) {
        *error = "no command given: list, check or write (see --help)";
        return false;
    }
    // Comes before the file count, so a misspelt command is reported even when the file is missing
    // too.
    if (!CommandOf(operands[0], &line->command)) {
        *error = "unknown command '" + operands[0] + "': list, check or write (see --help)";
        return false;
    }
    if (operands.size() < 2) {
        *error = "no FILE given (- reads standard input; see --help)";
        return false;
    }
    // Names the first extra word, often the rest of an unquoted file name with a space.
    if (operands.size() > 2) {
        *error = "one FILE only: unexpected '" + operands[2] + "' (see --help)";
        return false;
    }
    line->file = operands[1];
    return OptionsFit(*line, error);
}

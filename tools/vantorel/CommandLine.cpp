// SPDX-License-Identifier: Apache-2.0
#include "CommandLine.h"

#include <cctype>
#include <vector>

// Turns the arguments into a CommandLine and refuses combinations that do not fit together.
// ParseCommandLine reads the options in one pass and gathers the other words, then takes the
// command and its files from these and settles the formats. OptionsFit runs last, through
// SetInputFormat, because some options depend on the input or output format. For standard input
// without --from the format is not known yet, so the caller has to call SetInputFormat once it has
// seen the text. The first problem met ends the parse with one message in *error.
const char kUsage[] =
    "usage: vantorel COMMAND [OPTION...] FILE\n"
    "       vantorel convert [OPTION...] IN OUT\n"
    "       vantorel convert --split-tracks [OPTION...] IN OUTDIR\n"
    "\n"
    "Reads FILE, a CMX 3600 edit decision list (.edl) or an OpenTimelineIO\n"
    "timeline (.otio), by its extension in any letter case or by --from (-\n"
    "reads standard input, at most 1 TiB: .otio when its first byte that is not\n"
    "blank is {, else CMX 3600), and:\n"
    "  list     prints its events as a table: event number as written, source\n"
    "           reel, channels, transition and its length, source in and out,\n"
    "           record in and out, duration, speed, the count of lines kept\n"
    "           with the event, and the name\n"
    "  check    prints the diagnostics, then what the record times show\n"
    "           (overlaps, times going back, transitions longer than an event,\n"
    "           gaps as info lines), then one summary line; it always reads\n"
    "           every event it can\n"
    "  write    prints it back in the format it was read in: CMX 3600 as\n"
    "           the EDL library writes it, .otio as the .otio library does\n"
    "  convert  reads IN and writes it to OUT (- is standard output) in the\n"
    "           format of OUT's extension or --to, with everything the clips\n"
    "           hold: CMX 3600 to .otio and back gives what write gives.\n"
    "           OUT is replaced whole or left as it was; it may not be IN\n"
    "  media    prints each clip's media, as its FROM CLIP, FROM FILE or\n"
    "           SOURCE FILE note (a .otio clip's media reference) names it:\n"
    "           event, reel, name, source in and out and length, the frames\n"
    "           of an image sequence (name.[1001-1100].exr), the file or URL\n"
    "  markers  prints each LOC note (a .otio clip's markers): event, time,\n"
    "           colour, reel and text\n"
    "  flatten  prints the one video track an editor sees, as a CMX 3600 list\n"
    "           (or .otio, --to otio): at each record frame the clip of the\n"
    "           highest video track that has one, cut where a higher clip\n"
    "           covers it, numbered anew, without audio\n"
    "  stats    prints the counts of the list: events, clips, transitions by\n"
    "           kind, speed effects, reels, media files, the tracks the\n"
    "           events play on (and a .otio file's video tracks), the span\n"
    "           from the first record in to the last record out, the frames\n"
    "           some event covers and the gaps between; a table, or one JSON\n"
    "           object under --format json\n"
    "\n"
    "Options (before or after the command):\n"
    "  --from FORMAT   edl or otio: the input's format, for - and for a file\n"
    "                  whose extension is neither .edl nor .otio\n"
    "  --to FORMAT     convert, flatten: edl or otio, the output's format, likewise\n"
    "  --fps RATE      CMX 3600 input: the frame rate, 23.976 (or 23.98), 24,\n"
    "                  25, 29.97 (or 29.97NDF), 29.97DF, 30, 50, 59.94 (or\n"
    "                  59.94NDF), 59.94DF or 60. Without it a list whose FCM\n"
    "                  lines or ';' labels say drop frame is read at 29.97, and\n"
    "                  any other at 30, as list and check say. At 29.97 and\n"
    "                  59.94 the list's FCM lines and drop-frame labels choose\n"
    "                  drop-frame or non-drop counting; 29.97DF and 59.94DF\n"
    "                  start in drop frame. A .otio file gives its own rate:\n"
    "                  --fps is refused for it\n"
    "  --track N       .otio input: the video track that gives the events,\n"
    "                  counted from 1 as editors count them (V1 or 1, the\n"
    "                  default). For convert --split-tracks and flatten, a\n"
    "                  comma list of tracks (V1,V2,A1; A1 to A32 for a list's\n"
    "                  audio channels too) or all: every video track, and\n"
    "                  for --split-tracks every audio track with clips. Each\n"
    "                  track is a read of the whole file\n"
    "  --split-tracks  convert: IN to one list per track in the folder OUTDIR,\n"
    "                  STEM.V1.edl, STEM.A1.edl... (STEM: IN's name without its\n"
    "                  extension; .otio for --to otio), every video track but\n"
    "                  for --track; each file written is printed, one a line. A\n"
    "                  video track's list has its video clips (with their\n"
    "                  audio channels), an audio track's the clips on it\n"
    "  --lenient       list, media, markers, write, convert: leave out each\n"
    "                  event that cannot be read and give the rest (exit 1 all\n"
    "                  the same). Without it nothing is given of a file with\n"
    "                  errors, so that no event is lost unseen\n"
    "  --frames        list: frame numbers beside the timecodes, and the 8-byte\n"
    "                  clip-name field\n"
    "  --format FORM   list, media, markers: table (the default), csv or json,\n"
    "                  one record per row. list's records are one per\n"
    "                  event line with every field, the same for both formats\n"
    "                  but fileLine, the file's line of the event line (none\n"
    "                  for .otio); eventLine is 2 for a two-line event's second\n"
    "                  line (line and part, their names of before, are\n"
    "                  deprecated); a reel is whole, where the table cuts one\n"
    "                  past 24 columns with .... stats: table or json\n"
    "  --verify DIR    media: looks for each file under DIR (repeatable; each\n"
    "                  walked once): by its path's end under DIR, else by its\n"
    "                  name alone, which several places make ambiguous (a\n"
    "                  warning); an image sequence frame by frame over the\n"
    "                  clip's frames. Missing media is an error: exit status 1\n"
    "  --crlf          CMX 3600 output (write, convert): CRLF line ends\n"
    "  --reel-width N  CMX 3600 output: reels of N bytes at most, 8 for strict\n"
    "                  CMX 3600 (N of 8 or more); a longer reel is cut, and kept\n"
    "                  whole in a note that the reader takes back; reels that\n"
    "                  come out the same are warned of\n"
    "  --from-tc TC, --to-tc TC  list, write, convert, flatten, stats: the\n"
    "                  events of record frames TC (at the first event's\n"
    "                  counting) up to, not including, --to-tc; those at the\n"
    "                  edges are cut, their source times moved with them at the\n"
    "                  clip's speed; a transition cut in half keeps its frames\n"
    "                  in the range, with a warning\n"
    "  --reel PATTERN, --name PATTERN  list, write, convert, flatten, stats:\n"
    "                  the events whose reel (or name) matches, on either line\n"
    "                  of a two-line event: a glob (* ? [a-z] [!x], whole, in\n"
    "                  the case given), a comma list of globs, or re:REGEX\n"
    "                  (ECMAScript, found anywhere). Each may be given more than\n"
    "                  once: any pattern of an option, and every option given,\n"
    "                  must match\n"
    "  --only-events LIST  list, write, convert, flatten, stats: the events of\n"
    "                  these numbers as written, as 3,7-12\n"
    "  --redact        write, convert, flatten: every comment and note goes but\n"
    "                  the media (* FROM CLIP:, * FROM FILE:, * SOURCE FILE:),\n"
    "                  the name and reel notes, and the lines that say timing\n"
    "                  (FCM, M2, SPLIT, AUD, a freeze frame; a .otio clip's kept\n"
    "                  JSON where it holds its speed); the title stays\n"
    "  --keep-notes PATTERN  --redact: the note lines PATTERN matches as written\n"
    "                  stay too (a glob, comma list or re:REGEX, as --reel)\n"
    "  --max-warnings N  the first N warnings (and info lines) of each kind, in\n"
    "                  file order, then a note with the count of the rest; 20\n"
    "                  by default, all for every one\n"
    "  -q, --quiet     errors and check's summary only\n"
    "  --werror        warnings fail: exit status 1\n"
    "  --version       prints the versions of the tool and its libraries\n"
    "  --help          prints this and exits\n"
    "\n"
    "A .otio file at 29.97 or 59.94 that does not say its counting (the\n"
    "metadata this tool writes does) is counted in drop frame, as timecode at\n"
    "those rates most often is.\n"
    "\n"
    "Diagnostics are FILE:LINE: error|warning: message for CMX 3600 and\n"
    "FILE:LINE:COLUMN: ... for .otio (COLUMN counts bytes from 1). Control\n"
    "bytes, and bytes that are not UTF-8, are shown as \\xNN. Diagnostics of\n"
    "list, write and convert go to standard error. Before its summary line,\n"
    "check counts them by kind where a kind was met more than once or not\n"
    "printed.\n"
    "\n"
    "Exit status: 0 done (warnings may have been printed); 1 the file has\n"
    "errors (or warnings, under --werror), or cannot be written in the format\n"
    "asked, or media --verify finds media missing; 2 a bad command line, or a\n"
    "file or folder that cannot be read or written, is too long or does not\n"
    "fit in memory.\n";

namespace {

// Names for the error message of RateOf; it has to change together with the spellings accepted
// there and with the usage text.
const char kRates[] =
    "23.976 (or 23.98), 24, 25, 29.97 (or 29.97NDF), 29.97DF, 30, 50, 59.94 (or 59.94NDF), "
    "59.94DF or 60";

// The words CommandOf accepts, for the messages about a missing or unknown command.
const char kCommands[] = "list, check, write, convert, media, markers, flatten or stats";

// The word has to match in its letter case too. *command is left alone when it matches none.
bool CommandOf(const std::string& word, Command* command) {
    if (word == "list") {
        *command = Command::List;
    } else if (word == "check") {
        *command = Command::Check;
    } else if (word == "write") {
        *command = Command::Write;
    } else if (word == "convert") {
        *command = Command::Convert;
    } else if (word == "media") {
        *command = Command::Media;
    } else if (word == "markers") {
        *command = Command::Markers;
    } else if (word == "flatten") {
        *command = Command::Flatten;
    } else if (word == "stats") {
        *command = Command::Stats;
    } else {
        return false;
    }
    return true;
}

// The library's names, and the spellings editing systems show beside them,
// in any letter case.
bool RateOf(const std::string& text, EdlRate* rate, std::string* error) {
    // A copy is changed, so that the error can show the text as it was typed.
    std::string upper = text;
    // std::toupper is undefined for a negative value, which a plain char above 127 can be; hence
    // the cast to unsigned char first.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == "23.98") upper = "23.976";
    // Both spellings have five characters before the NDF, so "29.97NDF" becomes "29.97".
    if (upper == "29.97NDF" || upper == "59.94NDF") upper.resize(5);
    if (EdlRateFromName(upper.c_str(), rate) == EDL_OK) return true;
    *error = "unknown rate '" + text + "' for --fps: " + kRates;
    return false;
}

// Takes these words in lower case only, unlike the rates. *format changes only on a match.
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

// A count of one to nine decimal digits; false for any other text.
bool CountOf(const std::string& text, std::uint64_t* count) {
    std::uint64_t value = 0;
    // Nine digits stay below 1000000000, so the sum cannot overflow; a longer text is refused even
    // if it has leading zeros.
    bool digits = !text.empty() && text.size() <= 9;
    for (const char c : text) {
        // Once false it stays false, so "12a3" stops adding at 12 and is refused. The 12 is still
        // stored in *count; callers have to go by the result.
        digits = digits && c >= '0' && c <= '9';
        if (digits) value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    *count = value;
    return digits;
}

// A count, or "all".
bool MaxWarningsOf(const std::string& text, std::uint64_t* maxWarnings, std::string* error) {
    if (text == "all") {
        *maxWarnings = kAllWarningsShown;
        return true;
    }
    // A count of 0 is accepted here. A refused text may leave a part of its number in
    // *maxWarnings, but the parse ends with the error then.
    if (CountOf(text, maxWarnings)) return true;
    *error = "--max-warnings takes a count or all, not '" + text + "'";
    return false;
}

// 8 is the width of strict CMX 3600; some tools take more.
bool ReelWidthOf(const std::string& text, std::uint64_t* reelWidth, std::string* error) {
    std::uint64_t width = 0;
    // The lower bound also keeps 0 free: OptionsFit takes a reelWidth of 0 to mean that the option
    // was not given. The local variable keeps a refused number out of *reelWidth.
    if (!CountOf(text, &width) || width < 8) {
        *error =
            "--reel-width takes 8, the width of strict CMX 3600 reels, or more, not '" + text + "'";
        return false;
    }
    *reelWidth = width;
    return true;
}

// V1 is the first video track, as editors number them; a single one is the
// track every command reads.
bool TrackOf(const std::string& text, CommandLine* line, std::string* error) {
    if (!AddTracks(text, &line->tracks, error)) return false;
    // Tracks are numbered from 1 and videoTrack from 0, so V1 gives 0 and V3 gives 2. A choice of
    // several tracks leaves videoTrack as it was.
    if (line->tracks.OneVideoTrack()) line->videoTrack = line->tracks.tracks[0].number - 1;
    return true;
}

// `option` is only for the message, since --from and --to share this reader.
bool FileFormatOf(const std::string& option, const std::string& text, FileFormat* format,
                  std::string* error) {
    if (FormatOfName(text, format)) return true;
    *error = "unknown format '" + text + "' for " + option + ": edl or otio";
    return false;
}

// The format of `file` from its extension where `option` did not give it.
bool FormatOfFile(const std::string& file, bool given, const char* option, FileFormat* format,
                  std::string* error) {
    // An option that was given wins over the extension: *format already holds its value, and the
    // file name is not looked at.
    if (given || FormatOfPath(file, format)) return true;
    *error = (file == "-" ? std::string("the format of - cannot be told")
                          : "the format of '" + file + "' cannot be told from its extension") +
             ": give " + option + " edl or " + option + " otio (see --help)";
    return false;
}

// Who an option is for, for a misplaced one: its commands, and the format
// of the input or output it needs.
struct OptionUse {
    const char* name;
    // Judged from the parsed values, so an option set to its default, as --format table, counts as
    // not given and is accepted with any command.
    bool given;
    // Covers media, markers and stats besides list; --frames is taken out for these by tests of
    // its own.
    bool forList;
    bool forCheck;
    bool forWrite;  ///< write and convert
    // The format the option depends on; AnyFile asks for none.
    enum { AnyFile, EdlInput, OtioInput, EdlOutput } file;
};

// flatten takes what write takes, stats what list takes but --frames.
std::string CommandsOf(const OptionUse& use) {
    // Tested from the widest set of commands to the narrowest, since an option for every command
    // would satisfy the later tests as well.
    if (use.forList && use.forCheck && use.forWrite) return "every command";
    if (use.forList && use.forWrite) return "list, write, convert, flatten and stats";
    if (use.forList) return std::string(use.name) == "--frames" ? "list" : "list and stats";
    return "write, convert and flatten";
}

// Needs the command, `from` and `to` in their final state, as the rows are checked against all
// three.
bool OptionsFit(const CommandLine& line, std::string* error) {
    // One row for each option that belongs to certain commands or formats. --track counts as not
    // given under --split-tracks, which opens it to CMX 3600 input too. --verify and --keep-notes
    // have no row and are checked on their own.
    const OptionUse uses[] = {
        {"--lenient", line.lenient, true, false, true, OptionUse::AnyFile},
        {"--frames", line.frames, true, false, false, OptionUse::AnyFile},
        {"--format", line.format != ListFormat::Table, true, false, false, OptionUse::AnyFile},
        {"--crlf", line.crlf, false, false, true, OptionUse::EdlOutput},
        {"--reel-width", line.reelWidth != 0, false, false, true, OptionUse::EdlOutput},
        {"--fps", line.rateGiven, true, true, true, OptionUse::EdlInput},
        {"--track", line.tracks.Given() && !line.splitTracks, true, true, true,
         OptionUse::OtioInput},
        {"--from-tc", !line.selection.fromTc.empty(), true, false, true, OptionUse::AnyFile},
        {"--to-tc", !line.selection.toTc.empty(), true, false, true, OptionUse::AnyFile},
        {"--reel", !line.selection.reels.empty(), true, false, true, OptionUse::AnyFile},
        {"--name", !line.selection.names.empty(), true, false, true, OptionUse::AnyFile},
        {"--only-events", !line.selection.numbers.empty(), true, false, true, OptionUse::AnyFile},
        {"--redact", line.redact, false, false, true, OptionUse::AnyFile},
    };
    // media and markers list as list does, without its frame columns.
    const bool records = line.command == Command::Media || line.command == Command::Markers;
    // The row of --frames would let it through for media and markers, which take the other options
    // of list, so it is refused here first.
    if (records && line.frames) {
        *error = "--frames is an option of list (see --help)";
        return false;
    }
    if (!line.verifyRoots.empty() && line.command != Command::Media) {
        *error = "--verify is an option of media (see --help)";
        return false;
    }
    // The first misfit in table order is the one reported, whatever the order on the command line.
    for (const OptionUse& use : uses) {
        if (!use.given) continue;
        // flatten goes by the column of write and convert, stats by that of list without --frames.
        const bool fits =
            (line.command == Command::List && use.forList) || (records && use.forList) ||
            (line.command == Command::Check && use.forCheck) ||
            (line.command == Command::Write && use.forWrite) ||
            (line.command == Command::Convert && use.forWrite) ||
            (line.command == Command::Flatten && use.forWrite) ||
            (line.command == Command::Stats && use.forList && std::string(use.name) != "--frames");
        if (!fits) {
            *error = std::string(use.name) + " is an option of " + CommandsOf(use) +
                     (line.command == Command::Check && use.forWrite
                          ? " (check always reads every event it can)"
                          : "") +
                     " (see --help)";
            return false;
        }
        // The format is looked at only once the command is known to fit, so a wrong command is
        // always the problem named first.
        const char* wanted = nullptr;
        if (use.file == OptionUse::EdlInput && line.from != FileFormat::Edl) {
            wanted = "CMX 3600 input: a .otio file gives its own rate";
        } else if (use.file == OptionUse::OtioInput && line.from != FileFormat::Otio) {
            wanted = ".otio input: a CMX 3600 list has one track of events";
        } else if (use.file == OptionUse::EdlOutput && line.to != FileFormat::Edl) {
            // write has its output format set to that of its input, so write --crlf on a .otio
            // file ends here.
            wanted = "CMX 3600 output, not .otio";
        }
        if (wanted != nullptr) {
            *error = std::string(use.name) + " is for " + wanted + " (see --help)";
            return false;
        }
    }
    // The row of --format lets stats through with any form, so csv has to be refused separately.
    if (line.command == Command::Stats && line.format == ListFormat::Csv) {
        *error = "stats prints a table or JSON: --format table or --format json (see --help)";
        return false;
    }
    // Several tracks are for the commands that take them one by one.
    if (line.tracks.Given() && !line.tracks.OneVideoTrack() && !line.splitTracks &&
        line.command != Command::Flatten) {
        *error =
            "--track takes one video track but for convert --split-tracks and flatten "
            "(see --help)";
        return false;
    }
    return true;
}

// The options without a value.
bool SetFlag(const std::string& arg, CommandLine* line) {
    // Each spelling is paired with the member it sets. A new option without a value needs a row
    // here, and one in OptionsFit if only some commands take it.
    static const struct {
        const char* name;
        bool CommandLine::*flag;
    } kFlags[] = {
        {"-q", &CommandLine::quiet},        {"--quiet", &CommandLine::quiet},
        {"--werror", &CommandLine::werror}, {"--lenient", &CommandLine::lenient},
        {"--frames", &CommandLine::frames}, {"--crlf", &CommandLine::crlf},
        {"--redact", &CommandLine::redact}, {"--split-tracks", &CommandLine::splitTracks},
    };
    for (const auto& each : kFlags) {
        // The whole argument has to match, so "--quiet=1" is no flag; it goes on to the options
        // with a value and is refused there as unknown.
        if (arg != each.name) continue;
        line->*each.flag = true;
        return true;
    }
    return false;
}

}  // namespace

// Gives false with the reason in *error. After --help or --version it gives true at once, with the
// command and files not filled in, so the caller has to look at those two flags first.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine* line, std::string* error) {
    // The command and then its files. They are judged only after the loop, which is why options
    // may stand before, between or after them.
    std::vector<std::string> operands;
    bool optionsEnded = false;
    // Whether the format was stated; line->from and line->to hold some value either way and cannot
    // tell.
    bool fromGiven = false;
    bool toGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A lone "-" is a file name for standard input or output. The test for an empty argument
        // also comes before its first character is looked at.
        if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
            operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            // Arguments after "--" are taken as operands, so a file whose name starts with a dash
            // can be given.
            optionsEnded = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            line->help = true;
            // What follows is not read, so a mistake after --help goes unnoticed, while one before
            // it has already ended the parse.
            return true;
        }
        if (arg == "--version") {
            line->version = true;
            return true;
        }
        if (SetFlag(arg, line)) continue;
        // The options with a value: "--name value" or "--name=value".
        const std::size_t equals = arg.find('=');
        // Without an equals sign `equals` is npos, and substr gives the whole argument.
        const std::string name = arg.substr(0, equals);
        // Checked before a value is taken, so an unknown option is reported as such and not as one
        // that lacks its value. The branches below have to cover the names let through here.
        if (name != "--fps" && name != "--format" && name != "--reel-width" && name != "--track" &&
            name != "--from" && name != "--to" && name != "--max-warnings" && name != "--verify" &&
            name != "--keep-notes" && !IsSelectionOption(name)) {
            *error = "unknown option '" + arg + "' (see --help)";
            return false;
        }
        std::string value;
        if (equals != std::string::npos) {
            // Only the first equals sign divides, so a pattern may contain more of them. "--reel="
            // gives an empty value, which is left to the option's own reader to judge.
            value = arg.substr(equals + 1);
        } else if (i + 1 < argc) {
            // The next argument is taken whatever it looks like, even with a leading dash; the
            // increment keeps the loop from reading it again.
            value = argv[++i];
        } else {
            *error = name + " needs a value (see --help)";
            return false;
        }
        bool read;
        if (name == "--fps") {
            read = RateOf(value, &line->rate, error);
            // Lets OptionsFit refuse --fps for .otio input even when the rate given equals the
            // default.
            line->rateGiven = true;
        } else if (name == "--format") {
            read = FormatOf(value, &line->format, error);
        } else if (name == "--reel-width") {
            read = ReelWidthOf(value, &line->reelWidth, error);
        } else if (name == "--max-warnings") {
            read = MaxWarningsOf(value, &line->maxWarnings, error);
        } else if (name == "--track") {
            read = TrackOf(value, line, error);
        } else if (name == "--verify") {
            // Repeated options add up. Whether the folder exists is not looked at here.
            line->verifyRoots.push_back(value);
            read = true;
        } else if (IsSelectionOption(name)) {
            read = AddSelectionOption(name, value, &line->selection, error);
        } else if (name == "--keep-notes") {
            read = AddPatterns(name, value, &line->keepNotes, error);
        } else if (name == "--from") {
            read = FileFormatOf(name, value, &line->from, error);
            fromGiven = true;
        } else {
            // Only --to is left at this point. A name added to the list above without a branch of
            // its own would end up here and be read as an output format.
            read = FileFormatOf(name, value, &line->to, error);
            toGiven = true;
        }
        // The reader that failed has already set *error.
        if (!read) return false;
    }
    if (operands.empty()) {
        *error = std::string("no command given: ") + kCommands + " (see --help)";
        return false;
    }
    if (!CommandOf(operands[0], &line->command)) {
        *error = "unknown command '" + operands[0] + "': " + kCommands + " (see --help)";
        return false;
    }
    const bool convert = line->command == Command::Convert;
    // Counts the files after the command: IN and OUT or OUTDIR for convert, one FILE for the
    // others.
    const std::size_t files = convert ? 2 : 1;
    // The command itself is the 1, so convert needs three operands and the others two. The reads
    // of operands[1] and operands[2] below rely on this test.
    if (operands.size() < 1 + files) {
        *error = convert ? "convert needs IN and OUT (- is standard input or output; see --help)"
                         : "no FILE given (- reads standard input; see --help)";
        return false;
    }
    // The first operand too many is named: for list a.edl b.edl that is operands[2], "b.edl".
    if (operands.size() > 1 + files) {
        *error = std::string(convert ? "IN and OUT only" : "one FILE only") + ": unexpected '" +
                 operands[1 + files] + "' (see --help)";
        return false;
    }
    // Without --redact no note is dropped, so the patterns would have nothing to do.
    if (!line->keepNotes.empty() && !line->redact) {
        *error =
            "--keep-notes chooses the notes that --redact keeps: give --redact too (see --help)";
        return false;
    }
    const bool flatten = line->command == Command::Flatten;
    if (line->splitTracks && !convert) {
        *error = "--split-tracks is an option of convert (see --help)";
        return false;
    }
    // Other commands have their output format set by SetInputFormat, which would silently replace
    // the one given.
    if (toGiven && !convert && !flatten) {
        *error =
            "--to is an option of convert and flatten: write gives the format it read "
            "(see --help)";
        return false;
    }
    line->file = operands[1];
    // Standard input tells its format by its text, once read.
    line->fromInput = line->file == "-" && !fromGiven;
    // Skipped for standard input without --from, which has no extension to go by. With --from the
    // call returns at once, the format being set already.
    if (!line->fromInput && !FormatOfFile(line->file, fromGiven, "--from", &line->from, error)) {
        return false;
    }
    // operands[2] is there: --split-tracks with any command but convert was refused above, and
    // convert has two files.
    if (line->splitTracks && operands[2] == "-") {
        *error = "--split-tracks writes files in the folder OUTDIR: - is no folder (see --help)";
        return false;
    }
    if (convert) {
        // For --split-tracks this is the folder and not a file.
        line->output = operands[2];
        // A folder has no extension: its lists are CMX 3600 but for --to.
        if (!line->splitTracks && !FormatOfFile(line->output, toGiven, "--to", &line->to, error)) {
            return false;
        }
    } else {
        // Commands with a single FILE have standard output as their output, in the same spelling
        // that convert takes.
        line->output = "-";
    }
    // For standard input of unknown format this is true without the checks of OptionsFit; they are
    // made when the caller passes the format it found to SetInputFormat.
    return line->fromInput || SetInputFormat(line, line->from, error);
}

// Has to run after the command and the options are read, as it decides by the command which
// formats to set.
bool SetInputFormat(CommandLine* line, FileFormat format, std::string* error) {
    line->from = format;
    // flatten gives a CMX 3600 list but for --to, as a split does.
    if (line->command != Command::Convert && line->command != Command::Flatten) line->to = format;
    // Comes after both formats are set, since the rows for CMX 3600 input and output are compared
    // with them.
    return OptionsFit(*line, error);
}

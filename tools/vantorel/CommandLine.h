// SPDX-License-Identifier: Apache-2.0
// The tool's command line: a command, its options and its files, with the
// options anywhere among them.
#ifndef VANTOREL_TOOL_COMMANDLINE_H
#define VANTOREL_TOOL_COMMANDLINE_H

#include <cstdint>
#include <string>
#include <vector>

#include "DiagnosticReport.h"
#include "EventSelection.h"
#include "FileFormat.h"
#include "TrackChoice.h"
#include "VantorelEdl.h"

enum class Command { List, Check, Write, Convert, Media, Markers, Flatten, Stats };

/// What list prints: the table for a person, or records for a program.
enum class ListFormat { Table, Csv, Json };

struct CommandLine {
    bool help = false;     ///< --help given: nothing else is needed
    bool version = false;  ///< --version given: likewise
    Command command = Command::List;
    EdlRate rate = EdlRate::Fps30;  ///< CMX 3600 input
    bool rateGiven = false;         ///< --fps given; else the rate is assumed
    std::uint64_t videoTrack = 0;   ///< .otio input: the video track, 0 for V1
    bool lenient = false;           ///< list, write, convert: leave out unreadable events
    bool frames = false;            ///< list: frame numbers and the clip-name field too
    ListFormat format = ListFormat::Table;
    bool crlf = false;            ///< CMX 3600 output: CRLF line ends
    std::uint64_t reelWidth = 0;  ///< CMX 3600 output: the most bytes of a reel; 0 for whole
    std::uint64_t maxWarnings = kDefaultWarningsShown;  ///< of each kind printed
    bool quiet = false;                                 ///< -q: errors and the summary only
    bool werror = false;                                ///< --werror: warnings fail, exit 1
    std::string file;                                   ///< the input, "-" for standard input
    FileFormat from = FileFormat::Edl;                  ///< the input's format
    bool fromInput = false;                ///< - without --from: `from` is told from its text
    std::string output;                    ///< convert: "-" for standard output
    std::vector<std::string> verifyRoots;  ///< media --verify: the folders, in order
    FileFormat to = FileFormat::Edl;       ///< the output's format (write: the input's)
    /// list, write, convert: the events kept (--from-tc, --to-tc, --reel,
    /// --name, --only-events)
    EventSelection selection;
    bool redact = false;                 ///< write, convert: --redact
    std::vector<NamePattern> keepNotes;  ///< --redact: the notes --keep-notes keeps
    TrackChoice tracks;                  ///< --track as given (videoTrack: the one video track)
    bool splitTracks = false;            ///< convert --split-tracks: `output` is a folder
};

/// Fills *line from argv[1, argc), with the formats from --from and --to,
/// else from the files' extensions. false with *error set to one line for
/// a person when the command line cannot be used.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine* line, std::string* error);

/// Sets the input's format, told from its text where line->fromInput,
/// and checks the options against it: false with *error set as
/// ParseCommandLine sets it.
bool SetInputFormat(CommandLine* line, FileFormat format, std::string* error);

/// What --help prints.
extern const char kUsage[];

#endif

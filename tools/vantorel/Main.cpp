// SPDX-License-Identifier: Apache-2.0
// vantorel: reads a CMX 3600 edit decision list or a .otio timeline and
// lists, checks, writes it back or converts it (see kUsage).
#include <cstdint>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CommandLine.h"
#include "Commands.h"
#include "DiagnosticReport.h"
#include "DiagnosticText.h"
#include "EventLines.h"
#include "ExitRelease.h"
#include "FilePlatform.h"
#include "InputList.h"
#include "InputText.h"
#include "ListChoice.h"
#include "ListEvents.h"
#include "OutputFile.h"
#include "RateGuess.h"
#include "RateText.h"
#include "TerminalText.h"
#include "TrackCommands.h"
#include "TrackRead.h"
#include "VersionText.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

constexpr int kDone = 0;
constexpr int kListFailed = 1;
constexpr int kUsageOrInput = 2;

// Messages name files and repeat arguments: shown escaped, as a list's texts are.
int Fail(int status, const std::string& message) {
    std::fprintf(stderr, "vantorel: %s\n", ShownText(message).c_str());
    return status;
}

// Timecodes refused at the rate may be of a rate of more frames.
void SuggestRate(const InputText& text, const InputList& list, const std::string& shownFile,
                 std::FILE* report) {
    std::string rates;
    const bool refused =
        list.format == FileFormat::Edl &&
        list.diagnostics.CountOf(static_cast<DiagnosticKind>(EdlProblem::Timecode));
    if (!refused || !RatesThatRead(text.data(), text.size(), list.readRate, &rates)) return;
    const char* chosen = list.rateAssumed                ? " (assumed)"
                         : list.rateInferredFrom.empty() ? ""
                                                         : " (inferred)";
    std::fprintf(report, "%s: note: timecodes of the list cannot be at %s fps%s; they can at %s\n",
                 shownFile.c_str(), RateOnly(list.readRate).c_str(), chosen,
                 (rates + ": try --fps " + rates).c_str());
}

// The reader's diagnostics, as many of each kind as the report shows, and
// a note for each kind with more.
void PrintDiagnostics(const InputList& list, const std::string& shownFile,
                      DiagnosticReport* report) {
    const DiagnosticStore& store = list.diagnostics;
    for (std::size_t i = 0; i < store.size(); ++i) {
        const StoredDiagnostic diagnostic = store[i];
        if (report->Shows(diagnostic.kind, LevelOf(diagnostic.severity))) {
            std::fputs(DiagnosticText(shownFile, diagnostic).c_str(), report->out());
        }
    }
    for (const DiagnosticStore::KindCount& kind : store.kinds()) {
        report->CountUnshown(kind.kind, LevelOf(kind.severity), kind.added - kind.kept);
    }
    report->PrintRest();
}

// The command on the list read, once its diagnostics are out.
int RunCommand(const InputList& list, const CommandLine& line, const std::string& shownFile,
               const std::vector<std::uint32_t>& lines, DiagnosticReport* report) {
    const bool readAll = list.status == vedl::Status::Ok;
    const bool readSome = readAll || list.status == vedl::Status::ListPartial;
    if (line.command == Command::Check) return CheckList(list, shownFile, report);
    if (!readSome) return kListFailed;
    if (!readAll) {
        std::fprintf(stderr, "vantorel: %s: %s left out\n", shownFile.c_str(),
                     list.LeftOutText().c_str());
    }
    int status;
    if (line.command == Command::Write || line.command == Command::Convert) {
        status = WriteList(list, line, shownFile, report);
    } else if (line.command == Command::Media) {
        status = PrintMedia(list, line, lines, shownFile);
    } else if (line.command == Command::Markers) {
        PrintMarkers(list, line, lines, stdout);
        status = kDone;
    } else if (line.command == Command::Stats) {
        PrintStats(list, line, stdout);
        status = kDone;
    } else {
        if (line.format == ListFormat::Table) {
            PrintEventTable(list, line, stdout);
        } else {
            PrintEventRecords(list, line, lines, stdout);
        }
        status = kDone;
    }
    return status == kDone && !readAll ? kListFailed : status;
}

int RunTrackCommand(std::string_view text, const CommandLine& line, const std::string& shownFile,
                    DiagnosticReport* report, InputList* read) {
    return line.splitTracks ? SplitTracks(text, line, shownFile, report, read)
                            : FlattenTracks(text, line, shownFile, report, read);
}

int Run(int argc, const char* const* argv, std::string* shownFile) {
    CommandLine line;
    std::string error;
    if (!ParseCommandLine(argc, argv, &line, &error)) return Fail(kUsageOrInput, error);
    if (line.help || line.version) {
        std::fputs(line.help ? kUsage : VersionText().c_str(), stdout);
        return kDone;
    }
    *shownFile = line.file == "-" ? "<stdin>" : ShownText(line.file);
    // Whatever the reader finds, OUT would replace the list it is read from.
    if (line.command == Command::Convert && IsSameFile(line.file, line.output)) {
        return Fail(kUsageOrInput, "cannot write " + line.output + ": it is the input, " +
                                       (line.file == "-" ? "standard input" : line.file));
    }
    InputText text;
    if (!text.Read(line.file, &error)) return Fail(kUsageOrInput, error);
    const std::string_view bytes(text.data(), static_cast<std::size_t>(text.size()));
    if (line.fromInput && !SetInputFormat(&line, FormatOfText(bytes), &error)) {
        return Fail(kUsageOrInput, error);
    }

    InputList list = ReadInputList(bytes, line);
    if (list.status == vedl::Status::NoMemory) {
        return Fail(kUsageOrInput, *shownFile + ": not enough memory to read the list");
    }
    const bool readAll = list.status == vedl::Status::Ok;
    const bool readSome = readAll || list.status == vedl::Status::ListPartial;
    if (!readSome && list.status != vedl::Status::ListErrors) {
        return Fail(kListFailed,
                    *shownFile + ": the reader failed: " + vedl::StatusText(list.status));
    }
    // check reports on standard output; the other commands keep it for the list.
    DiagnosticReport report(*shownFile, line.command == Command::Check ? stdout : stderr,
                            line.maxWarnings, line.quiet);
    PrintDiagnostics(list, *shownFile, &report);
    if (!readAll && !line.quiet) SuggestRate(text, list, *shownFile, report.out());
    // The commands that read the tracks one by one, from the text.
    if (line.splitTracks || line.command == Command::Flatten) {
        int status =
            readSome ? RunTrackCommand(bytes, line, *shownFile, &report, &list) : kListFailed;
        if (status == kDone && !readAll) status = kListFailed;
        if (status == kDone && line.werror && report.warnings() != 0) status = kListFailed;
        return status;
    }
    // The records, and media's report of what --verify finds, give the line
    // of each event, which the chain does not keep.
    std::vector<std::uint32_t> lines;
    const bool records = (line.format != ListFormat::Table && line.command != Command::Check &&
                          line.command != Command::Stats) ||
                         (line.command == Command::Media && !line.verifyRoots.empty());
    if (records && list.format == FileFormat::Edl) {
        lines = EventLineNumbers(bytes, list.diagnostics, list.clipCount);
    }
    if (line.command == Command::Stats) {
        list.videoTracks = TrackReader(bytes, line, nullptr).CountVideoTracks();
    }
    // The chain holds what is needed from here on.
    text.Release();
    // The events the command keeps, and what a list for a vendor leaves out.
    if (!ChooseFromList(line, &list, &lines, &report, &error)) return Fail(kUsageOrInput, error);

    int status = RunCommand(list, line, *shownFile, lines, &report);
    if (status == kDone && line.werror && report.warnings() != 0) status = kListFailed;
    LeaveChainToExit(std::move(list.chain));
    LeaveChainToExit(std::move(list.droppedClips));
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    fileplatform::FileSizeLimitFailsWrites();
#ifdef _WIN32
    // The list is written with the writer's own line ends.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    std::string shownFile;
    int status;
    try {
        status = Run(argc, argv, &shownFile);
    } catch (const std::bad_alloc&) {
        return Fail(kUsageOrInput, shownFile.empty() ? std::string("not enough memory")
                                                     : shownFile + ": not enough memory");
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        return Fail(kUsageOrInput, "cannot write standard output");
    }
    return status;
}

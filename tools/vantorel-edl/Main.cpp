// SPDX-License-Identifier: Apache-2.0
// vantorel-edl: reads a CMX 3600 edit decision list and lists, checks or
// writes it back (see kUsage).
#include <cstdint>
#include <cstdio>
#include <new>
#include <string>

#include "CommandLine.h"
#include "Commands.h"
#include "InputText.h"
#include "RateGuess.h"
#include "RateText.h"
#include "ReadList.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Turns one command line into an exit status and some output. main calls Run, which parses the
// arguments, loads the text, reads it into a ReadList, prints the diagnostics and then hands the
// list to the command asked for. Run fills in the shown file name as soon as the arguments are
// read, so that main can still name the file when memory runs out below it. The text has to live
// until the rate has been suggested; after that the commands work from the list alone.
constexpr int kDone = 0;
constexpr int kListFailed = 1;
constexpr int kUsageOrInput = 2;

// Gives the status back, so that a caller can report and leave in one return statement.
int Fail(int status, const std::string& message) {
    std::fprintf(stderr, "vantorel-edl: %s\n", message.c_str());
    return status;
}

bool HasRefusedTimecode(const ReadList& list) {
    for (const Diagnostic& diagnostic : list.diagnostics()) {
        if (diagnostic.problem == EdlProblem::Timecode) return true;
    }
    return false;
}

// Timecodes refused at the rate may be of a rate of more frames.
void SuggestRate(const InputText& text, const ReadList& list, const CommandLine& line,
                 const std::string& shownFile, std::FILE* report) {
    EdlRate better;
    // The diagnostics are looked through first because RateThatReads reads the whole list again
    // for each rate it tries.
    if (!HasRefusedTimecode(list) || !RateThatReads(text.data(), text.size(), line.rate, &better)) {
        return;
    }
    std::fprintf(
        report,
        "%s: note: timecodes of the list cannot be at %s fps%s; they can at %s: try --fps %s\n",
        shownFile.c_str(), RateOnly(line.rate).c_str(), line.rateGiven ? "" : " (assumed)",
        EdlRateName(better), EdlRateName(better));
}

int Run(int argc, const char* const* argv, std::string* shownFile) {
    CommandLine line;
    std::string error;
    if (!ParseCommandLine(argc, argv, &line, &error)) return Fail(kUsageOrInput, error);
    // Help is answered before line.file is looked at, so it needs no input.
    if (line.help) {
        std::fputs(kUsage, stdout);
        return kDone;
    }
    *shownFile = line.file == "-" ? "<stdin>" : line.file;
    InputText text;
    if (!text.Read(line.file, &error)) return Fail(kUsageOrInput, error);

    ReadList list;
    const std::int32_t status = list.Read(text.data(), text.size(), line.rate);
    if (status == EDL_NO_MEMORY) {
        return Fail(kUsageOrInput, *shownFile + ": not enough memory to read the list");
    }
    // EDL_LIST_ERRORS passes on from here: its diagnostics are still to be printed, and check
    // still reports on the events that were read.
    if (status != EDL_OK && status != EDL_LIST_ERRORS) {
        return Fail(kListFailed,
                    *shownFile + ": the reader failed with status " + std::to_string(status));
    }
    // check reports on standard output; list and write keep it for the list.
    std::FILE* report = line.command == Command::Check ? stdout : stderr;
    for (const Diagnostic& diagnostic : list.diagnostics()) {
        std::fputs(FormatDiagnostic(*shownFile, diagnostic).c_str(), report);
    }
    if (status == EDL_LIST_ERRORS) SuggestRate(text, list, line, *shownFile, report);
    // The chain holds what is needed from here on.
    text.Release();

    if (line.command == Command::Check) return CheckList(list, line, *shownFile, stdout);
    // After an error, list and write give nothing but the diagnostics; check has already returned
    // with its own status.
    if (status == EDL_LIST_ERRORS) return kListFailed;
    if (line.command == Command::Write) return WriteList(list, line, *shownFile, stdout);
    if (line.format == ListFormat::Table) {
        PrintEventTable(list, line, stdout);
    } else {
        PrintEventRecords(list, line, stdout);
    }
    return kDone;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The list is written with the writer's own line ends.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    // Declared outside the try block so that the handler can read it; it is still empty when
    // memory runs out during parsing.
    std::string shownFile;
    int status;
    try {
        status = Run(argc, argv, &shownFile);
    } catch (const std::bad_alloc&) {
        return Fail(kUsageOrInput,
                    (shownFile.empty() ? std::string("the command line") : shownFile) +
                        ": not enough memory");
    }
    // Output may sit in the buffer until now, so a full disk can first show at this flush; ferror
    // catches a write that failed earlier. Either one replaces the status Run gave.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        return Fail(kUsageOrInput, "cannot write standard output");
    }
    return status;
}

// SPDX-License-Identifier: Apache-2.0
// vantorel: reads a CMX 3600 edit decision list or a .otio timeline and
// lists, checks, writes it back or converts it (see kUsage).
#include <cstdint>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "CommandLine.h"
#include "Commands.h"
#include "DiagnosticText.h"
#include "ExitRelease.h"
#include "FilePlatform.h"
#include "InputList.h"
#include "InputText.h"
#include "ListEvents.h"
#include "OutputFile.h"
#include "RateGuess.h"
#include "RateText.h"
#include "TerminalText.h"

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

bool HasRefusedTimecode(const InputList& list) {
    for (const InputDiagnostic& diagnostic : list.diagnostics) {
        if (diagnostic.refusedTimecode) return true;
    }
    return false;
}

// Timecodes refused at the rate may be of a rate of more frames.
void SuggestRate(const InputText& text, const InputList& list, const CommandLine& line,
                 const std::string& shownFile, std::FILE* report) {
    std::string rates;
    if (!HasRefusedTimecode(list) || !RatesThatRead(text.data(), text.size(), line.rate, &rates)) {
        return;
    }
    std::fprintf(report, "%s: note: timecodes of the list cannot be at %s fps%s; they can at %s\n",
                 shownFile.c_str(), RateOnly(line.rate).c_str(), line.rateGiven ? "" : " (assumed)",
                 (rates + ": try --fps " + rates).c_str());
}

// The command on the list read, once its diagnostics are out.
int RunCommand(const InputList& list, const CommandLine& line, const std::string& shownFile) {
    const bool readAll = list.status == vedl::Status::Ok;
    const bool readSome = readAll || list.status == vedl::Status::ListPartial;
    if (line.command == Command::Check) return CheckList(list, shownFile, stdout);
    if (!readSome) return kListFailed;
    if (!readAll) {
        std::fprintf(stderr, "vantorel: %s: %s left out\n", shownFile.c_str(),
                     list.LeftOutText().c_str());
    }
    int status;
    if (line.command == Command::Write || line.command == Command::Convert) {
        status = WriteList(list, line, shownFile);
    } else {
        if (line.format == ListFormat::Table) {
            PrintEventTable(list, line, stdout);
        } else {
            PrintEventRecords(list, line, stdout);
        }
        status = kDone;
    }
    return status == kDone && !readAll ? kListFailed : status;
}

int Run(int argc, const char* const* argv, std::string* shownFile) {
    CommandLine line;
    std::string error;
    if (!ParseCommandLine(argc, argv, &line, &error)) return Fail(kUsageOrInput, error);
    if (line.help) {
        std::fputs(kUsage, stdout);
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

    InputList list =
        ReadInputList(std::string_view(text.data(), static_cast<std::size_t>(text.size())), line);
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
    std::FILE* report = line.command == Command::Check ? stdout : stderr;
    for (const InputDiagnostic& diagnostic : list.diagnostics) {
        std::fputs(DiagnosticText(*shownFile, diagnostic).c_str(), report);
    }
    if (!readAll) SuggestRate(text, list, line, *shownFile, report);
    // The chain holds what is needed from here on.
    text.Release();

    const int status = RunCommand(list, line, *shownFile);
    LeaveChainToExit(std::move(list.chain));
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

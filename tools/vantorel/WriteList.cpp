// SPDX-License-Identifier: Apache-2.0
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "CodePageNote.h"
#include "Commands.h"
#include "ListEvents.h"
#include "OutputFile.h"
#include "ReelCollisions.h"
#include "TerminalText.h"
#include "VantorelOtio.hpp"

namespace {

// The list as one library wrote it, or why it did not.
struct WrittenText {
    vedl::Status status = vedl::Status::Ok;
    std::string text;                   ///< on Status::Ok
    const CClip* failedClip = nullptr;  ///< on Status::Unwritable, the clip refused, if one
    const char* problem = "";           ///< on Status::Unwritable, why
};

// What a writer of either library gave, `problem` the text of its problem.
template <class Result>
WrittenText Taken(vinterchange::Written<Result>* written, const char* problem) {
    WrittenText out;
    out.status = written->status;
    out.text = std::move(written->text);
    out.failedClip = written->result.failedClip;
    out.problem = problem;
    return out;
}

WrittenText WriteEdl(const InputList& list, const CommandLine& line) {
    EdlWriteOptions options{};
    options.lineEnd = line.crlf ? EdlLineEnd::CrLf : EdlLineEnd::Lf;
    options.reelWidth = line.reelWidth;
    vedl::Written written = vedl::Write(list.first(), list.rate, list.title, &options);
    return Taken(&written, EdlProblemText(written.result.problem));
}

WrittenText WriteOtio(const InputList& list) {
    votio::Written written = votio::Write(list.first(), list.rate, list.title);
    return Taken(&written, OtioProblemText(written.result.problem));
}

// The event of `clip` by its number, as the list and the table give it.
std::string EventOf(const InputList& list, const CClip* clip) {
    EventWalk walk(list.first(), list.rate);
    ListEvent event;
    while (walk.Next(&event)) {
        if (event.first == clip || event.last == clip) return "event " + event.Number() + ": ";
    }
    return "";
}

}  // namespace

int WriteList(const InputList& list, const CommandLine& line, const std::string& shownFile,
              DiagnosticReport* report) {
    if (line.to == FileFormat::Edl && line.reelWidth != 0) {
        WarnOfReelCollisions(list.first(), line.reelWidth, report);
        report->PrintRest();
    }
    if (list.format == FileFormat::Edl && line.to == FileFormat::Otio) {
        WarnOfWindows1252(list, report);
        report->PrintRest();
    }
    const WrittenText written = line.to == FileFormat::Edl ? WriteEdl(list, line) : WriteOtio(list);
    if (written.status == vedl::Status::Unwritable) {
        const std::string where =
            written.failedClip != nullptr ? EventOf(list, written.failedClip) : std::string();
        std::fprintf(stderr, "%s: error: %scannot be written as %s: %s\n", shownFile.c_str(),
                     where.c_str(), FormatText(line.to), written.problem);
        return 1;
    }
    if (written.status == vedl::Status::NoMemory) {
        std::fprintf(stderr, "vantorel: %s: not enough memory to write the list\n",
                     shownFile.c_str());
        return 2;
    }
    if (written.status != vedl::Status::Ok) {
        std::fprintf(stderr, "vantorel: %s: the writer failed: %s\n", shownFile.c_str(),
                     vedl::StatusText(written.status));
        return 1;
    }
    if (line.output == "-") {
        std::fwrite(written.text.data(), 1, written.text.size(), stdout);
        return 0;
    }
    std::string error;
    if (!SaveText(written.text, line.output, &error)) {
        std::fprintf(stderr, "vantorel: %s\n", ShownText(error).c_str());
        return 2;
    }
    return 0;
}

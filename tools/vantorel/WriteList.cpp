// SPDX-License-Identifier: Apache-2.0
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "CodePageNote.h"
#include "Commands.h"
#include "ListEvents.h"
#include "OutputFile.h"
#include "ReelCollisions.h"
#include "TerminalText.h"
#include "VantorelOtio.hpp"

namespace {

// What the .otio sink gives back when the output failed.
constexpr std::int32_t kOutputFailed = 1;

// The list as one library wrote it, or why it did not.
struct WrittenText {
    vedl::Status status = vedl::Status::Ok;
    std::string text;                   ///< on Status::Ok
    const CClip* failedClip = nullptr;  ///< on Status::Unwritable, the clip refused, if one
    const char* problem = "";           ///< on Status::Unwritable, why
    bool outputFailed = false;          ///< the output took no more (a streamed text)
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

// Each piece of the .otio text to the output file as it is written.
std::int32_t PutPiece(void* context, const char* bytes, std::uint64_t length) {
    return static_cast<OutputFile*>(context)->Put(bytes, length) ? 0 : kOutputFailed;
}

// Standard output takes what it takes, as for CMX 3600.
std::int32_t PrintPiece(void*, const char* bytes, std::uint64_t length) {
    std::fwrite(bytes, 1, static_cast<std::size_t>(length), stdout);
    return 0;
}

// The .otio text, written as it goes to `file`, or standard output when
// null: no copy of it all in memory.
WrittenText WriteOtio(const InputList& list, OutputFile* file) {
    OtioWriteResult result{};
    const std::string_view title = list.title;
    WrittenText out;
    const std::int32_t status = OtioWriteTo(list.first(), list.rate, title.data(), title.size(),
                                            file != nullptr ? PutPiece : PrintPiece, file, &result);
    out.outputFailed = status == kOutputFailed;
    out.status = out.outputFailed ? vedl::Status::Ok : static_cast<vedl::Status>(status);
    out.failedClip = result.failedClip;
    out.problem = OtioProblemText(result.problem);
    return out;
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
    // A .otio text goes to the new file as it is written; a CMX 3600 one
    // is had whole, then saved.
    const bool streamed = line.to == FileFormat::Otio;
    OutputFile file;
    std::string error;
    if (streamed && line.output != "-" && !file.Open(line.output, &error)) {
        std::fprintf(stderr, "vantorel: %s\n", ShownText(error).c_str());
        return 2;
    }
    const WrittenText written =
        streamed ? WriteOtio(list, line.output != "-" ? &file : nullptr) : WriteEdl(list, line);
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
    if (!streamed) {
        if (!file.Open(line.output, &error)) {
            std::fprintf(stderr, "vantorel: %s\n", ShownText(error).c_str());
            return 2;
        }
        file.Put(written.text.data(), written.text.size());
    }
    if (!file.Commit(&error)) {
        std::fprintf(stderr, "vantorel: %s\n", ShownText(error).c_str());
        return 2;
    }
    return 0;
}

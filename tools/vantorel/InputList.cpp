// SPDX-License-Identifier: Apache-2.0
#include "InputList.h"

#include <utility>

#include "ListEvents.h"
#include "VantorelOtio.hpp"

namespace {

InputList ReadEdl(std::string_view text, const CommandLine& line, EdlReadMode mode) {
    const EdlReadOptions options{mode};
    vedl::List list = vedl::Read(text, line.rate, &options);
    InputList input;
    input.format = FileFormat::Edl;
    input.status = list.status;
    input.chain = std::move(list.chain);
    input.rate = list.result.rate;
    input.rateAssumed = !line.rateGiven;
    input.title = std::move(list.title);
    input.clipCount = list.result.clipCount;
    input.errorCount = list.result.errorCount;
    input.warningCount = list.result.warningCount;
    input.leftOut = list.result.skippedEvents;
    input.diagnostics.reserve(list.diagnostics.size());
    for (vedl::Diagnostic& diagnostic : list.diagnostics) {
        input.diagnostics.push_back(InputDiagnostic{diagnostic.line, 0, diagnostic.severity,
                                                    diagnostic.problem == EdlProblem::Timecode,
                                                    std::move(diagnostic.message)});
    }
    return input;
}

InputList ReadOtio(std::string_view text, const CommandLine& line, EdlReadMode mode) {
    OtioReadOptions options{};
    options.mode = mode;
    options.videoTrack = line.videoTrack;
    // A file that does not say its counting, at 29.97 or 59.94: drop frame,
    // the counting of most timecode at those rates.
    options.dropFrame = 1;
    votio::Timeline timeline = votio::Read(text, &options);
    InputList input;
    input.format = FileFormat::Otio;
    input.status = timeline.status;
    input.chain = std::move(timeline.chain);
    input.rate = timeline.result.rate;
    input.title = std::move(timeline.name);
    input.clipCount = timeline.result.clipCount;
    input.errorCount = timeline.result.errorCount;
    input.warningCount = timeline.result.warningCount;
    input.leftOut = timeline.result.skippedItems;
    input.diagnostics.reserve(timeline.diagnostics.size());
    for (votio::Diagnostic& diagnostic : timeline.diagnostics) {
        input.diagnostics.push_back(InputDiagnostic{diagnostic.line, diagnostic.column,
                                                    diagnostic.severity, false,
                                                    std::move(diagnostic.message)});
    }
    return input;
}

}  // namespace

std::string InputList::LeftOutText() const {
    return format == FileFormat::Edl ? Counted(leftOut, "event line", "event lines")
                                     : Counted(leftOut, "item", "items");
}

InputList ReadInputList(std::string_view text, const CommandLine& line) {
    const bool lenient = line.lenient || line.command == Command::Check;
    const EdlReadMode mode = lenient ? EdlReadMode::Lenient : EdlReadMode::Strict;
    return line.from == FileFormat::Edl ? ReadEdl(text, line, mode) : ReadOtio(text, line, mode);
}

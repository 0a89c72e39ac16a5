// SPDX-License-Identifier: Apache-2.0
#include "InputList.h"

#include <cstdint>
#include <string>
#include <utility>

#include "ListEvents.h"
#include "VantorelOtio.hpp"

namespace {

// What either reader's C++ layer gave, but the diagnostics: `title` the
// list's title or the timeline's name, `leftOut` what a lenient read left out.
template <class Read>
InputList Taken(FileFormat format, Read* read, std::string* title, std::uint64_t leftOut) {
    InputList input;
    input.format = format;
    input.status = read->status;
    input.chain = std::move(read->chain);
    input.rate = read->result.rate;
    input.title = std::move(*title);
    input.clipCount = read->result.clipCount;
    input.errorCount = read->result.errorCount;
    input.warningCount = read->result.warningCount;
    input.leftOut = leftOut;
    input.diagnostics.reserve(read->diagnostics.size());
    return input;
}

InputList ReadEdl(std::string_view text, const CommandLine& line, EdlReadMode mode) {
    const EdlReadOptions options{mode};
    vedl::List list = vedl::Read(text, line.rate, &options);
    InputList input = Taken(FileFormat::Edl, &list, &list.title, list.result.skippedEvents);
    input.rateAssumed = !line.rateGiven;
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
    InputList input =
        Taken(FileFormat::Otio, &timeline, &timeline.name, timeline.result.skippedItems);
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

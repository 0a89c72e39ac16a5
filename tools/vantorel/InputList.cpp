// SPDX-License-Identifier: Apache-2.0
#include "InputList.h"

#include <cstdint>
#include <new>
#include <string>
#include <utility>

#include "ListEvents.h"
#include "RateGuess.h"
#include "TrackRead.h"
#include "VantorelOtio.hpp"

namespace {

// The warnings of each kind whose text is kept: those printed.
std::uint64_t WarningsKept(const CommandLine& line) { return line.quiet ? 0 : line.maxWarnings; }

// The reader's diagnostics go straight into the store, in the line order
// the reader gives them, so that a list of a million warnings keeps only
// the texts that are printed.
struct EdlSink {
    DiagnosticStore* store;
    bool failed;

    static void Collect(void* context, const EdlDiagnostic* diagnostic) {
        auto* sink = static_cast<EdlSink*>(context);
        if (sink->failed) return;
        try {
            sink->store->Add(diagnostic->line, 0, diagnostic->severity,
                             static_cast<DiagnosticKind>(diagnostic->problem), diagnostic->message);
        } catch (const std::bad_alloc&) {
            sink->failed = true;
        }
    }
};

InputList ReadEdl(std::string_view text, const CommandLine& line, EdlReadMode mode) {
    InputList input;
    input.format = FileFormat::Edl;
    input.readRate = line.rate;
    if (!line.rateGiven && ListSaysDropFrame(text, &input.rateInferredFrom)) {
        // 29.97 lets the list's FCM lines and labels choose drop frame.
        input.readRate = EdlRate::Fps29_97;
    }
    input.rateAssumed = !line.rateGiven && input.rateInferredFrom.empty();
    input.diagnostics = DiagnosticStore(true, WarningsKept(line));
    const EdlReadOptions options{mode};
    EdlSink sink{&input.diagnostics, false};
    EdlReadResult result{};
    const std::int32_t status = EdlRead(text.data(), text.size(), input.readRate, EdlSink::Collect,
                                        &sink, &result, &options);
    input.status = static_cast<vedl::Status>(status);
    input.chain.reset(result.first);
    input.rate = result.rate;
    input.clipCount = result.clipCount;
    input.errorCount = result.errorCount;
    input.warningCount = result.warningCount;
    input.leftOut = result.skippedEvents;
    if (sink.failed) {
        input.chain.reset();
        input.status = vedl::Status::NoMemory;
        return input;
    }
    input.title.assign(text.substr(static_cast<std::size_t>(result.titleOffset),
                                   static_cast<std::size_t>(result.titleLength)));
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
    input.readRate = input.rate;
    input.title = std::move(timeline.name);
    input.clipCount = timeline.result.clipCount;
    input.errorCount = timeline.result.errorCount;
    input.warningCount = timeline.result.warningCount;
    input.leftOut = timeline.result.skippedItems;
    // The reader reports in its own order: every text is kept to be sorted.
    input.diagnostics = DiagnosticStore(false, WarningsKept(line));
    for (votio::Diagnostic& diagnostic : timeline.diagnostics) {
        if (TrackReadLater(line, diagnostic.problem, diagnostic.message)) {
            --input.warningCount;
            continue;
        }
        input.diagnostics.Add(diagnostic.line, diagnostic.column, diagnostic.severity,
                              kOtioKinds + static_cast<DiagnosticKind>(diagnostic.problem),
                              diagnostic.message);
        std::string().swap(diagnostic.message);
    }
    input.diagnostics.SortByPlace();
    return input;
}

}  // namespace

std::string InputList::LeftOutText() const {
    return format == FileFormat::Edl ? Counted(leftOut, "event line", "event lines")
                                     : Counted(leftOut, "item", "items");
}

std::string InputList::RateNote() const {
    if (rateAssumed) return " (assumed; --fps sets it)";
    if (!rateInferredFrom.empty())
        return " (inferred from " + rateInferredFrom + "; --fps sets it)";
    return "";
}

InputList ReadInputList(std::string_view text, const CommandLine& line) {
    const bool lenient = line.lenient || line.command == Command::Check;
    const EdlReadMode mode = lenient ? EdlReadMode::Lenient : EdlReadMode::Strict;
    return line.from == FileFormat::Edl ? ReadEdl(text, line, mode) : ReadOtio(text, line, mode);
}

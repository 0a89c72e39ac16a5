// SPDX-License-Identifier: Apache-2.0
#include "InputList.h"

#include <algorithm>
#include <new>
#include <utility>

#include "ListEvents.h"
#include "VantorelOtio.h"

namespace {

// Room for the timeline's name at the first read: names are short, and a
// longer one is read again for (OtioRead measures it).
constexpr std::size_t kFirstNameRoom = 256;

InputList ReadEdl(std::string_view text, const CommandLine& line, EdlReadMode mode) {
    vedl::List list = vedl::Read(text, line.rate, mode);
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

struct OtioCollector {
    std::vector<InputDiagnostic>* diagnostics;
    bool failed;
};

void CollectOtio(void* context, const OtioDiagnostic* diagnostic) {
    auto* collector = static_cast<OtioCollector*>(context);
    if (collector->failed) return;
    try {
        collector->diagnostics->push_back(InputDiagnostic{diagnostic->line, diagnostic->column,
                                                          diagnostic->severity, false,
                                                          diagnostic->message});
    } catch (const std::bad_alloc&) {
        collector->failed = true;  // no exception goes through the library
    }
}

std::int32_t ReadOtioInto(std::string_view text, OtioReadOptions* options, std::string* name,
                          OtioDiagnosticSink sink, void* context, OtioReadResult* result) {
    options->nameBuffer = &(*name)[0];
    options->nameSize = name->size();
    return OtioRead(text.data(), text.size(), options, sink, context, result);
}

InputList ReadOtio(std::string_view text, const CommandLine& line, EdlReadMode mode) {
    InputList input;
    input.format = FileFormat::Otio;
    OtioCollector collector{&input.diagnostics, false};
    OtioReadOptions options{};
    options.mode = mode;
    options.videoTrack = line.videoTrack;
    // A file that does not say its counting, at 29.97 or 59.94: drop frame,
    // the counting of most timecode at those rates.
    options.dropFrame = 1;
    std::string name(kFirstNameRoom, '\0');
    OtioReadResult result{};
    std::int32_t status = ReadOtioInto(text, &options, &name, CollectOtio, &collector, &result);
    input.chain.reset(result.first);
    if (status != EDL_NO_MEMORY && result.nameLength >= name.size()) {
        name.assign(static_cast<std::size_t>(result.nameLength) + 1, '\0');
        OtioReadResult again{};
        const std::int32_t named = ReadOtioInto(text, &options, &name, nullptr, nullptr, &again);
        EdlDeleteChain(again.first);
        if (named == EDL_NO_MEMORY) status = EDL_NO_MEMORY;
    }
    name.resize(
        static_cast<std::size_t>(std::min<std::uint64_t>(result.nameLength, name.size() - 1)));
    input.title = std::move(name);
    input.status = static_cast<vedl::Status>(status);
    input.rate = result.rate;
    input.clipCount = result.clipCount;
    input.errorCount = result.errorCount;
    input.warningCount = result.warningCount;
    input.leftOut = result.skippedItems;
    if (collector.failed || status == EDL_NO_MEMORY) {
        input.chain.reset();
        input.clipCount = 0;
        input.status = vedl::Status::NoMemory;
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

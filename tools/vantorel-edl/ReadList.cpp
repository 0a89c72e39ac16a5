// SPDX-License-Identifier: Apache-2.0
#include "ReadList.h"

#include <cstring>

#include "TerminalText.h"

std::int32_t ReadList::Read(const char* text, std::uint64_t length, EdlRate rate) {
    const std::int32_t status = EdlRead(text, length, rate, Keep, this, &result_);
    if (result_.titleLength != 0) {
        title_.assign(text + result_.titleOffset, static_cast<std::size_t>(result_.titleLength));
    }
    return status;
}

void ReadList::Keep(void* context, const EdlDiagnostic* diagnostic) {
    static_cast<ReadList*>(context)->diagnostics_.push_back(Diagnostic{
        diagnostic->line, diagnostic->severity, diagnostic->problem, diagnostic->message});
}

std::string FormatDiagnostic(const std::string& shownFile, const Diagnostic& diagnostic) {
    const char* severity = diagnostic.severity == EdlSeverity::Error ? "error" : "warning";
    return shownFile + ":" + std::to_string(diagnostic.line) + ": " + severity + ": " +
           ShownText(diagnostic.message) + "\n";
}

EdlRate CountingAfter(const CClip& clip, EdlRate rate) {
    const char* comment = clip.pszComment;
    if (comment == nullptr) return rate;
    // The reader itself says what the FCM lines mean: a kept comment holds
    // no event line, so read alone its FCM lines are those before the first
    // event, and the rate they leave is the result's.
    EdlReadResult result{};
    const std::int32_t status =
        EdlRead(comment, std::strlen(comment), rate, nullptr, nullptr, &result);
    EdlDeleteChain(result.first);
    return status == EDL_OK ? result.rate : rate;
}

std::uint32_t EventNumberOf(const CClip* first, const CClip* clip) {
    std::uint32_t number = 1;
    for (const CClip* event = first; event != nullptr; event = EdlEventLast(event)->pNext) {
        if (event == clip || EdlEventLast(event) == clip) return number;
        ++number;
    }
    return 0;
}

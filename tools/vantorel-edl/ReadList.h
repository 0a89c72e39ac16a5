// SPDX-License-Identifier: Apache-2.0
// One list read by the library: its chain of clips, owned and released
// here, its diagnostics kept for the commands to print, and its title.
#ifndef VANTOREL_EDL_TOOL_READLIST_H
#define VANTOREL_EDL_TOOL_READLIST_H

#include <cstdint>
#include <string>
#include <vector>

#include "VantorelEdl.h"

struct Diagnostic {
    std::uint32_t line;
    EdlSeverity severity;
    EdlProblem problem;
    std::string message;
};

class ReadList {
public:
    ReadList() = default;
    ReadList(const ReadList&) = delete;
    ReadList& operator=(const ReadList&) = delete;
    ~ReadList() { EdlDeleteChain(result_.first); }

    /// EdlRead of the `length` bytes at `text` at `rate`; its status. The
    /// text is not needed after it. Call once.
    std::int32_t Read(const char* text, std::uint64_t length, EdlRate rate);

    const EdlReadResult& result() const { return result_; }
    const std::vector<Diagnostic>& diagnostics() const { return diagnostics_; }
    const std::string& title() const { return title_; }

private:
    static void Keep(void* context, const EdlDiagnostic* diagnostic);

    EdlReadResult result_{};
    std::vector<Diagnostic> diagnostics_;
    std::string title_;
};

/// "FILE:LINE: error: message", and a line end; the message as a terminal
/// may show it.
std::string FormatDiagnostic(const std::string& shownFile, const Diagnostic& diagnostic);

/// The counting in force for the events after `clip`, `rate` being the one
/// for `clip` itself: an FCM line kept in its comment changes it.
EdlRate CountingAfter(const CClip& clip, EdlRate rate);

/// 1 for the first event of the chain from `first`, counted as the writer
/// numbers them; 0 when `clip` is not in it.
std::uint32_t EventNumberOf(const CClip* first, const CClip* clip);

#endif

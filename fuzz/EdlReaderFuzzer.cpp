// SPDX-License-Identifier: Apache-2.0
// The CMX 3600 reader on arbitrary text, strict and lenient, then the
// writer on what it read. The text sits in a buffer of exactly its length
// (no NUL after it); each diagnostic is held against the text and the
// result's counts; a chain read (without error, or in lenient mode with
// events left out) must write without refusal with every layout (LF or
// CR LF ends, a reel width or none), and, with the layout the input picks,
// read back without error into the same clips and write back byte for
// byte; it must also write as a .otio that reads back. A refused host allocation at a chosen point
// must give EDL_NO_MEMORY and leave no block behind.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "VantorelEdl.h"
#include "VantorelOtio.h"

namespace {

using fuzzsupport::ExactBuffer;

constexpr std::uint32_t kRates = 10;
constexpr std::size_t kLongestMessage = 1000;

struct Tally {
    std::uint64_t lines;  // line ends in the text, and one: no line lies past it
    std::uint64_t lastLine = 0;
    std::uint64_t errors = 0;
    std::uint64_t warnings = 0;
};

bool IsErrorProblem(EdlProblem problem) {
    const auto code = static_cast<std::uint32_t>(problem);
    return code >= 1 && code <= 9;
}

bool IsWarningProblem(EdlProblem problem) {
    const auto code = static_cast<std::uint32_t>(problem);
    return code >= 20 && code <= 31;
}

void CheckDiagnostic(void* context, const EdlDiagnostic* diagnostic) {
    Tally& tally = *static_cast<Tally*>(context);
    FUZZ_CHECK(diagnostic != nullptr);
    FUZZ_CHECK(diagnostic->line >= 1 && diagnostic->line <= tally.lines);
    FUZZ_CHECK(diagnostic->line >= tally.lastLine);
    tally.lastLine = diagnostic->line;
    FUZZ_CHECK(diagnostic->message != nullptr);
    const std::size_t length = strnlen(diagnostic->message, kLongestMessage + 1);
    FUZZ_CHECK(length != 0 && length <= kLongestMessage);
    if (diagnostic->severity == EdlSeverity::Error) {
        FUZZ_CHECK(IsErrorProblem(diagnostic->problem));
        ++tally.errors;
    } else {
        FUZZ_CHECK(diagnostic->severity == EdlSeverity::Warning);
        FUZZ_CHECK(IsWarningProblem(diagnostic->problem));
        ++tally.warnings;
    }
}

// LF, CR LF and a lone CR each end a line.
std::uint64_t LinesOf(const ExactBuffer& text) {
    std::uint64_t lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = text.bytes()[i];
        const bool crBeforeLf = c == '\r' && i + 1 < text.size() && text.bytes()[i + 1] == '\n';
        lines += (c == '\n' || c == '\r') && !crBeforeLf;
    }
    return lines;
}

// A read through the checking sink; the chain, when there is one, is the
// caller's to delete.
std::int32_t Read(const ExactBuffer& text, EdlRate rate, EdlReadMode mode, EdlReadResult* result) {
    Tally tally{LinesOf(text)};
    const EdlReadOptions options{mode};
    const std::int32_t status = EdlRead(reinterpret_cast<const char*>(text.bytes()), text.size(),
                                        rate, CheckDiagnostic, &tally, result, &options);
    FUZZ_CHECK(tally.errors == result->errorCount);
    FUZZ_CHECK(tally.warnings == result->warningCount);
    const bool chain = status == EDL_OK || status == EDL_LIST_PARTIAL;
    if (!chain) FUZZ_CHECK(result->first == nullptr && result->clipCount == 0);
    if (status == EDL_OK) FUZZ_CHECK(result->errorCount == 0);
    if (status == EDL_LIST_ERRORS || status == EDL_LIST_PARTIAL) {
        FUZZ_CHECK(result->errorCount != 0);
    }
    FUZZ_CHECK(result->skippedEvents <= result->errorCount);
    if (mode == EdlReadMode::Strict) {
        FUZZ_CHECK(status == EDL_OK || status == EDL_LIST_ERRORS || status == EDL_NO_MEMORY);
        FUZZ_CHECK(result->skippedEvents == 0);
    } else {
        FUZZ_CHECK(status == EDL_OK || status == EDL_LIST_PARTIAL || status == EDL_NO_MEMORY);
    }
    FUZZ_CHECK(result->titleLength <= text.size() &&
               result->titleOffset <= text.size() - result->titleLength);
    return status;
}

void CheckChain(const EdlReadResult& result) {
    std::uint32_t count = 0;
    const CClip* previous = nullptr;
    for (const CClip* clip = result.first; clip != nullptr; clip = clip->pNext) {
        FUZZ_CHECK(clip->pPrev == previous);
        FUZZ_CHECK(clip->pszClipName != nullptr);
        FUZZ_CHECK(count < result.clipCount);
        previous = clip;
        ++count;
    }
    FUZZ_CHECK(count == result.clipCount);
    FUZZ_CHECK(previous == result.last);
}

bool SameText(const char* a, const char* b) {
    return (a == nullptr || b == nullptr) ? a == b : std::strcmp(a, b) == 0;
}

// Comment `b` is `a` as the writer gives it back: each line as it was, or
// as a note ("* " before it), as a line of no CMX 3600 kind is.
bool SameCommentAsWritten(const char* a, const char* b) {
    if (a == nullptr || b == nullptr) return a == b;
    for (;;) {
        const std::size_t aLength = std::strcspn(a, "\n");
        const std::size_t bLength = std::strcspn(b, "\n");
        const bool same = aLength == bLength && std::memcmp(a, b, aLength) == 0;
        const bool noted = bLength == aLength + 2 && std::memcmp(b, "* ", 2) == 0 &&
                           std::memcmp(b + 2, a, aLength) == 0;
        if (!same && !noted) return false;
        if ((a[aLength] == '\0') != (b[bLength] == '\0')) return false;
        if (a[aLength] == '\0') return true;
        a += aLength + 1;
        b += bLength + 1;
    }
}

bool SameClip(const CClip& a, const CClip& b) {
    return a.dwIn == b.dwIn && a.dwDur == b.dwDur && a.dwEffectType == b.dwEffectType &&
           a.dwEffectLen == b.dwEffectLen && std::strcmp(a.szEffectName, b.szEffectName) == 0 &&
           a.dwClipIn == b.dwClipIn && a.dwClipOut == b.dwClipOut &&
           a.dwClipStart == b.dwClipStart && a.dwClipEnd == b.dwClipEnd &&
           a.dwClipAux == b.dwClipAux && a.dwVidChan == b.dwVidChan && a.dwAudChan == b.dwAudChan &&
           a.dwInfChan == b.dwInfChan && SameText(a.pszClipName, b.pszClipName) &&
           SameText(a.pszName, b.pszName) && SameText(a.pszReel, b.pszReel) &&
           SameCommentAsWritten(a.pszComment, b.pszComment);
}

void CheckSameClips(const EdlReadResult& a, const EdlReadResult& b) {
    FUZZ_CHECK(a.clipCount == b.clipCount);
    const CClip* y = b.first;
    for (const CClip* x = a.first; x != nullptr; x = x->pNext, y = y->pNext) {
        FUZZ_CHECK(SameClip(*x, *y));
    }
}

// The writer's text, in a buffer of exactly its length; on the way, a
// buffer one byte short must get the text's start and EDL_TOO_SMALL.
ExactBuffer Write(const EdlReadResult& read, const ExactBuffer& title,
                  const EdlWriteOptions& options) {
    const char* titleText = reinterpret_cast<const char*>(title.bytes());
    EdlWriteResult measured{};
    FUZZ_CHECK(EdlWrite(read.first, read.rate, titleText, title.size(), nullptr, 0, &measured,
                        &options) == EDL_OK);
    FUZZ_CHECK(measured.length != 0);
    const auto length = static_cast<std::size_t>(measured.length);

    ExactBuffer text(length);
    EdlWriteResult written{};
    FUZZ_CHECK(EdlWrite(read.first, read.rate, titleText, title.size(), text.chars(), length,
                        &written, &options) == EDL_OK);
    FUZZ_CHECK(written.length == measured.length && written.failedClip == nullptr);

    ExactBuffer start(length - 1);
    FUZZ_CHECK(EdlWrite(read.first, read.rate, titleText, title.size(), start.chars(), start.size(),
                        &written, &options) == EDL_TOO_SMALL);
    FUZZ_CHECK(written.length == measured.length);
    FUZZ_CHECK(std::memcmp(start.bytes(), text.bytes(), start.size()) == 0);
    fuzzsupport::CheckListLines(text, __FILE__, __LINE__);
    return text;
}

ExactBuffer TitleOf(const ExactBuffer& text, const EdlReadResult& result) {
    return ExactBuffer(text.bytes() + result.titleOffset,
                       static_cast<std::size_t>(result.titleLength));
}

// Every list read writes, whatever the layout: a refusal names its
// problem and event, the first thing to know of a finding.
void CheckWritesInEveryLayout(const EdlReadResult& read, const ExactBuffer& title) {
    for (const EdlLineEnd lineEnd : {EdlLineEnd::Lf, EdlLineEnd::CrLf}) {
        for (const std::uint64_t reelWidth : {0u, 8u}) {
            const EdlWriteOptions options{lineEnd, reelWidth};
            EdlWriteResult measured{};
            const std::int32_t status =
                EdlWrite(read.first, read.rate, reinterpret_cast<const char*>(title.bytes()),
                         title.size(), nullptr, 0, &measured, &options);
            if (status != EDL_OK) {
                std::fprintf(stderr, "EdlWrite: status %d, problem %u, event %u, reel width %u\n",
                             static_cast<int>(status), static_cast<unsigned>(measured.problem),
                             measured.failedClip != nullptr
                                 ? EdlEventNumberValue(measured.failedClip->dwClipAux)
                                 : 0u,
                             static_cast<unsigned>(reelWidth));
            }
            FUZZ_CHECK(status == EDL_OK);
        }
    }
}

// A chain read from a list, whatever its bytes, writes a .otio that reads
// without error or warning (so its every string is UTF-8), with as many clips.
void CheckOtioOf(const EdlReadResult& read, const ExactBuffer& title) {
    const char* titleText = reinterpret_cast<const char*>(title.bytes());
    OtioWriteResult measured{};
    const std::int32_t status =
        OtioWrite(read.first, read.rate, titleText, title.size(), nullptr, 0, &measured);
    // Audio events that overlap on a track have no .otio form, and a note
    // "* OTIO:" must hold the JSON the writer keeps there.
    if (status == EDL_UNWRITABLE && (measured.problem == OtioProblem::RecordOrder ||
                                     measured.problem == OtioProblem::KeptJson)) {
        return;
    }
    FUZZ_CHECK(status == EDL_OK);
    ExactBuffer otio(static_cast<std::size_t>(measured.length));
    FUZZ_CHECK(OtioWrite(read.first, read.rate, titleText, title.size(), otio.chars(), otio.size(),
                         &measured) == EDL_OK);
    OtioReadResult back{};
    const std::int32_t readStatus = OtioRead(otio.chars(), otio.size(), nullptr, nullptr, &back);
    FUZZ_CHECK(readStatus == EDL_OK && back.warningCount == 0);
    FUZZ_CHECK(back.clipCount == read.clipCount);
    EdlDeleteChain(back.first);
}

void RoundTrip(const ExactBuffer& text, const EdlReadResult& first,
               const EdlWriteOptions& options) {
    const ExactBuffer title = TitleOf(text, first);
    CheckWritesInEveryLayout(first, title);
    CheckOtioOf(first, title);
    const ExactBuffer written = Write(first, title, options);

    EdlReadResult second{};
    FUZZ_CHECK(Read(written, first.rate, EdlReadMode::Strict, &second) == EDL_OK);
    CheckChain(second);
    FUZZ_CHECK(second.rate == first.rate);
    FUZZ_CHECK(TitleOf(written, second) == title);
    CheckSameClips(first, second);
    FUZZ_CHECK(Write(second, title, options) == written);
    EdlDeleteChain(second.first);
}

}  // namespace

// The first byte picks the rate, the mode (bit 4 of the byte above the
// rate's: lenient), the line ends and the reel width; the second (when its
// top bit is set) an allocation to refuse; the rest is the list.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const auto rate = static_cast<EdlRate>(data[0] % kRates);
    const std::uint8_t choice = static_cast<std::uint8_t>(data[0] / kRates);
    const EdlReadMode mode = (choice & 1) != 0 ? EdlReadMode::Lenient : EdlReadMode::Strict;
    const EdlWriteOptions options{(choice & 2) != 0 ? EdlLineEnd::CrLf : EdlLineEnd::Lf,
                                  (choice & 4) != 0 ? 8u : 0u};
    const std::uint8_t refusal = data[1];
    const ExactBuffer text(data + 2, size - 2);

    TestHostReset();
    EdlReadResult result{};
    const std::int32_t status = Read(text, rate, mode, &result);
    const std::size_t allocations = TestHostAllocationCount();
    if (status == EDL_OK || status == EDL_LIST_PARTIAL) {
        CheckChain(result);
        RoundTrip(text, result, options);
    }
    EdlDeleteChain(result.first);
    fuzzsupport::CheckHostClean(__FILE__, __LINE__);

    if ((refusal & 0x80) != 0 && allocations != 0) {
        TestHostReset();
        TestHostRefuseAllocation(1 + (refusal & 0x7F) % allocations);
        EdlReadResult refused{};
        FUZZ_CHECK(Read(text, rate, mode, &refused) == EDL_NO_MEMORY);
        fuzzsupport::CheckHostClean(__FILE__, __LINE__);
    }
    return 0;
}

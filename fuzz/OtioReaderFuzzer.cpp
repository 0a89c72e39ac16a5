// SPDX-License-Identifier: Apache-2.0
// The .otio reader on arbitrary text, then the writer on what it read. The
// text sits in a buffer of exactly its length; each diagnostic is held
// against the text and the result's counts; a timeline read without error
// (or, lenient, with the clips that could be read) must write, read back
// without a word into the same clips, and write back byte for byte. A
// refused host allocation at a chosen point must give EDL_NO_MEMORY and
// leave no block behind.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "FuzzSupport.h"
#include "SameClips.h"
#include "VantorelOtio.h"

namespace {

using fuzzsupport::ExactBuffer;

constexpr std::size_t kLongestMessage = 400;

struct Tally {
    std::uint64_t lines;
    std::uint64_t errors = 0;
    std::uint64_t warnings = 0;
};

void CheckDiagnostic(void* context, const OtioDiagnostic* diagnostic) {
    Tally& tally = *static_cast<Tally*>(context);
    FUZZ_CHECK(diagnostic != nullptr);
    FUZZ_CHECK(diagnostic->line >= 1 && diagnostic->line <= tally.lines);
    FUZZ_CHECK(diagnostic->column >= 1);
    FUZZ_CHECK(diagnostic->message != nullptr);
    const std::size_t length = strnlen(diagnostic->message, kLongestMessage + 1);
    FUZZ_CHECK(length != 0 && length <= kLongestMessage);
    const auto code = static_cast<std::uint32_t>(diagnostic->problem);
    if (diagnostic->severity == EdlSeverity::Error) {
        FUZZ_CHECK(code >= 1 && code <= 19);
        ++tally.errors;
    } else {
        FUZZ_CHECK(diagnostic->severity == EdlSeverity::Warning);
        FUZZ_CHECK(code >= 20 && code <= 39);
        ++tally.warnings;
    }
}

std::int32_t Read(const ExactBuffer& text, const OtioReadOptions& options, OtioReadResult* result) {
    Tally tally{1};
    for (std::size_t i = 0; i < text.size(); ++i) tally.lines += text.bytes()[i] == '\n';
    const std::int32_t status = OtioRead(reinterpret_cast<const char*>(text.bytes()), text.size(),
                                         CheckDiagnostic, &tally, result, &options);
    FUZZ_CHECK(tally.errors == result->errorCount);
    FUZZ_CHECK(tally.warnings == result->warningCount);
    FUZZ_CHECK(status == EDL_OK || status == EDL_LIST_ERRORS || status == EDL_LIST_PARTIAL ||
               status == EDL_NO_MEMORY);
    if (status == EDL_OK) FUZZ_CHECK(result->errorCount == 0);
    if (status == EDL_LIST_ERRORS || status == EDL_LIST_PARTIAL) {
        FUZZ_CHECK(result->errorCount != 0);
    }
    if (status == EDL_LIST_ERRORS || status == EDL_NO_MEMORY) {
        FUZZ_CHECK(result->first == nullptr && result->clipCount == 0);
    }
    FUZZ_CHECK(ChainLength(result->first) == result->clipCount);
    return status;
}

// Compares each piece a sink is given with the text OtioWrite gave, from
// the start.
struct SinkCompare {
    const ExactBuffer* text;
    std::size_t at;
    bool same;

    static std::int32_t Take(void* context, const char* bytes, std::uint64_t length) {
        auto* compare = static_cast<SinkCompare*>(context);
        const auto size = static_cast<std::size_t>(length);
        compare->same = compare->same && size != 0 && size <= compare->text->size() - compare->at &&
                        std::memcmp(compare->text->bytes() + compare->at, bytes, size) == 0;
        compare->at += size;
        return 0;
    }
};

// The writer's text in a buffer of exactly its length; a buffer one byte
// short must get its start and EDL_TOO_SMALL; a sink, the same text.
ExactBuffer Write(const OtioReadResult& read, const char* name, std::uint64_t nameLength) {
    OtioWriteResult measured{};
    FUZZ_CHECK(OtioWrite(read.first, read.rate, name, nameLength, nullptr, 0, &measured) == EDL_OK);
    const auto length = static_cast<std::size_t>(measured.length);
    FUZZ_CHECK(length != 0);
    ExactBuffer text(length);
    OtioWriteResult written{};
    FUZZ_CHECK(OtioWrite(read.first, read.rate, name, nameLength, text.chars(), length, &written) ==
               EDL_OK);
    FUZZ_CHECK(written.length == measured.length);
    ExactBuffer start(length - 1);
    FUZZ_CHECK(OtioWrite(read.first, read.rate, name, nameLength, start.chars(), start.size(),
                         &written) == EDL_TOO_SMALL);
    FUZZ_CHECK(std::memcmp(start.bytes(), text.bytes(), start.size()) == 0);
    SinkCompare compare{&text, 0, true};
    FUZZ_CHECK(OtioWriteTo(read.first, read.rate, name, nameLength, SinkCompare::Take, &compare,
                           &written) == EDL_OK);
    FUZZ_CHECK(compare.same && compare.at == length && written.length == measured.length);
    return text;
}

char firstName[256];
char secondName[256];

// A chain read that writes as a list writes one any CMX 3600 reader takes.
void CheckListOf(const OtioReadResult& read) {
    EdlWriteResult measured{};
    if (EdlWrite(read.first, read.rate, "", 0, nullptr, 0, &measured) != EDL_OK) return;
    ExactBuffer list(static_cast<std::size_t>(measured.length));
    FUZZ_CHECK(EdlWrite(read.first, read.rate, "", 0, list.chars(), list.size(), &measured) ==
               EDL_OK);
    fuzzsupport::CheckListLines(list, __FILE__, __LINE__);
}

// The texts a clip's kept JSON gives (its media's url, its markers as
// notes) fit the length they are measured at, and end in a NUL.
void CheckKeptTexts(const OtioReadResult& read) {
    for (const CClip* clip = read.first; clip != nullptr; clip = clip->pNext) {
        for (int which = 0; which < 2; ++which) {
            const auto call = [&](char* buffer, std::uint64_t size, std::uint64_t* length) {
                return which == 0 ? OtioMediaUrl(clip, buffer, size, length)
                                  : OtioMarkerNotes(clip, read.rate, buffer, size, length);
            };
            std::uint64_t measured = 0;
            if (call(nullptr, 0, &measured) != EDL_OK) continue;
            ExactBuffer text(static_cast<std::size_t>(measured) + 1);
            std::uint64_t length = 0;
            FUZZ_CHECK(call(text.chars(), text.size(), &length) == EDL_OK);
            FUZZ_CHECK(length == measured && text.chars()[length] == '\0');
        }
    }
}

void RoundTrip(const OtioReadResult& first, OtioReadOptions options) {
    CheckKeptTexts(first);
    CheckListOf(first);
    // The name is given back whole only when it fits its buffer.
    const std::uint64_t nameLength = first.nameLength < sizeof firstName ? first.nameLength : 0;
    const ExactBuffer written = Write(first, firstName, nameLength);
    options.mode = EdlReadMode::Strict;
    options.videoTrack = 0;
    options.nameBuffer = secondName;
    OtioReadResult second{};
    FUZZ_CHECK(Read(written, options, &second) == EDL_OK);
    FUZZ_CHECK(second.warningCount == 0);
    FUZZ_CHECK(second.rate == first.rate);
    FUZZ_CHECK(second.nameLength == nameLength);
    FUZZ_CHECK(SameClips(first.first, second.first));
    FUZZ_CHECK(Write(second, secondName, nameLength) == written);
    EdlDeleteChain(second.first);
}

}  // namespace

// The first byte picks the options (bit 0 lenient, bit 1 drop frame, bit 2
// the second video track), the second (when its top bit is set) an
// allocation to refuse; the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    OtioReadOptions options{};
    options.mode = (data[0] & 1) != 0 ? EdlReadMode::Lenient : EdlReadMode::Strict;
    options.dropFrame = (data[0] >> 1) & 1;
    options.videoTrack = (data[0] >> 2) & 1;
    options.nameBuffer = firstName;
    options.nameSize = sizeof firstName;
    const std::uint8_t refusal = data[1];
    const ExactBuffer text(data + 2, size - 2);

    TestHostReset();
    OtioReadResult result{};
    const std::int32_t status = Read(text, options, &result);
    const std::size_t allocations = TestHostAllocationCount();
    if (status == EDL_OK || status == EDL_LIST_PARTIAL) RoundTrip(result, options);
    EdlDeleteChain(result.first);
    fuzzsupport::CheckHostClean(__FILE__, __LINE__);

    if ((refusal & 0x80) != 0 && allocations != 0) {
        TestHostReset();
        TestHostRefuseAllocation(1 + (refusal & 0x7F) % allocations);
        OtioReadResult refused{};
        FUZZ_CHECK(Read(text, options, &refused) == EDL_NO_MEMORY);
        fuzzsupport::CheckHostClean(__FILE__, __LINE__);
    }
    return 0;
}

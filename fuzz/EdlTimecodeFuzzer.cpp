// SPDX-License-Identifier: Apache-2.0
// Timecode text to frames and back on arbitrary bytes, at every rate. The
// text sits in a buffer of exactly its length. A text the parser takes
// must format back to itself (its last separator aside, which the rate
// decides) within the rate's ceiling; a refusal must be one of the
// parser's statuses and leave the frame alone. Any frame must format
// exactly when it lies within the ceiling, and parse back to itself.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "VantorelEdl.h"

namespace {

using fuzzsupport::ExactBuffer;

constexpr std::uint32_t kRates = 10;
constexpr std::uint32_t kUntouched = 0xA5A5A5A5;
constexpr std::size_t kLabelLength = EDL_TIMECODE_SIZE - 1;
constexpr std::size_t kSeparatorAt = 8;

bool IsDropFrame(EdlRate rate) {
    return rate == EdlRate::Fps29_97DF || rate == EdlRate::Fps59_94DF;
}

// The label of `frame`, which must lie within the ceiling, checked for its
// shape; a buffer one byte short is refused with nothing written.
std::string Format(std::uint32_t frame, EdlRate rate) {
    ExactBuffer label(EDL_TIMECODE_SIZE);
    FUZZ_CHECK(EdlFormatTimecode(frame, rate, label.chars(), EDL_TIMECODE_SIZE) == EDL_OK);
    FUZZ_CHECK(label.chars()[kLabelLength] == '\0' && std::strlen(label.chars()) == kLabelLength);
    FUZZ_CHECK(label.chars()[kSeparatorAt] == (IsDropFrame(rate) ? ';' : ':'));
    ExactBuffer shorter(EDL_TIMECODE_SIZE - 1);
    std::memset(shorter.bytes(), 'x', shorter.size());
    FUZZ_CHECK(EdlFormatTimecode(frame, rate, shorter.chars(),
                                 static_cast<std::uint32_t>(shorter.size())) == EDL_TOO_SMALL);
    for (std::size_t i = 0; i < shorter.size(); ++i) FUZZ_CHECK(shorter.chars()[i] == 'x');
    return label.chars();
}

void CheckParse(const ExactBuffer& text, EdlRate rate) {
    const char* chars = reinterpret_cast<const char*>(text.bytes());
    std::uint32_t frame = kUntouched;
    const std::int32_t status = EdlParseTimecode(chars, text.size(), rate, &frame);
    if (status != EDL_OK) {
        FUZZ_CHECK(status == EDL_TC_SYNTAX || status == EDL_TC_FIELD ||
                   status == EDL_TC_DROP_LABEL || status == EDL_TC_CEILING);
        FUZZ_CHECK(frame == kUntouched);
        return;
    }
    FUZZ_CHECK(text.size() == kLabelLength);
    FUZZ_CHECK(frame <= EdlLastTimecodeFrame(rate));
    std::string label = Format(frame, rate);
    label[kSeparatorAt] = chars[kSeparatorAt];
    FUZZ_CHECK(std::memcmp(label.data(), text.bytes(), kLabelLength) == 0);
}

void CheckFormat(std::uint32_t frame, EdlRate rate) {
    if (frame > EdlLastTimecodeFrame(rate)) {
        char label[EDL_TIMECODE_SIZE] = "untouched";
        FUZZ_CHECK(EdlFormatTimecode(frame, rate, label, sizeof label) == EDL_TC_CEILING);
        FUZZ_CHECK(std::strcmp(label, "untouched") == 0);
        return;
    }
    const std::string label = Format(frame, rate);
    std::uint32_t parsed = kUntouched;
    FUZZ_CHECK(EdlParseTimecode(label.data(), label.size(), rate, &parsed) == EDL_OK);
    FUZZ_CHECK(parsed == frame);
}

}  // namespace

// The first byte picks the rate; four bytes give a frame to format; the
// rest is a text to parse.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto rate = static_cast<EdlRate>(input.ConsumeIntegral<std::uint8_t>() % kRates);
    const auto frame = input.ConsumeIntegral<std::uint32_t>();
    const std::string text = input.ConsumeRemainingBytesAsString();
    CheckFormat(frame, rate);
    CheckParse(ExactBuffer(text.data(), text.size()), rate);
    return 0;
}

// SPDX-License-Identifier: Apache-2.0
// The clip-name field functions and the clip classification on arbitrary
// bytes. Every buffer is exactly as large as the function may touch, every
// char and unsigned char form runs on its own copy and must agree with the
// others, and each result is held against the field's rules.
#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "Vantorel.h"

namespace {

using fuzzsupport::ExactBuffer;
using Byte = unsigned char;

constexpr std::size_t kFieldChars = CLIP_NAME_LEN;

bool IsControl(Byte b) { return b >= 1 && b <= 31; }

Byte FoldCase(Byte b) { return (b >= 'A' && b <= 'Z') ? static_cast<Byte>(b - 'A' + 'a') : b; }

bool StartsWithFolded(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (FoldCase(static_cast<Byte>(text[i])) != FoldCase(static_cast<Byte>(prefix[i]))) {
            return false;
        }
    }
    return true;
}

// The input's bytes for a buffer of `size`, filled out with 'A' once the
// input runs dry.
ExactBuffer BytesOf(FuzzedDataProvider& input, std::size_t size) {
    std::string bytes = input.ConsumeBytesAsString(size);
    bytes.resize(size, 'A');
    return ExactBuffer(bytes.data(), size);
}

// A text with no NUL inside, as the caller's string for a classifier.
std::string TextOf(FuzzedDataProvider& input, std::size_t maxLength) {
    std::string text = input.ConsumeRandomLengthString(maxLength);
    text.resize(std::strlen(text.c_str()));
    return text;
}

// A length for padClip and termClip: mostly one a buffer can hold, now and
// then a negative one, for which nothing may be touched at all.
std::int32_t LengthOf(FuzzedDataProvider& input) {
    if (input.ConsumeIntegralInRange(0, 7) == 0) {
        return input.ConsumeIntegralInRange<std::int32_t>(INT32_MIN, -1);
    }
    return input.ConsumeIntegralInRange<std::int32_t>(0, 300);
}

void CheckNullArguments() {
    char field[CLIP_NAME_LEN + 1] = "ABCDEFGH";
    FUZZ_CHECK(strcpyClip(static_cast<char*>(nullptr), static_cast<const char*>(nullptr)) == -1);
    FUZZ_CHECK(strcpyClip(field, static_cast<const unsigned char*>(nullptr)) == -2);
    FUZZ_CHECK(strcmpClip(static_cast<unsigned char*>(nullptr), field) == -1);
    FUZZ_CHECK(strcmpClip(field, static_cast<const char*>(nullptr)) == -2);
    FUZZ_CHECK(padClip(static_cast<unsigned char*>(nullptr), 0) == -1);
    FUZZ_CHECK(termClip(static_cast<char*>(nullptr), 0) == -1);
    FUZZ_CHECK(IsSpecialClip(static_cast<const unsigned char*>(nullptr)) == 0);
    FUZZ_CHECK(IsWritableClip(nullptr) == 0);
}

// strcpyClip reads its source up to the NUL and at most 8 bytes, so the
// source buffer ends at the NUL or after the eighth byte.
void CheckCopy(FuzzedDataProvider& input) {
    const std::string text = input.ConsumeRandomLengthString(kFieldChars + 4);
    const std::size_t nul = text.find('\0');
    const std::size_t length = std::min({nul, text.size(), kFieldChars});
    const bool ended = length < kFieldChars;
    const ExactBuffer source(text.c_str(), ended ? length + 1 : kFieldChars);
    ExactBuffer source1 = source.Copy(), source2 = source.Copy(), source3 = source.Copy();
    ExactBuffer dest0 = BytesOf(input, kFieldChars + 1);
    ExactBuffer dest1 = dest0.Copy(), dest2 = dest0.Copy(), dest3 = dest0.Copy();

    FUZZ_CHECK(strcpyClip(dest0.chars(), reinterpret_cast<const char*>(source.bytes())) == 0);
    FUZZ_CHECK(strcpyClip(dest1.chars(), source1.bytes()) == 0);
    FUZZ_CHECK(strcpyClip(dest2.bytes(), source2.chars()) == 0);
    FUZZ_CHECK(strcpyClip(dest3.bytes(), source3.bytes()) == 0);
    FUZZ_CHECK(dest0 == dest1 && dest0 == dest2 && dest0 == dest3);
    FUZZ_CHECK(source1 == source && source2 == source && source3 == source);

    for (std::size_t i = 0; i < kFieldChars; ++i) {
        const Byte in = i < length ? source.bytes()[i] : Byte{' '};
        FUZZ_CHECK(dest0.bytes()[i] == (IsControl(in) ? ' ' : in));
    }
    FUZZ_CHECK(dest0.bytes()[kFieldChars] == 0);

    // The same source in a buffer that dest overlaps, at a shift either way:
    // the same field, and nothing else of the buffer touched.
    constexpr std::size_t kSourceAt = kFieldChars;
    const std::size_t destAt = input.ConsumeIntegralInRange<std::size_t>(0, 2 * kFieldChars);
    ExactBuffer shared = BytesOf(input, 3 * kFieldChars + 1);
    std::memcpy(shared.bytes() + kSourceAt, source.bytes(), source.size());
    ExactBuffer want = shared.Copy();
    std::memcpy(want.bytes() + destAt, dest0.bytes(), kFieldChars + 1);
    FUZZ_CHECK(strcpyClip(shared.bytes() + destAt, shared.bytes() + kSourceAt) == 0);
    FUZZ_CHECK(shared == want);
}

// strcmpClip reads 8 bytes of each field, past a NUL too, and writes nothing.
void CheckCompare(FuzzedDataProvider& input) {
    ExactBuffer first = BytesOf(input, kFieldChars);
    ExactBuffer second = BytesOf(input, kFieldChars);
    const ExactBuffer firstBefore = first.Copy(), secondBefore = second.Copy();

    const std::int32_t result =
        strcmpClip(first.chars(), reinterpret_cast<const char*>(second.bytes()));
    FUZZ_CHECK(result == 0 || result == 1 || result == -11);
    FUZZ_CHECK(strcmpClip(first.chars(), second.bytes()) == result);
    FUZZ_CHECK(strcmpClip(first.bytes(), second.chars()) == result);
    FUZZ_CHECK(strcmpClip(first.bytes(), static_cast<const Byte*>(second.bytes())) == result);
    FUZZ_CHECK(first == firstBefore && second == secondBefore);
}

// Runs padClip or termClip (`function`, called with either buffer type) on a
// copy of `before` in each form; the two must agree. A negative length gets
// a buffer of no bytes at all, since nothing may be touched.
template <typename Function>
ExactBuffer RunBothForms(Function function, const ExactBuffer& before, std::int32_t length) {
    ExactBuffer asChars = length < 0 ? ExactBuffer(0) : before.Copy();
    ExactBuffer asBytes = asChars.Copy();
    FUZZ_CHECK(function(asChars.chars(), length) == 0);
    FUZZ_CHECK(function(asBytes.bytes(), length) == 0);
    FUZZ_CHECK(asChars == asBytes);
    return asChars;
}

void CheckPad(FuzzedDataProvider& input) {
    const std::int32_t length = LengthOf(input);
    const auto pad = [](auto* buffer, std::int32_t n) { return padClip(buffer, n); };
    if (length < 0) {
        RunBothForms(pad, ExactBuffer(0), length);
        return;
    }
    const std::size_t n = length == 0 ? kFieldChars : static_cast<std::size_t>(length);
    const ExactBuffer before = BytesOf(input, n + 1);
    const ExactBuffer after = RunBothForms(pad, before, length);

    // A control byte first becomes '?'; the first later one starts a run of
    // spaces to the end; the NUL closes the field.
    bool filling = false;
    for (std::size_t i = 0; i < n; ++i) {
        const Byte was = before.bytes()[i];
        filling = filling || (i > 0 && IsControl(was));
        const Byte expected = filling ? Byte{' '} : (i == 0 && IsControl(was)) ? Byte{'?'} : was;
        FUZZ_CHECK(after.bytes()[i] == expected);
    }
    FUZZ_CHECK(after.bytes()[n] == 0);
}

void CheckTrim(FuzzedDataProvider& input) {
    const std::int32_t length = LengthOf(input);
    const auto trim = [](auto* buffer, std::int32_t n) { return termClip(buffer, n); };
    if (length < 0) {
        RunBothForms(trim, ExactBuffer(0), length);
        return;
    }
    const auto n = static_cast<std::size_t>(length);
    const ExactBuffer before = BytesOf(input, n + 1);
    const ExactBuffer after = RunBothForms(trim, before, length);

    // Everything up to the last byte above 32 before position n stays; the
    // rest, position n included, becomes NUL.
    std::size_t kept = n;
    while (kept > 0 && before.bytes()[kept - 1] <= ' ') --kept;
    for (std::size_t i = 0; i <= n; ++i) {
        FUZZ_CHECK(after.bytes()[i] == (i < kept ? before.bytes()[i] : 0));
    }
}

void CheckSpecial(FuzzedDataProvider& input) {
    const std::string name = TextOf(input, 24);
    ExactBuffer asChars = ExactBuffer::Text(name);
    const ExactBuffer asBytes = asChars.Copy();
    const std::int32_t result = IsSpecialClip(static_cast<const char*>(asChars.chars()));
    FUZZ_CHECK(IsSpecialClip(asBytes.bytes()) == result);

    bool special = false;
    for (const char* prefix :
         {"::Test", "::VTR_TC", "::Black", "::Bars", "::Film", "::Edit", "::Specia"}) {
        special = special || StartsWithFolded(name, prefix);
    }
    FUZZ_CHECK(result == (special ? 1 : 0));
}

// The extension as the tests' host reports it: from the last dot of the last
// component (after a drive prefix and any '/' or '\'), at most 255 bytes.
std::string ExtensionOf(const std::string& path) {
    const bool letter = !path.empty() && FoldCase(static_cast<Byte>(path[0])) >= 'a' &&
                        FoldCase(static_cast<Byte>(path[0])) <= 'z';
    const std::size_t drive = letter && path.size() >= 2 && path[1] == ':' ? 2 : 0;
    const std::size_t separator = path.find_last_of("/\\");
    const std::size_t last = separator == std::string::npos ? drive : separator + 1;
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot < last) return "";
    return path.substr(dot, 255);
}

void CheckWritable(FuzzedDataProvider& input) {
    const std::string path = TextOf(input, 320);
    ExactBuffer text = ExactBuffer::Text(path);
    const std::size_t callsBefore = TestHostCallCount();
    const std::int32_t result = IsWritableClip(text.chars());
    FUZZ_CHECK(TestHostCallCount() - callsBefore == (path.empty() ? 0u : 1u));

    const std::string extension = ExtensionOf(path);
    const bool writable = StartsWithFolded(extension, ".hdr") ||
                          StartsWithFolded(extension, ".rtin") ||
                          (extension.size() == 5 && StartsWithFolded(extension, ".dhdr"));
    FUZZ_CHECK(result == (writable ? 1 : 0));
}

// One step: one of the functions on the next stretch of the input.
class World {
public:
    explicit World(FuzzedDataProvider& input) : input_(input) { CheckNullArguments(); }
    void Step() {
        switch (input_.ConsumeIntegralInRange(0, 5)) {
            case 0:
                CheckCopy(input_);
                break;
            case 1:
                CheckCompare(input_);
                break;
            case 2:
                CheckPad(input_);
                break;
            case 3:
                CheckTrim(input_);
                break;
            case 4:
                CheckSpecial(input_);
                break;
            default:
                CheckWritable(input_);
                break;
        }
    }

private:
    FuzzedDataProvider& input_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzzsupport::RunWorld<World>(data, size);
}

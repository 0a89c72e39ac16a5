// SPDX-License-Identifier: Apache-2.0
// The fixed eight-character clip-name field: strcpyClip, strcmpClip, padClip
// and termClip, every case run through every char / unsigned char form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Vantorel.h"

namespace {

using namespace std::string_literals;
using Byte = unsigned char;
using Bytes = std::vector<Byte>;

// Runs the four clip-name functions over tables of cases and compares whole buffers, so a stray
// write shows as well as a wrong result. Tables of function pointers wrap the overloads behind one
// byte-pointer signature, and the Expect helpers run a case through every form, with fresh buffers
// each time. Guarded builds a buffer before a call and Overwritten the one wanted after it; bytes
// a case does not name must keep their old value. Further tests sweep byte values, overlapping
// buffers, negative lengths and null pointers.
constexpr Byte kGuard = 0xA5;
constexpr std::size_t kBufferSize = 24;  // room for the longest case and guards
// The two nonzero results expected of strcmpClip for valid pointers. Neither gives an order:
// kDiffers comes back whichever byte is the larger.
constexpr std::int32_t kDiffers = 1;
// Expected only where the first field has a NUL and the second a byte that is neither NUL nor
// space; a space in the first at that place gives kDiffers.
constexpr std::int32_t kFirstEndedEarly = -11;

// The casts let one set of byte buffers drive the char overloads too. A null pointer stays null,
// which the null tests rely on.
char* Chars(Byte* p) { return reinterpret_cast<char*>(p); }
const char* Chars(const Byte* p) { return reinterpret_cast<const char*>(p); }

// Goes by the string's size, so NULs inside the text are kept and no terminator is added.
Bytes ToBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// `text` at the start of a buffer of guard bytes.
Bytes Guarded(const std::string& text) {
    // The copy below has no bounds check, so a text must fit in the 24 bytes. The longest case
    // here has twelve.
    Bytes buffer(kBufferSize, kGuard);
    std::copy(text.begin(), text.end(), buffer.begin());
    return buffer;
}

// `before` with its first bytes replaced by `written`.
Bytes Overwritten(const Bytes& before, const std::string& written) {
    // Works on a copy and keeps the length: nine written bytes over Guarded("") leave fifteen
    // guard bytes that must still match after the call.
    Bytes after = before;
    std::copy(written.begin(), written.end(), after.begin());
    return after;
}

// NUL and DEL (127) do not count. The unsigned parameter matters: as a signed char, bytes from
// 0x80 up would be negative.
bool IsControl(Byte b) { return b >= 1 && b <= 31; }

// One overload under test, with the name that a failure prints. The lambdas capture nothing, so
// they convert to plain function pointers, provided the wrapped function returns exactly the
// pointer type's result.
template <typename Call>
struct Form {
    const char* name;
    Call call;
};

using CopyCall = std::int32_t (*)(Byte* dest, const Byte* src);
using CompareCall = std::int32_t (*)(Byte* first, const Byte* second);
using LengthCall = std::int32_t (*)(Byte* buffer, std::int32_t length);
using LengthForms = Form<LengthCall>[2];

// The casts inside each lambda choose the overload, so the four rows cover each pairing of char
// and unsigned char.
const Form<CopyCall> kCopyForms[] = {
    {"char, char", [](Byte* d, const Byte* s) { return strcpyClip(Chars(d), Chars(s)); }},
    {"char, unsigned char", [](Byte* d, const Byte* s) { return strcpyClip(Chars(d), s); }},
    {"unsigned char, char", [](Byte* d, const Byte* s) { return strcpyClip(d, Chars(s)); }},
    {"unsigned char, unsigned char", [](Byte* d, const Byte* s) { return strcpyClip(d, s); }},
};

// The first field is passed without const, which is why ExpectCompare also checks that it comes
// back unchanged.
const Form<CompareCall> kCompareForms[] = {
    {"char, char", [](Byte* f, const Byte* s) { return strcmpClip(Chars(f), Chars(s)); }},
    {"char, unsigned char", [](Byte* f, const Byte* s) { return strcmpClip(Chars(f), s); }},
    {"unsigned char, char", [](Byte* f, const Byte* s) { return strcmpClip(f, Chars(s)); }},
    {"unsigned char, unsigned char", [](Byte* f, const Byte* s) { return strcmpClip(f, s); }},
};

// Both length tables have the same array type, so ExpectLengthCall can take either by reference
// and the null test can loop over the two.
const LengthForms kPadForms = {
    {"char", [](Byte* b, std::int32_t n) { return padClip(Chars(b), n); }},
    {"unsigned char", [](Byte* b, std::int32_t n) { return padClip(b, n); }},
};

const LengthForms kTermForms = {
    {"char", [](Byte* b, std::int32_t n) { return termClip(Chars(b), n); }},
    {"unsigned char", [](Byte* b, std::int32_t n) { return termClip(b, n); }},
};

// ---- strcpyClip ---------------------------------------------------------------

// The source in a block of exactly the bytes strcpyClip may read: up to its
// NUL, never more than eight, so a sanitizer catches a read past them.
Bytes Source(const std::string& text) {
    // "ABCDEFGHIJ" gives the eight bytes A to H with no NUL, while "AB" gives three bytes, the
    // last its NUL.
    if (text.size() >= CLIP_NAME_LEN) return ToBytes(text.substr(0, CLIP_NAME_LEN));
    Bytes bytes = ToBytes(text);
    bytes.push_back(0);
    return bytes;
}

// `field` is the full nine bytes, NUL included. The comparison covers all 24 bytes of dest, so a
// tenth byte written would fail.
void ExpectCopy(const std::string& source, const std::string& field) {
    for (const auto& form : kCopyForms) {
        SCOPED_TRACE(form.name);
        const Bytes src = Source(source);
        Bytes dest = Guarded("");
        EXPECT_EQ(form.call(dest.data(), src.data()), 0);
        EXPECT_EQ(dest, Overwritten(Guarded(""), field));
    }
}

TEST(StrcpyClip, FillsTheFieldAndItsNul) {
    struct Case {
        std::string source, field;
    };
    // Control bytes turn into spaces and do not end the copy: "A\tB" becomes A, space, B and five
    // fill spaces. The s suffix keeps the NUL in each expected field; a plain literal would lose
    // it on conversion to std::string.
    const Case cases[] = {
        {"AB", "AB      \0"s},
        {"ABCDEFGHIJ", "ABCDEFGH\0"s},
        {"ABCDEFGH", "ABCDEFGH\0"s},
        {"A\tB", "A B     \0"s},
        {"", "        \0"s},
        {"\x01\x1f\x20\x7f", "   \x7f    \0"s},
        {"\x80\xff\xc9", "\x80\xff\xc9     \0"s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("source \"" + c.source + "\"");
        ExpectCopy(c.source, c.field);
    }
}

TEST(StrcpyClip, EveryByteValue) {
    // Starts at 1 because a zero byte would end the source. Byte 9 gives eight spaces, byte 65
    // gives "AA" and six spaces.
    for (unsigned value = 1; value <= 255; ++value) {
        SCOPED_TRACE(::testing::Message() << "byte " << value);
        const auto b = static_cast<char>(value);
        const char shown = IsControl(static_cast<Byte>(value)) ? ' ' : b;
        ExpectCopy(std::string(2, b), std::string(2, shown) + "      \0"s);
    }
}

// dest overlapping src, before it, after it (strcpyClip(b + 1, b)) or in
// place: the field a separate buffer gets, nothing written past byte 8.
TEST(StrcpyClip, OverlappingBuffersGiveWhatASeparateOneGets) {
    // Leaves room on both sides: shift -3 puts dest at 12 - 3 = 9, and shift 8 puts it at 20, so
    // its nine bytes end at 28, inside the 48.
    constexpr std::ptrdiff_t kAt = 12;  // the source's place in the buffer
    for (const std::string text : {"ABCDEFGHIJ", "AB\tCD", "AB"}) {
        for (const std::ptrdiff_t shift : {-3, -1, 0, 1, 3, 8}) {
            for (const auto& form : kCopyForms) {
                SCOPED_TRACE(::testing::Message()
                             << '"' << text << "\", dest at src " << shift << ", " << form.name);
                Bytes separate = Guarded("");
                // This result becomes the expected field below, so a failure here stops the test
                // instead of comparing against rubbish.
                ASSERT_EQ(form.call(separate.data(), Source(text).data()), 0);
                Bytes buffer(2 * kBufferSize, kGuard);
                std::copy(text.begin(), text.end(), buffer.begin() + kAt);
                // Guard bytes follow the text, so without this NUL a short source would run on
                // into them.
                buffer[static_cast<std::size_t>(kAt) + text.size()] = 0;
                // Taken before the call, then overlaid with the nine field bytes. Where dest
                // overlaps src, the source bytes are expected to change too; all others must stay.
                Bytes want = buffer;
                const auto destAt = static_cast<std::size_t>(kAt + shift);
                std::copy(separate.begin(), separate.begin() + CLIP_NAME_LEN + 1,
                          want.begin() + static_cast<std::ptrdiff_t>(destAt));
                EXPECT_EQ(form.call(buffer.data() + destAt, buffer.data() + kAt), 0);
                EXPECT_EQ(buffer, want);
            }
        }
    }
}

// ---- strcmpClip ---------------------------------------------------------------

// A field in a block of exactly eight bytes, NULs after the text: byte 8
// must never be read.
Bytes Field(const std::string& text) {
    Bytes bytes = ToBytes(text);
    // Pads a short text with NULs and cuts a longer one, so there is no terminator when the text
    // has eight characters.
    bytes.resize(CLIP_NAME_LEN, 0);
    return bytes;
}

void ExpectCompare(const std::string& first, const std::string& second, std::int32_t want) {
    for (const auto& form : kCompareForms) {
        SCOPED_TRACE(form.name);
        Bytes a = Field(first);
        const Bytes b = Field(second);
        EXPECT_EQ(form.call(a.data(), b.data()), want);
        EXPECT_EQ(a, Field(first)) << "the first field is only read";
    }
}

TEST(StrcmpClip, ComparesFieldsWithBlanksAlike) {
    struct Case {
        std::string first, second;
        std::int32_t want;
        const char* why;
    };
    // The first field's NUL and space part ways only against a character: "AB" against "ABC" gives
    // -11, "AB" with spaces gives 1. The second field's NUL ends it, so an X after it is ignored,
    // while an X after the first's NUL still counts.
    const Case cases[] = {
        {"AB      ", "AB", 0, "spaces after the text are blanks"},
        {"AB", "AB      ", 0, "NULs equal spaces"},
        {"ABC     ", "AB", kDiffers, "first goes on after second ends"},
        {"AB", "ABC", kFirstEndedEarly, "first ends where second goes on"},
        {"AB      ", "ABC", kDiffers, "a space differs from a letter"},
        {"ab      ", "AB      ", kDiffers, "case counts"},
        {"AB\0X"s, "AB", kDiffers, "bytes after the first's NUL still count"},
        {"AB", "AB\0X"s, 0, "bytes after the second's NUL do not"},
        {"ABCDEFGH", "ABCDEFGH", 0, "all eight"},
        {"ABCDEFGH", "ABCDEFGX", kDiffers, "the last position"},
        {"", "", 0, "two empty fields"},
        {"        ", "", 0, "spaces equal an empty field"},
        {"", "A", kFirstEndedEarly, "empty first"},
        {"AB\t", "AB", kDiffers, "TAB is not blank"},
        {"AB\xa0", "AB", kDiffers, "0xA0 is not blank"},
        {"\x80", "\x7f", kDiffers, "no order: a higher first byte"},
        {"\x7f", "\x80", kDiffers, "no order: a lower first byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ExpectCompare(c.first, c.second, c.want);
    }
}

TEST(StrcmpClip, OnlyNulAndSpaceAreBlank) {
    for (unsigned value = 0; value <= 255; ++value) {
        SCOPED_TRACE(::testing::Message() << "byte " << value);
        const std::string tail(1, static_cast<char>(value));
        const bool blank = value == 0 || value == ' ';
        ExpectCompare("AB" + tail, "AB", blank ? 0 : kDiffers);
        // The same tail on the other side: the first field has a NUL at index 2, so any nonblank
        // byte there gives -11 instead of 1.
        ExpectCompare("AB", "AB" + tail, blank ? 0 : kFirstEndedEarly);
        ExpectCompare(std::string(8, tail[0]), std::string(8, tail[0]), 0);
        // Zero has no lower neighbour. From 1 up, neighbouring bytes must differ, even 32 against
        // 31 and 1 against NUL.
        if (value > 0) {
            const std::string lower(1, static_cast<char>(value - 1));
            ExpectCompare("A" + tail, "A" + lower, kDiffers);
        }
    }
}

// ---- padClip ------------------------------------------------------------------

struct LengthCase {
    std::string before;  // then guard bytes
    // Zero means eight to padClip but an empty text to termClip; a negative length leaves the
    // buffer alone.
    std::int32_t length;
    std::string written;  // the bytes from 0 on after the call
    const char* why;
};

// Both functions edit in place, so each form gets a new buffer. Bytes beyond `written` must keep
// what `before` or the guards put there: "XYZ" with length 0 under termClip leaves NUL, Y, Z.
void ExpectLengthCall(const LengthForms& forms, const LengthCase& c) {
    SCOPED_TRACE(c.why);
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        Bytes buffer = Guarded(c.before);
        EXPECT_EQ(form.call(buffer.data(), c.length), 0);
        EXPECT_EQ(buffer, Overwritten(Guarded(c.before), c.written));
    }
}

TEST(PadClip, PadsFromTheFirstControlByte) {
    // A control byte at 0 becomes ? and the scan goes on; the first one after that turns
    // everything up to `length` into spaces, and byte `length` becomes NUL. Octal escapes stand
    // before B and C because a hex escape would swallow those letters as digits.
    const LengthCase cases[] = {
        {"AB\tXYZWV", 0, "AB      \0"s, "length 0 is 8"},
        {"\001BCDEFGH", 8, "?BCDEFGH\0"s, "a control byte at 0 becomes ?"},
        {"\001\002CDEFGH", 8, "?       \0"s, "then one at 1 starts the fill"},
        {"AB\0\0\0\0\0\0"s, 8, "AB\0\0\0\0\0\0\0"s, "NULs stay and start nothing"},
        {"A\0\tB"s, 8, "A\0      \0"s, "the scan goes on past a NUL"},
        {"A\037C", 3, "A  \0"s, "a short field"},
        {"\x05", 1, "?\0"s, "one character"},
        {"\x80\xff\x9b\x7f", 4, "\x80\xff\x9b\x7f\0"s, "high bytes and DEL are characters"},
        {"ABCDEFGH\x01XYZ", 12, "ABCDEFGH    \0"s, "longer than a clip name"},
        {"ABCDEFGH", 8, "ABCDEFGH\0"s, "nothing to pad"},
    };
    for (const LengthCase& c : cases) ExpectLengthCall(kPadForms, c);
}

TEST(PadClip, EveryByteValue) {
    for (unsigned value = 0; value <= 255; ++value) {
        SCOPED_TRACE(::testing::Message() << "byte " << value);
        const auto b = static_cast<char>(value);
        // The byte sits at 0 and at 2 to meet both rules at once: byte 9 gives ?, X and two
        // spaces, while byte 200 leaves all four as they were.
        const std::string before{b, 'X', b, 'Y'};
        const std::string written = IsControl(static_cast<Byte>(value)) ? "?X  \0"s : before + '\0';
        ExpectLengthCall(kPadForms, {before, 4, written, ""});
    }
}

// ---- termClip -----------------------------------------------------------------

TEST(TermClip, CutsTrailingBlanks) {
    // Trailing bytes from 0 to 32 are replaced by NULs until a higher byte stops the cut, so "AB"
    // and six spaces end as AB and seven NULs, counting the one at `length`. High bytes must
    // compare as unsigned, or 0xC8 would be cut.
    const LengthCase cases[] = {
        {"AB      ", 8, "AB\0\0\0\0\0\0\0"s, "trailing spaces"},
        {"A B\t", 4, "A B\0\0"s, "a blank before the last character stays"},
        {"   ", 3, "\0\0\0\0"s, "blanks alone"},
        {"XYZ", 0, "\0"s, "length 0"},
        {"A\xc8", 2, "A\xc8\0"s, "a high byte stops the cut"},
        {"A \x80 ", 4, "A \x80\0\0"s, "a high byte in the middle"},
        {"AB  CD  ", 8, "AB  CD\0\0\0"s, "inner blanks stay"},
        {"ABC", 3, "ABC\0"s, "byte `length` becomes NUL"},
        {"\x01\x02\x1f", 3, "\0\0\0\0"s, "control bytes are cut"},
    };
    for (const LengthCase& c : cases) ExpectLengthCall(kTermForms, c);
}

TEST(TermClip, EveryByteValue) {
    for (unsigned value = 0; value <= 255; ++value) {
        SCOPED_TRACE(::testing::Message() << "byte " << value);
        const auto b = static_cast<char>(value);
        const std::string before{'A', b, b};
        // The leading A stops the cut, so bytes 0 to 32 leave A and three NULs. From 33 up, DEL
        // included, only the NUL at index 3 is added.
        const std::string written = value <= ' ' ? "A\0\0\0"s : before + '\0';
        ExpectLengthCall(kTermForms, {before, 3, written, ""});
    }
}

// ---- Lengths and null pointers ------------------------------------------------

TEST(ClipNameLengths, NegativeLengthWritesNothing) {
    // Holds something for each function to change: control bytes for padClip, trailing spaces for
    // termClip. An empty `written` then demands an untouched buffer, though the call still returns
    // 0.
    const std::string before = "\001B\tD   ";
    // INT32_MIN has no positive counterpart, so negating a length would overflow.
    for (std::int32_t length : {-1, -8, INT32_MIN}) {
        SCOPED_TRACE(::testing::Message() << "length " << length);
        ExpectLengthCall(kPadForms, {before, length, "", "padClip"});
        ExpectLengthCall(kTermForms, {before, length, "", "termClip"});
    }
}

// A null first pointer gives -1 even when the second is null too; only a null second gives -2.
// Both codes differ from strcmpClip's 1 and -11.
TEST(ClipNameNulls, FirstPointerWins) {
    const Bytes text = Field("AB");
    for (const auto& form : kCopyForms) {
        SCOPED_TRACE(form.name);
        Bytes dest = Guarded("");
        EXPECT_EQ(form.call(nullptr, nullptr), -1);
        EXPECT_EQ(form.call(nullptr, text.data()), -1);
        EXPECT_EQ(form.call(dest.data(), nullptr), -2);
        EXPECT_EQ(dest, Guarded("")) << "nothing is written";
    }
    for (const auto& form : kCompareForms) {
        SCOPED_TRACE(form.name);
        Bytes first = Field("AB");
        EXPECT_EQ(form.call(nullptr, nullptr), -1);
        EXPECT_EQ(form.call(nullptr, text.data()), -1);
        EXPECT_EQ(form.call(first.data(), nullptr), -2);
    }
    // Pointers to whole arrays keep the size that the inner loop needs.
    for (const auto* forms : {&kPadForms, &kTermForms}) {
        for (const auto& form : *forms) {
            SCOPED_TRACE(form.name);
            // The pointer is judged before the length: null with -1 gives -1, where a valid buffer
            // with a negative length gives 0.
            for (std::int32_t length : {0, 8, -1}) EXPECT_EQ(form.call(nullptr, length), -1);
        }
    }
}

}  // namespace

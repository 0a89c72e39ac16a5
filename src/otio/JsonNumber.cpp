// SPDX-License-Identifier: Apache-2.0
#include "JsonNumber.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>

namespace vantorel::otio {
namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

const char* SkipDigits(const char* p, const char* end) {
    while (p != end && IsDigit(*p)) ++p;
    return p;
}

// NaN, Inf or Infinity at p, `left` bytes to the number's end.
NumberOutcome ReadWord(const char* p, std::size_t left, bool negative, JsonNumber* number,
                       std::size_t* badAt) {
    number->kind = JsonKind::Double;
    std::size_t longest = 0;  // the most bytes that begin one of the words
    for (const char* word : {"Infinity", "Inf", "NaN"}) {
        const std::size_t length = std::strlen(word);
        if (left == length && std::memcmp(p, word, length) == 0) {
            number->value.d = word[0] == 'N' ? std::numeric_limits<double>::quiet_NaN()
                              : negative     ? -std::numeric_limits<double>::infinity()
                                             : std::numeric_limits<double>::infinity();
            return NumberOutcome::Read;
        }
        std::size_t same = 0;
        while (same < left && same < length && p[same] == word[same]) ++same;
        if (same > longest) longest = same;
    }
    *badAt = longest;
    return NumberOutcome::Misspelt;
}

// The integer of the digits [begin, end), when it is below 2^64.
bool Magnitude(const char* begin, const char* end, std::uint64_t* magnitude) {
    std::uint64_t m = 0;
    for (const char* p = begin; p != end; ++p) {
        const auto digit = static_cast<std::uint64_t>(*p - '0');
        if (m > (UINT64_MAX - digit) / 10) return false;
        m = m * 10 + digit;
    }
    *magnitude = m;
    return true;
}

// An exponent's size past which every number of kLongestNumber digits or
// fewer is 0 or too large alike: a longer exponent is kept there.
constexpr std::int64_t kExponentCeiling = 100000;

// The exponent of the digits [begin, end), with its sign.
std::int64_t Exponent(const char* begin, const char* end, bool negative) {
    std::int64_t exponent = 0;
    for (const char* p = begin; p != end && exponent < kExponentCeiling; ++p) {
        exponent = exponent * 10 + (*p - '0');
    }
    if (exponent > kExponentCeiling) exponent = kExponentCeiling;
    return negative ? -exponent : exponent;
}

// Writes `value` in decimal at p; the byte past it.
char* WriteInteger(char* p, std::int64_t value) {
    if (value < 0) {
        *p++ = '-';
        value = -value;
    }
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0) *p++ = digits[--count];
    return p;
}

// Up to 15 digits and a power of ten up to 10^22 are each exact as a
// double, so one multiplication or division of them is correctly rounded:
// most numbers a timeline holds (24.0, 86400.0) read so, without strtod's
// longer path (a read of the bench's timeline: 1.94 to 1.85 times
// RapidJSON's parse, docs/benchmarks.md).
constexpr std::ptrdiff_t kExactDigits = 15;
constexpr std::int64_t kExactPower = 22;

double ByOneOperation(const char* digits, const char* end, std::int64_t power) {
    constexpr double kPowers[kExactPower + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    std::uint64_t significand = 0;
    for (const char* d = digits; d != end; ++d) {
        significand = significand * 10 + static_cast<std::uint64_t>(*d - '0');
    }
    const auto value = static_cast<double>(significand);
    return power < 0 ? value / kPowers[-power] : value * kPowers[power];
}

// The digits [digits, end), times 10^power, by strtod. No decimal point is
// given it, which the C locale's and another's may differ in.
double ByStrtod(char* digits, char* end, std::int64_t power) {
    *end++ = 'e';
    *WriteInteger(end, power) = '\0';
    return std::strtod(digits, nullptr);
}

}  // namespace

NumberOutcome ReadNumber(const char* text, std::size_t length, JsonNumber* number,
                         std::size_t* badAt) {
    const char* const end = text + length;
    const bool negative = length > 0 && text[0] == '-';
    const char* p = negative ? text + 1 : text;
    if (p != end && !IsDigit(*p)) {
        const NumberOutcome word =
            ReadWord(p, static_cast<std::size_t>(end - p), negative, number, badAt);
        *badAt += static_cast<std::size_t>(p - text);
        return word;
    }
    const char* const integerEnd = SkipDigits(p, end);
    const char* fraction = integerEnd;
    const char* fractionEnd = integerEnd;
    if (fraction != end && *fraction == '.') fractionEnd = SkipDigits(++fraction, end);
    std::int64_t exponent = 0;
    if (fractionEnd != end) {  // 'e' or 'E', a sign perhaps, and digits
        const char* digits = fractionEnd + 1;
        const bool negativeExponent = *digits == '-';
        if (*digits == '-' || *digits == '+') ++digits;
        exponent = Exponent(digits, end, negativeExponent);
    }

    std::uint64_t magnitude = 0;
    if (fraction == integerEnd && fractionEnd == end && Magnitude(p, integerEnd, &magnitude)) {
        if (!negative) {
            number->kind = JsonKind::Uint;
            number->value.u = magnitude;
            return NumberOutcome::Read;
        }
        if (magnitude <= std::uint64_t{1} << 63) {
            number->kind = JsonKind::Int;
            number->value.i = magnitude == std::uint64_t{1} << 63
                                  ? std::numeric_limits<std::int64_t>::min()
                                  : -static_cast<std::int64_t>(magnitude);
            return NumberOutcome::Read;
        }
    }

    // The digits without the point and their leading and trailing zeros,
    // and the power of ten that makes up for them.
    number->kind = JsonKind::Double;
    char digits[kLongestNumber + 32];
    char* out = digits;
    for (const char* d = p; d != fractionEnd; ++d) {
        if (d == integerEnd) continue;  // the point
        if (out == digits && *d == '0') continue;
        *out++ = *d;
    }
    const double zero = negative ? -0.0 : 0.0;
    if (out == digits) {
        number->value.d = zero;
        return NumberOutcome::Read;
    }
    std::int64_t power = exponent - (fractionEnd - fraction);
    for (; out[-1] == '0'; --out) ++power;  // a nonzero digit is there
    const double magnitudeRead =
        out - digits <= kExactDigits && power >= -kExactPower && power <= kExactPower
            ? ByOneOperation(digits, out, power)
            : ByStrtod(digits, out, power);
    if (magnitudeRead == std::numeric_limits<double>::infinity()) return NumberOutcome::TooLarge;
    if (magnitudeRead == 0.0) {
        number->value.d = zero;
        return NumberOutcome::Underflow;
    }
    number->value.d = negative ? -magnitudeRead : magnitudeRead;
    return NumberOutcome::Read;
}

}  // namespace vantorel::otio

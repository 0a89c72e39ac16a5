// SPDX-License-Identifier: Apache-2.0
#include "Rates.h"

#include <cstring>

namespace vantorel::edl {
namespace {

// The ceilings: TC_MAX_FRAME, or 99:59:59 and the last label where two hour
// digits end first (23.976, 24 and 25). Checked against the label
// arithmetic by the timecode tests.
constexpr RateInfo kRates[] = {
    {EdlRate::Fps23_976, "23.976", 24, 0, 8639999},
    {EdlRate::Fps24, "24", 24, 0, 8639999},
    {EdlRate::Fps25, "25", 25, 0, 8999999},
    {EdlRate::Fps29_97, "29.97", 30, 0, TC_MAX_FRAME},
    {EdlRate::Fps29_97DF, "29.97 DF", 30, 2, TC_MAX_FRAME},
    {EdlRate::Fps30, "30", 30, 0, TC_MAX_FRAME},
    {EdlRate::Fps50, "50", 50, 0, TC_MAX_FRAME},
    {EdlRate::Fps59_94, "59.94", 60, 0, TC_MAX_FRAME},
    {EdlRate::Fps59_94DF, "59.94 DF", 60, 4, TC_MAX_FRAME},
    {EdlRate::Fps60, "60", 60, 0, TC_MAX_FRAME},
};
constexpr std::uint32_t kRateCount = sizeof kRates / sizeof kRates[0];

}  // namespace

// The enum value is the row index, so kRates must list its rows in the enum's order, starting at
// 0. A value past the last row gives null.
const RateInfo* FindRate(EdlRate rate) {
    const auto index = static_cast<std::uint32_t>(rate);
    return index < kRateCount ? &kRates[index] : nullptr;
}

// Keep this list in step with the cases of CountingOf: the reader switches counting only for rates
// named here, and warns when drop frame is asked of another.
bool HasDropFrameTwin(EdlRate rate) {
    return rate == EdlRate::Fps29_97 || rate == EdlRate::Fps29_97DF || rate == EdlRate::Fps59_94 ||
           rate == EdlRate::Fps59_94DF;
}

// Either twin may be passed in, so switching twice the same way changes nothing.
EdlRate CountingOf(EdlRate rate, bool drop) {
    switch (rate) {
        case EdlRate::Fps29_97:
        case EdlRate::Fps29_97DF:
            return drop ? EdlRate::Fps29_97DF : EdlRate::Fps29_97;
        case EdlRate::Fps59_94:
        case EdlRate::Fps59_94DF:
            return drop ? EdlRate::Fps59_94DF : EdlRate::Fps59_94;
        default:
            return rate;
    }
}

}  // namespace vantorel::edl

using vantorel::edl::FindRate;
using vantorel::edl::RateInfo;

// The name is the table's own static string, so a caller must not free it.
const char* EdlRateName(EdlRate rate) {
    const RateInfo* info = FindRate(rate);
    return info != nullptr ? info->name : nullptr;
}

// Matching is exact and case-sensitive, and rate is written only on a match.
std::int32_t EdlRateFromName(const char* text, EdlRate* rate) {
    if (text == nullptr || rate == nullptr) return EDL_NULL;
    // Accepts the spelling without a space by pointing the local text at the table's form; the
    // caller's string is untouched.
    if (std::strcmp(text, "29.97DF") == 0) text = "29.97 DF";
    if (std::strcmp(text, "59.94DF") == 0) text = "59.94 DF";
    // Counts up from 0 until FindRate gives null, so a new row is found without a change here.
    for (std::uint32_t i = 0; FindRate(static_cast<EdlRate>(i)) != nullptr; ++i) {
        const RateInfo* info = FindRate(static_cast<EdlRate>(i));
        if (std::strcmp(text, info->name) == 0) {
            *rate = info->rate;
            return EDL_OK;
        }
    }
    return EDL_BAD_RATE;
}

// The ceiling is the last frame itself, not a count: at 24, 100 hours hold 360000 * 24 = 8640000
// labels, so the last is 8639999. A value outside the table gives 0.
std::uint32_t EdlLastTimecodeFrame(EdlRate rate) {
    const RateInfo* info = FindRate(rate);
    return info != nullptr ? info->lastFrame : 0;
}

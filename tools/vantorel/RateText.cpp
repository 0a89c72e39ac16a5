// SPDX-License-Identifier: Apache-2.0
#include "RateText.h"

bool IsDropFrame(EdlRate rate) {
    return rate == EdlRate::Fps29_97DF || rate == EdlRate::Fps59_94DF;
}

std::string RateOnly(EdlRate rate) {
    if (rate == EdlRate::Fps29_97DF) rate = EdlRate::Fps29_97;
    if (rate == EdlRate::Fps59_94DF) rate = EdlRate::Fps59_94;
    const char* name = EdlRateName(rate);
    return name != nullptr ? name : "?";
}

// SPDX-License-Identifier: Apache-2.0
#include "RateText.h"

// Answers three questions from the enum value alone: whether a rate's labels are drop frame, how
// many labels it counts a second, and what it is called once the counting is left out.
bool IsDropFrame(EdlRate rate) {
    return rate == EdlRate::Fps29_97DF || rate == EdlRate::Fps59_94DF;
}

unsigned LabelsPerSecond(EdlRate rate) {
    switch (rate) {
        case EdlRate::Fps23_976:
        case EdlRate::Fps24:
            return 24;
        case EdlRate::Fps25:
            return 25;
        case EdlRate::Fps50:
            return 50;
        case EdlRate::Fps59_94:
        case EdlRate::Fps59_94DF:
        case EdlRate::Fps60:
            return 60;
        // Both countings of 29.97 land here, as does any value not named above.
        default:
            return 30;
    }
}

std::string RateOnly(EdlRate rate) {
    if (rate == EdlRate::Fps29_97DF) rate = EdlRate::Fps29_97;
    if (rate == EdlRate::Fps59_94DF) rate = EdlRate::Fps59_94;
    const char* name = EdlRateName(rate);
    return name != nullptr ? name : "?";
}

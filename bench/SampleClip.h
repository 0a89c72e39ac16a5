// SPDX-License-Identifier: Apache-2.0
// The clip the clip benchmarks work on: four texts of everyday lengths and
// numbers whose range the store rule keeps whole.
#ifndef VANTOREL_BENCH_SAMPLECLIP_H
#define VANTOREL_BENCH_SAMPLECLIP_H

#include <cstdint>

#include "Vantorel.h"

namespace bench {

constexpr std::uint32_t kSampleIn = 100;

inline DCLIP SampleRecord() {
    DCLIP record{};
    record.dwClipIn = 1000;
    record.dwClipOut = 1090;
    record.dwClipStart = 900;
    record.dwClipEnd = 1500;
    record.dwClipAux = 7;
    record.dwVidChan = 1;
    record.dwAudChan = 2;
    record.dwInfChan = 3;
    record.pszClipName = const_cast<char*>("TAKE0001");
    record.pszName = const_cast<char*>("Harbour at dawn, second pass");
    record.pszComment = const_cast<char*>("Wind noise from 00:12; keep for the cutaway");
    record.pszReel = const_cast<char*>("REEL07");
    record.llCreationTime = 1234567;
    return record;
}

// Channel i's name: a word and the channel number, 9 to 19 characters.
const char* SampleChannelName(std::uint32_t i);

}  // namespace bench

#endif

// SPDX-License-Identifier: Apache-2.0
#include "RateGuess.h"

#include "RateText.h"

namespace {

struct Nominal {
    EdlRate rate;
    unsigned frames;    ///< labels a second
    const char* names;  ///< the rates that count so, for --fps
};

// One rate tried for each count of labels: the others of a count take the
// same timecodes.
const Nominal kNominals[] = {
    {EdlRate::Fps24, 24, "23.976 or 24"}, {EdlRate::Fps25, 25, "25"},
    {EdlRate::Fps30, 30, "29.97 or 30"},  {EdlRate::Fps50, 50, "50"},
    {EdlRate::Fps60, 60, "59.94 or 60"},
};

void CountTimecodes(void* context, const EdlDiagnostic* diagnostic) {
    if (diagnostic->problem == EdlProblem::Timecode) ++*static_cast<std::uint64_t*>(context);
}

}  // namespace

bool RatesThatRead(const char* text, std::uint64_t length, EdlRate rate, std::string* names) {
    for (const Nominal& nominal : kNominals) {
        if (nominal.frames <= LabelsPerSecond(rate)) continue;
        std::uint64_t refused = 0;
        EdlReadResult result{};
        const std::int32_t status =
            EdlRead(text, length, nominal.rate, CountTimecodes, &refused, &result);
        EdlDeleteChain(result.first);
        if (status == EDL_NO_MEMORY) return false;
        if (refused == 0) {
            *names = nominal.names;
            return true;
        }
    }
    return false;
}

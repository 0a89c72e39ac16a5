// SPDX-License-Identifier: Apache-2.0
#include "Rates.h"

namespace vantorel::otio {

namespace {
struct RateRow {
    EdlRate rate;
    EdlRate dropFrame;  // the drop-frame counting, or the rate itself
    double fps;
};
// Rates without a drop-frame counting repeat themselves in the second column, so asking for
// drop-frame at 25 still gives Fps25.
const RateRow kRates[] = {
    {EdlRate::Fps23_976, EdlRate::Fps23_976, 24000.0 / 1001.0},
    {EdlRate::Fps24, EdlRate::Fps24, 24.0},
    {EdlRate::Fps25, EdlRate::Fps25, 25.0},
    {EdlRate::Fps29_97, EdlRate::Fps29_97DF, 30000.0 / 1001.0},
    {EdlRate::Fps30, EdlRate::Fps30, 30.0},
    {EdlRate::Fps50, EdlRate::Fps50, 50.0},
    {EdlRate::Fps59_94, EdlRate::Fps59_94DF, 60000.0 / 1001.0},
    {EdlRate::Fps60, EdlRate::Fps60, 60.0},
};
}  // namespace

bool MatchRate(double fps, bool dropFrame, EdlRate* rate, bool* exact) {
    for (const RateRow& row : kRates) {
        if (Magnitude(fps - row.fps) <= kRateTolerance) {
            *rate = dropFrame ? row.dropFrame : row.rate;
            *exact = fps == row.fps;
            return true;
        }
    }
    return false;
}

// Both countings of a rate give the same speed. A value outside the table gives 0.0, so check
// before dividing by it.
double RateFps(EdlRate rate) {
    for (const RateRow& row : kRates) {
        if (row.rate == rate || row.dropFrame == rate) return row.fps;
    }
    return 0.0;
}

bool HasDropFrame(EdlRate rate) {
    return rate == EdlRate::Fps29_97 || rate == EdlRate::Fps29_97DF || rate == EdlRate::Fps59_94 ||
           rate == EdlRate::Fps59_94DF;
}

bool IsDropFrame(EdlRate rate) {
    return rate == EdlRate::Fps29_97DF || rate == EdlRate::Fps59_94DF;
}

}  // namespace vantorel::otio

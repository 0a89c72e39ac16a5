// SPDX-License-Identifier: Apache-2.0
// The ten EdlRate rates as .otio files give them: a double of frames per
// second, the NTSC ones as the double nearest n/1001.
#ifndef VANTOREL_OTIO_RATES_H
#define VANTOREL_OTIO_RATES_H

#include <cstdint>

#include "VantorelEdl.h"

namespace vantorel::otio {

// How far a file's rate may lie from an EdlRate rate and still be it:
// below half the closest two (23.976 and 24) apart, and wide enough for the
// rounded 23.98 and 29.97 files carry.
constexpr double kRateTolerance = 0.01;

// The rate `fps` stands for, drop-frame or not at 29.97 and 59.94 as
// `dropFrame` says; false when it is none. *exact: fps is the rate's own
// double.
bool MatchRate(double fps, bool dropFrame, EdlRate* rate, bool* exact);
// The rate's frames per second: the double nearest n/1001 for NTSC rates.
double RateFps(EdlRate rate);
// 29.97 and 59.94, the rates with two countings.
bool HasDropFrame(EdlRate rate);
bool IsDropFrame(EdlRate rate);

// An M2 speed (thousandths of a frame per second, EdlMotionSpeed) as a
// time_scalar: the speed over the rate, as CMX 3600 converters give it.
inline double SpeedScalar(std::int32_t milliFps, double fps) {
    return static_cast<double>(milliFps) / 1000.0 / fps;
}

// |x|, and x rounded half away from zero for |x| up to 2^62; here rather
// than from <cmath>, which the MSVC-ABI build's C run-time cannot back.
inline double Magnitude(double x) { return x < 0.0 ? -x : x; }
inline std::int64_t Nearest(double x) {
    return static_cast<std::int64_t>(x < 0.0 ? x - 0.5 : x + 0.5);
}

}  // namespace vantorel::otio

#endif

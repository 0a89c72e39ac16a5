// The range store rule, written out plainly for the floors that apply it.
#ifndef VANTOREL_BENCH_RANGEFLOOR_H
#define VANTOREL_BENCH_RANGEFLOOR_H

#include <cstdint>

#include "Vantorel.h"

namespace floors {

inline std::uint32_t LimitFrame(std::uint32_t in) { return in <= TC_MAX_FRAME ? in : TC_MAX_FRAME; }

// The count the rule stores for a range starting at the limited `first`.
inline std::uint32_t RuleCount(std::uint32_t first, std::uint32_t dur) {
    const std::uint32_t end = first + dur;
    return (end <= TC_MAX_FRAME || dur == TC_MAX_FRAME) ? dur : TC_MAX_FRAME + 1 - first;
}

}  // namespace floors

#endif

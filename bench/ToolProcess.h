// SPDX-License-Identifier: Apache-2.0
// A program run as a user runs it, for the benchmarks of the tool: its
// output sent to /dev/null, its CPU time and peak memory taken from the
// kernel's account of the child.
#ifndef VANTOREL_BENCH_TOOLPROCESS_H
#define VANTOREL_BENCH_TOOLPROCESS_H

#include <cstdint>

namespace bench {

// Runs argv (null-ended, argv[0] a path) and waits for it. Returns its CPU
// time in seconds, user and system, or a negative number unless it exited
// with status 0; *peakBytes, when given, gets its peak resident memory.
double RunProcess(const char* const* argv, std::uint64_t* peakBytes = nullptr);

}  // namespace bench

#endif

// Marks a floor: an ordinary out-of-line function of the benchmark program.
// The library's operations are out-of-line calls too, so neither side is
// folded into the loop that runs it; noipa keeps GCC from specialising the
// floor on its arguments.
#ifndef VANTOREL_BENCH_FLOOR_H
#define VANTOREL_BENCH_FLOOR_H

#if defined(__clang__)
#define VANTOREL_FLOOR __attribute__((noinline))
#else
#define VANTOREL_FLOOR __attribute__((noinline, noipa))
#endif

#endif

/*
 * Answers each rate query with a constant, whatever the arguments.
 */
#include "VantorelEdl.h"

const char* EdlRateName(EdlRate) { return nullptr; }
std::int32_t EdlRateFromName(const char*, EdlRate*) { return EDL_BAD_RATE; }
std::uint32_t EdlLastTimecodeFrame(EdlRate) { return 0; }

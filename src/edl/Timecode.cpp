#include "VantorelEdl.h"

std::int32_t EdlFormatTimecode(std::uint32_t, EdlRate, char*, std::uint32_t) {
    return EDL_BAD_RATE;
}
std::int32_t EdlParseTimecode(const char*, std::uint64_t, EdlRate, std::uint32_t*) {
    return EDL_BAD_RATE;
}

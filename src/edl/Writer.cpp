#include "VantorelEdl.h"

std::int32_t EdlWrite(const CClip*, EdlRate, const char*, std::uint64_t, char*, std::uint64_t,
                      EdlWriteResult*) {
    return EDL_BAD_RATE;
}
const char* EdlChannelField(std::uint32_t, std::uint32_t) { return nullptr; }
std::int32_t EdlTransitionField(const CClip*, char*, std::uint32_t) { return EDL_UNWRITABLE; }

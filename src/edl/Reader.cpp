#include "VantorelEdl.h"

std::int32_t EdlRead(const char*, std::uint64_t, EdlRate, EdlDiagnosticSink, void*,
                     EdlReadResult*) {
    return EDL_BAD_RATE;
}

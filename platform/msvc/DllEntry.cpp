// SPDX-License-Identifier: Apache-2.0
// The DLL entry point: the loader calls it as the DLL is loaded and
// unloaded, and for each thread started and ended.
#include "StaticInitializers.h"

namespace {
constexpr unsigned long kProcessAttach = 1;  // DLL_PROCESS_ATTACH
}

extern "C" int __stdcall _DllMainCRTStartup(void* /*module*/, unsigned long reason,
                                            void* /*reserved*/) {
    if (reason == kProcessAttach) vantorel_platform::RunStaticInitializers();
    return 1;
}

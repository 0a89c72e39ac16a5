// SPDX-License-Identifier: Apache-2.0
#include "StaticInitializers.h"

// The compiler lists a module's dynamic initializers in sections .CRT$XCU;
// the linker sorts the .CRT$XC* sections by name, so markers in .CRT$XCA and
// .CRT$XCZ bound the list. Slots may be null.
using Initializer = void(__cdecl*)();

#pragma section(".CRT$XCA", read)
#pragma section(".CRT$XCZ", read)
__declspec(allocate(".CRT$XCA")) extern const Initializer kFirstInitializer = nullptr;
__declspec(allocate(".CRT$XCZ")) extern const Initializer kInitializerEnd = nullptr;

// ucrtbase's: calls each non-null slot in [first, last).
extern "C" __declspec(dllimport) void __cdecl _initterm(const Initializer* first,
                                                        const Initializer* last);

void vantorel_platform::RunStaticInitializers() { _initterm(&kFirstInitializer, &kInitializerEnd); }

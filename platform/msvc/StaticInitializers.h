// SPDX-License-Identifier: Apache-2.0
// Running the C++ dynamic initializers of a module (a DLL or a program).
#ifndef VANTOREL_PLATFORM_STATICINITIALIZERS_H
#define VANTOREL_PLATFORM_STATICINITIALIZERS_H

namespace vantorel_platform {

// Calls, in order, every initializer the compiler listed for this module;
// once, before anything else of the module runs.
void RunStaticInitializers();

}  // namespace vantorel_platform

#endif

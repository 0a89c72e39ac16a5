// SPDX-License-Identifier: Apache-2.0
// The program entry point of a console program: the C run-time's view of the
// command line, the module's initializers, then main; its result is the
// exit status, through exit(), which flushes the streams.
#include <corecrt_startup.h>
#include <stdlib.h>

#include "StaticInitializers.h"

// The program's main. C++ does not let a program name main itself, so it
// is reached under its link name.
extern "C" int ProgramMain(int argc, char** argv) __asm__("main");

extern "C" int mainCRTStartup() {
    // A console program: the run-time reports to standard error, never in a
    // message box.
    _set_app_type(_crt_console_app);
    _configure_narrow_argv(_crt_argv_unexpanded_arguments);
    vantorel_platform::RunStaticInitializers();
    exit(ProgramMain(__argc, __argv));
}

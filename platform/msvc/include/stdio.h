// SPDX-License-Identifier: Apache-2.0
// Wine's <stdio.h> with the three C99 functions that it lacks and that the
// Windows run-time's own header defines inline: vfscanf, vscanf, vsscanf.
// libstdc++'s <cstdio> names them, so without them no C++ source of this
// build could include it. First on the search path of the MSVC-ABI cross
// build, before Wine's headers.
#include_next <stdio.h>

#ifndef VANTOREL_PLATFORM_STDIO_H
#define VANTOREL_PLATFORM_STDIO_H

static inline int __cdecl vfscanf(FILE* file, const char* format, va_list args) {
    return __stdio_common_vfscanf(_CRT_INTERNAL_LOCAL_SCANF_OPTIONS, file, format, NULL, args);
}

static inline int __cdecl vscanf(const char* format, va_list args) {
    return vfscanf(stdin, format, args);
}

static inline int __cdecl vsscanf(const char* buffer, const char* format, va_list args) {
    return __stdio_common_vsscanf(_CRT_INTERNAL_LOCAL_SCANF_OPTIONS, buffer, (size_t)-1, format,
                                  NULL, args);
}

#endif

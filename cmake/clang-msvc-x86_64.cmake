# SPDX-License-Identifier: Apache-2.0
# Cross build for 64-bit Windows with the MSVC C++ ABI: the DLL that a Visual
# C++ host links. Clang and lld-link (Debian clang, lld) target the MSVC ABI;
# the C run-time is Wine's (headers and the ucrtbase and kernel32 import
# libraries: libwine-dev); <cstdint>, <cstddef>, <cstring> and the like come
# from the MinGW-w64 libstdc++ headers (g++-mingw-w64-x86-64), which only
# wrap the C headers. No C++ standard library exists for this ABI here, so
# a project built with this file links nothing of one, and its tests are
# programs on the C run-time alone (VANTOREL_CRT_ONLY). The few pieces a
# Visual C++ link takes from Microsoft's static libraries come from
# platform/msvc, built into every project that uses this file. Programs run
# under Wine (wine64) through cmake/wine-run.sh.
#
# Nothing here is needed by a real Visual C++ build on Windows: the
# project's CMake files are the same for both.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

cmake_path(SET VANTOREL_PLATFORM_DIR NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../platform/msvc)
include(${CMAKE_CURRENT_LIST_DIR}/CrossTools.cmake)
set(vantorel_missing "")
vantorel_find_msvc_tools(vantorel_missing)
if(vantorel_missing)
    list(REMOVE_DUPLICATES vantorel_missing)
    message(FATAL_ERROR "The MSVC-ABI cross build needs the Debian packages ${vantorel_missing} "
                        "(or the VANTOREL_ cache variables of cmake/CrossTools.cmake set)")
endif()
set(CMAKE_CXX_COMPILER ${VANTOREL_CLANGXX})
set(CMAKE_RC_COMPILER ${VANTOREL_LLVM_RC})
set(CMAKE_AR ${VANTOREL_LLVM_AR})
set(CMAKE_CXX_COMPILER_TARGET x86_64-pc-windows-msvc)

set(VANTOREL_WINE_INCLUDE ${VANTOREL_WINE_MSVCRT_INCLUDE} ${VANTOREL_WINE_WINDOWS_INCLUDE})
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-resource-dir
    OUTPUT_VARIABLE VANTOREL_CLANG_RESOURCE_DIR OUTPUT_STRIP_TRAILING_WHITESPACE)

# Only these headers, in this order: the C++ wrappers, clang's own, the
# platform layer's completion of Wine's <stdio.h>, then the C run-time's.
# The libstdc++ configuration header warns that __STRICT_ANSI__ is unset,
# which is true and harmless here.
set(CMAKE_CXX_FLAGS_INIT "-nostdinc -Wno-#warnings")
foreach(dir ${VANTOREL_MINGW_CXX_INCLUDE} ${VANTOREL_MINGW_CXX_INCLUDE}/x86_64-w64-mingw32
            ${VANTOREL_CLANG_RESOURCE_DIR}/include ${VANTOREL_PLATFORM_DIR}/include
            ${VANTOREL_WINE_INCLUDE})
    string(APPEND CMAKE_CXX_FLAGS_INIT " -isystem ${dir}")
endforeach()

# The shared C run-time, as /MD builds use it: ucrtbase.dll, whose heap a
# host and the DLL share. The default libraries that clang and CMake name
# (msvcrt, oldnames, user32 and the rest) are Microsoft's: none of them.
set(CMAKE_MSVC_RUNTIME_LIBRARY MultiThreadedDLL)
set(CMAKE_CXX_STANDARD_LIBRARIES "${VANTOREL_WINE_UCRTBASE} ${VANTOREL_WINE_KERNEL32}"
    CACHE STRING "Libraries linked into every DLL and program")
# The compile flags above reach the link too, where -nostdinc means nothing.
foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT "-Xlinker /nodefaultlib -Wno-unused-command-line-argument")
endforeach()
# Wine's ucrtbase import library carries a main and a wmain of its own, which
# would leave lld-link to guess; programs start at the layer's entry point.
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -Xlinker /entry:mainCRTStartup")

# The entry points, operator new and delete, the type_info vtable and the
# stack probe: built into each project from platform/msvc, right after its
# project() call.
set(CMAKE_PROJECT_INCLUDE ${VANTOREL_PLATFORM_DIR}/MsvcRuntime.cmake)
# Compiler checks would link a program before that layer exists.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

# The project then builds only what needs no C++ standard library.
set(VANTOREL_CRT_ONLY ON)

include(${CMAKE_CURRENT_LIST_DIR}/WineEmulator.cmake)

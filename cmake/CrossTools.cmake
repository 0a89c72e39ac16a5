# SPDX-License-Identifier: Apache-2.0
# Where the tools of the two Windows cross builds lie: each a cache variable,
# found with find_program, find_path or find_library, where Debian puts it
# as the first guess, so a machine that keeps them elsewhere sets the
# variable (or its PATH) and nothing else. Included by the toolchain files
# and the tests; tools/test.sh runs it as a script to learn what is missing:
#
#     cmake -DFLAVOUR=mingw|msvc -P cmake/CrossTools.cmake
#
# prints the Debian packages that flavour lacks, one line, empty when none.
# Each macro appends to the list named MISSING the Debian package of what it
# could not find.

# Wine, which runs the programs of both builds.
macro(vantorel_find_wine missing)
    find_program(VANTOREL_WINE NAMES wine64 wine HINTS /usr/lib/wine
        DOC "Wine loader that runs the cross-built programs")
    if(NOT VANTOREL_WINE)
        list(APPEND ${missing} wine64)
    endif()
endmacro()

# GoogleTest's sources, which a cross build compiles for its target.
macro(vantorel_find_googletest_sources missing)
    find_path(VANTOREL_GOOGLETEST_SOURCE_DIR NAMES googletest/include/gtest/gtest.h
        HINTS /usr/src/googletest PATH_SUFFIXES src/googletest NO_CMAKE_FIND_ROOT_PATH
        DOC "GoogleTest sources, built for the target when cross compiling")
    if(NOT VANTOREL_GOOGLETEST_SOURCE_DIR)
        list(APPEND ${missing} googletest)
    endif()
endmacro()

# The MinGW-w64 cross compilers, posix thread model.
macro(vantorel_find_mingw_tools missing)
    find_program(VANTOREL_MINGW_CC NAMES x86_64-w64-mingw32-gcc-posix
        DOC "MinGW-w64 C compiler (GoogleTest's own project wants one)")
    find_program(VANTOREL_MINGW_CXX NAMES x86_64-w64-mingw32-g++-posix
        DOC "MinGW-w64 C++ compiler, posix thread model")
    find_program(VANTOREL_MINGW_RC NAMES x86_64-w64-mingw32-windres
        DOC "MinGW-w64 resource compiler")
    if(NOT VANTOREL_MINGW_CC OR NOT VANTOREL_MINGW_CXX OR NOT VANTOREL_MINGW_RC)
        list(APPEND ${missing} g++-mingw-w64-x86-64 mingw-w64)
    endif()
endmacro()

# clang and the LLVM tools for the MSVC ABI, Wine's C run-time headers and
# import libraries, and the MinGW-w64 libstdc++ headers that wrap them.
macro(vantorel_find_msvc_tools missing)
    find_program(VANTOREL_CLANGXX NAMES clang++-14 clang++ DOC "clang++ that targets the MSVC ABI")
    if(NOT VANTOREL_CLANGXX)
        list(APPEND ${missing} clang)
    endif()
    find_program(VANTOREL_LLD_LINK NAMES lld-link-14 lld-link DOC "lld-link")
    if(NOT VANTOREL_LLD_LINK)
        list(APPEND ${missing} lld)
    endif()
    find_program(VANTOREL_LLVM_RC NAMES llvm-rc-14 llvm-rc DOC "LLVM resource compiler")
    find_program(VANTOREL_LLVM_AR NAMES llvm-ar-14 llvm-ar DOC "LLVM archiver")
    find_program(VANTOREL_LLVM_OBJDUMP NAMES llvm-objdump-14 llvm-objdump DOC "LLVM objdump")
    find_program(VANTOREL_LLVM_UNDNAME NAMES llvm-undname-14 llvm-undname
        DOC "LLVM demangler of MSVC names")
    if(NOT VANTOREL_LLVM_RC OR NOT VANTOREL_LLVM_AR OR NOT VANTOREL_LLVM_OBJDUMP
       OR NOT VANTOREL_LLVM_UNDNAME)
        list(APPEND ${missing} llvm)
    endif()
    # Files that only these headers and libraries have, so that the host's
    # own <stdio.h> or libraries are never taken for them.
    find_path(VANTOREL_WINE_MSVCRT_INCLUDE NAMES corecrt.h HINTS /usr/include/wine/wine/msvcrt
        PATH_SUFFIXES wine/wine/msvcrt wine/msvcrt DOC "Wine's C run-time headers")
    find_path(VANTOREL_WINE_WINDOWS_INCLUDE NAMES windef.h HINTS /usr/include/wine/wine/windows
        PATH_SUFFIXES wine/wine/windows wine/windows DOC "Wine's Windows headers")
    find_library(VANTOREL_WINE_UCRTBASE NAMES libucrtbase.a
        HINTS /usr/lib/x86_64-linux-gnu/wine/x86_64-windows
        PATH_SUFFIXES x86_64-linux-gnu/wine/x86_64-windows wine/x86_64-windows
        DOC "Wine's import library of ucrtbase.dll")
    find_library(VANTOREL_WINE_KERNEL32 NAMES libkernel32.a
        HINTS /usr/lib/x86_64-linux-gnu/wine/x86_64-windows
        PATH_SUFFIXES x86_64-linux-gnu/wine/x86_64-windows wine/x86_64-windows
        DOC "Wine's import library of kernel32.dll")
    if(NOT VANTOREL_WINE_MSVCRT_INCLUDE OR NOT VANTOREL_WINE_WINDOWS_INCLUDE
       OR NOT VANTOREL_WINE_UCRTBASE OR NOT VANTOREL_WINE_KERNEL32)
        list(APPEND ${missing} libwine-dev)
    endif()
    # The newest GCC's first, of either thread model: these headers do not differ.
    file(GLOB vantorel_mingw_cxx_guesses LIST_DIRECTORIES true
        /usr/lib/gcc/x86_64-w64-mingw32/*/include/c++)
    list(SORT vantorel_mingw_cxx_guesses COMPARE NATURAL ORDER DESCENDING)
    find_path(VANTOREL_MINGW_CXX_INCLUDE NAMES x86_64-w64-mingw32/bits/c++config.h
        HINTS ${vantorel_mingw_cxx_guesses} NO_DEFAULT_PATH
        DOC "MinGW-w64 libstdc++ headers, for <cstdint>, <cstring> and the like")
    if(NOT VANTOREL_MINGW_CXX_INCLUDE)
        list(APPEND ${missing} g++-mingw-w64-x86-64)
    endif()
endmacro()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    set(missing "")
    if(FLAVOUR STREQUAL "mingw")
        vantorel_find_mingw_tools(missing)
        vantorel_find_googletest_sources(missing)
    elseif(FLAVOUR STREQUAL "msvc")
        vantorel_find_msvc_tools(missing)
    else()
        message(FATAL_ERROR "FLAVOUR is mingw or msvc")
    endif()
    vantorel_find_wine(missing)
    list(REMOVE_DUPLICATES missing)
    list(JOIN missing " " missing)
    # Standard output, as the script's one result.
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${missing}")
endif()

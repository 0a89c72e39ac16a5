# SPDX-License-Identifier: Apache-2.0
# Cross build for 64-bit Windows with Debian's MinGW-w64 (packages
# g++-mingw-w64-x86-64 and mingw-w64); the programs it makes run here under
# Wine (package wine64) through cmake/wine-run.sh.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The posix thread model gives the whole of <thread> and <mutex>. C is only
# wanted by GoogleTest's own project.
include(${CMAKE_CURRENT_LIST_DIR}/CrossTools.cmake)
set(vantorel_missing "")
vantorel_find_mingw_tools(vantorel_missing)
if(vantorel_missing)
    message(FATAL_ERROR "The MinGW-w64 cross build needs the Debian packages ${vantorel_missing} "
                        "(or VANTOREL_MINGW_CC, VANTOREL_MINGW_CXX, VANTOREL_MINGW_RC set)")
endif()
set(CMAKE_C_COMPILER ${VANTOREL_MINGW_CC})
set(CMAKE_CXX_COMPILER ${VANTOREL_MINGW_CXX})
set(CMAKE_RC_COMPILER ${VANTOREL_MINGW_RC})

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc, libstdc++ and winpthread go into every DLL and program, so they
# need nothing beyond what Windows ships.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -static)

include(${CMAKE_CURRENT_LIST_DIR}/WineEmulator.cmake)

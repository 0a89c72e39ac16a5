# SPDX-License-Identifier: Apache-2.0
# The emulator of the Windows cross builds, included by their toolchain
# files: CTest, test discovery and custom commands run each program under
# Wine (package wine64) through wine-run.sh, in the build's own prefix.
include(${CMAKE_CURRENT_LIST_DIR}/CrossTools.cmake)
set(vantorel_missing_wine "")
vantorel_find_wine(vantorel_missing_wine)
# An emulator given already is kept: the package tests hand theirs to the
# host projects they build, whose programs then run in the same prefix, so
# one prefix is made for the suite.
if(NOT vantorel_missing_wine AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${VANTOREL_WINE} ${CMAKE_BINARY_DIR}/wineprefix)
endif()

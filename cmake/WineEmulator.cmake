# SPDX-License-Identifier: Apache-2.0
# The emulator of the Windows cross builds, included by their toolchain
# files: CTest, test discovery and custom commands run each program under
# Wine (package wine64) through wine-run.sh, in the build's own prefix.
find_program(VANTOREL_WINE NAMES wine64 wine HINTS /usr/lib/wine
    DOC "Wine loader that runs the cross-built programs")
if(VANTOREL_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${VANTOREL_WINE} ${CMAKE_BINARY_DIR}/wineprefix)
endif()

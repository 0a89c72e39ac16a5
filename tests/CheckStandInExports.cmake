# SPDX-License-Identifier: Apache-2.0
# Fails unless the stand-in OrvUtil exports its three host calls and nothing
# else, as a host's linker sees it: the dynamic symbols (nm -D) of the .so,
# or the export table (objdump -p) of the DLL.
#
#   cmake -DTOOL=<nm or objdump> -DLIBRARY=<OrvUtil library> -P CheckStandInExports.cmake

set(expected OrvAlloc OrvFree orvOSSplitPath)

if(LIBRARY MATCHES "\\.dll$")
    execute_process(COMMAND ${TOOL} -p ${LIBRARY}
        OUTPUT_VARIABLE listing ERROR_VARIABLE error RESULT_VARIABLE status)
    # The exported names follow the name pointer table's heading, one a
    # line as "\t[   n] name".
    set(pattern "\t\\[ *[0-9]+\\] ([^\n]+)")
    set(section "\\[Ordinal/Name Pointer\\] Table\n(${pattern}\n)*")
else()
    execute_process(COMMAND ${TOOL} -D --defined-only ${LIBRARY}
        OUTPUT_VARIABLE listing ERROR_VARIABLE error RESULT_VARIABLE status)
    # "address type name", one a line.
    set(pattern "[0-9a-f]+ [A-Za-z] ([^\n]+)")
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TOOL} ${LIBRARY}: ${error}")
endif()
if(section)
    string(REGEX MATCH "${section}" listing "${listing}")
endif()

string(REGEX MATCHALL "${pattern}" lines "${listing}")
set(exported "")
foreach(line IN LISTS lines)
    string(REGEX REPLACE "${pattern}" "\\1" name "${line}")
    list(APPEND exported "${name}")
endforeach()
list(SORT exported)
list(JOIN expected " " expected_text)
if(NOT exported STREQUAL "${expected}")
    list(JOIN exported " " text)
    message(FATAL_ERROR "the stand-in OrvUtil exports: ${text}; it must export only ${expected_text}")
endif()
message(STATUS "the stand-in OrvUtil exports ${expected_text} alone")

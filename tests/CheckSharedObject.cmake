# SPDX-License-Identifier: Apache-2.0
# Reads the dynamic symbol table of libVantorel.so as a host's loader sees it
# (nm -D) and fails unless the library defines every name of
# InterfaceExports.cmake: the classes are exported whole, as from the DLL.
#
#   cmake -DNM=<nm> -DLIBRARY=<libVantorel.so> -P CheckSharedObject.cmake

include(${CMAKE_CURRENT_LIST_DIR}/InterfaceExports.cmake)
vantorel_interface_exports(exports m l)

execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
    OUTPUT_VARIABLE table ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} -D ${LIBRARY}: ${error}")
endif()

# Each defined symbol is a line "address type name".
set(missing "")
foreach(name IN LISTS exports)
    string(FIND "${table}" " ${name}\n" at)
    if(at EQUAL -1)
        list(APPEND missing ${name})
    endif()
endforeach()
if(missing)
    list(JOIN missing "\n  " text)
    message(FATAL_ERROR "libVantorel.so does not export:\n  ${text}")
endif()
message(STATUS "libVantorel.so exports its classes whole")

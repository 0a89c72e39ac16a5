# SPDX-License-Identifier: Apache-2.0
# Reads the PE tables of the Windows build as a host's linker and loader see
# them (objdump -p) and fails unless:
# - Vantorel.dll exports its classes whole, every name of
#   InterfaceExports.cmake;
# - it imports OrvAlloc, OrvFree and orvOSSplitPath from OrvUtil.dll and
#   defines none of them;
# - no binary given needs a MinGW runtime DLL (libgcc, libstdc++,
#   winpthread): those are linked in statically.
#
#   cmake -DOBJDUMP=<objdump> -DLIBRARY=<Vantorel.dll> -P CheckWindowsDll.cmake <binary>...

include(${CMAKE_CURRENT_LIST_DIR}/InterfaceExports.cmake)
vantorel_interface_exports(exports y x)
set(host_calls OrvAlloc OrvFree orvOSSplitPath)

set(failures "")

include(${CMAKE_CURRENT_LIST_DIR}/PeTables.cmake)
pe_tables(${LIBRARY} tables)

# Exported names are listed one a line as "\t[   n] name".
foreach(name IN LISTS exports)
    string(FIND "${tables}" "] ${name}\n" at)
    if(at EQUAL -1)
        list(APPEND failures "Vantorel.dll does not export ${name}")
    endif()
endforeach()
foreach(name IN LISTS host_calls)
    string(FIND "${tables}" "] ${name}\n" at)
    if(NOT at EQUAL -1)
        list(APPEND failures "Vantorel.dll defines ${name}, which belongs to OrvUtil")
    endif()
endforeach()

# Each imported DLL is a "DLL Name:" line, a heading, then one name a line
# up to a blank line.
string(REGEX MATCH "DLL Name: OrvUtil\\.dll\n[^\n]*\n([^\n]+\n)*" orvutil_imports "${tables}")
if(orvutil_imports STREQUAL "")
    list(APPEND failures "Vantorel.dll imports nothing from OrvUtil.dll")
endif()
foreach(name IN LISTS host_calls)
    string(FIND "${orvutil_imports}" " ${name}\n" at)
    if(at EQUAL -1)
        list(APPEND failures "Vantorel.dll does not import ${name} from OrvUtil.dll")
    endif()
endforeach()

# The binaries to check follow the script's name on the command line.
math(EXPR last "${CMAKE_ARGC} - 1")
set(arguments "")
foreach(i RANGE ${last})
    list(APPEND arguments "${CMAKE_ARGV${i}}")
endforeach()
list(FIND arguments -P script_at)
math(EXPR first_binary "${script_at} + 2")
list(SUBLIST arguments ${first_binary} -1 binaries)
foreach(binary IN LISTS binaries)
    pe_tables(${binary} binary_tables)
    string(REGEX MATCHALL "DLL Name: [^\n]+" needed "${binary_tables}")
    list(TRANSFORM needed REPLACE "^DLL Name: " "")
    foreach(dll IN LISTS needed)
        if(dll MATCHES "^lib(gcc|stdc\\+\\+|winpthread)")
            list(APPEND failures "${binary} needs ${dll}, which belongs linked in statically")
        endif()
    endforeach()
endforeach()

if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "Windows DLL tables:\n  ${text}")
endif()
message(STATUS "Vantorel.dll exports its classes and imports its host calls from OrvUtil.dll")

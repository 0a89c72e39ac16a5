# SPDX-License-Identifier: Apache-2.0
# Reads an MSVC-ABI DLL of the project as a Visual C++ host's linker and
# loader see it (llvm-objdump -p) and fails unless:
# - its exports, demangled by llvm-undname, are exactly the checked-in list
#   (for Vantorel.dll: every public and protected member, vftable, vbtable
#   and vbase destructor of the three classes, and the free functions). A
#   member that disappears, changes signature or access, or appears fails;
#   so does a name that is not MSVC-decorated;
# - it imports exactly its host calls from OrvUtil.dll (HOST_CALLS, comma
#   separated; OrvAlloc, OrvFree and orvOSSplitPath unless given), and
#   nothing else but the project's DLLs named in USES (comma separated,
#   e.g. Vantorel.dll), the C run-time (ucrtbase here; the api-ms-win-crt
#   sets and vcruntime140, or their debug forms, from Visual C++) and
#   kernel32.
#
#   cmake -DOBJDUMP=<llvm-objdump> -DUNDNAME=<llvm-undname> -DLIBRARY=<the DLL>
#         -DEXPECTED=<list> [-DHOST_CALLS=<a,b>] [-DUSES=<x.dll,y.dll>] [-DUPDATE=ON]
#         -P CheckMsvcExports.cmake
#
# UPDATE=ON writes the list from the DLL instead, after a deliberate change to
# the interface; commit it with that change.
cmake_minimum_required(VERSION 3.20)

get_filename_component(dll_name ${LIBRARY} NAME)
if(NOT DEFINED HOST_CALLS)
    set(HOST_CALLS OrvAlloc,orvOSSplitPath,OrvFree)
endif()
string(REPLACE "," ";" expected_host_calls "${HOST_CALLS}")
list(SORT expected_host_calls)
string(REPLACE "," ";" uses "${USES}")
list(TRANSFORM uses TOLOWER)

include(${CMAKE_CURRENT_LIST_DIR}/PeTables.cmake)
pe_tables(${LIBRARY} tables)

set(failures "")

# The export table lists one export a line as "  ordinal  rva  name".
string(REGEX MATCH "Export Table:\n.*" exports "${tables}")
string(REGEX MATCHALL "\n +[0-9]+ +0x[0-9a-f]+ +[^\n]+" lines "${exports}")
set(decorated "")
foreach(line IN LISTS lines)
    string(REGEX REPLACE "^\n +[0-9]+ +0x[0-9a-f]+ +" "" name "${line}")
    if(name MATCHES "^\\?")
        list(APPEND decorated "${name}")
    else()
        list(APPEND failures "export without an MSVC decorated name: ${name}")
    endif()
endforeach()
if(decorated STREQUAL "")
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "${LIBRARY} exports no MSVC decorated name\n  ${text}")
endif()

# llvm-undname answers each name with the name, its meaning and a blank line.
execute_process(COMMAND ${UNDNAME} ${decorated}
    OUTPUT_VARIABLE answers ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${UNDNAME}: ${error}")
endif()
string(REPLACE ";" "\\;" answers "${answers}")
string(REPLACE "\n\n" ";" answers "${answers}")
set(demangled "")
foreach(answer IN LISTS answers)
    string(REGEX REPLACE "^[^\n]*\n" "" meaning "${answer}")
    string(STRIP "${meaning}" meaning)
    if(NOT meaning STREQUAL "")
        list(APPEND demangled "${meaning}")
    endif()
endforeach()
list(SORT demangled)

if(UPDATE)
    list(JOIN demangled "\n" text)
    file(WRITE ${EXPECTED}
        "# ${dll_name}'s exports in the MSVC ABI, demangled; written by\n"
        "# tests/CheckMsvcExports.cmake with UPDATE=ON, compared by it otherwise.\n"
        "${text}\n")
    message(STATUS "Wrote ${EXPECTED}")
    return()
endif()

file(STRINGS ${EXPECTED} expected REGEX "^[^#]")
foreach(member IN LISTS expected)
    if(NOT member IN_LIST demangled)
        list(APPEND failures "no longer exported: ${member}")
    endif()
endforeach()
foreach(member IN LISTS demangled)
    if(NOT member IN_LIST expected)
        list(APPEND failures "exported but not in the list: ${member}")
    endif()
endforeach()

# Each imported DLL is a "DLL Name:" line, a heading, then one name a line
# up to a blank line.
string(REGEX MATCHALL "DLL Name: [^\n]+\n[^\n]*\n([^\n]+\n)*" imports "${tables}")
set(host_calls "")
foreach(block IN LISTS imports)
    string(REGEX MATCH "^DLL Name: ([^\n]+)" _ "${block}")
    set(dll ${CMAKE_MATCH_1})
    string(TOLOWER "${dll}" dll)
    if(dll STREQUAL "orvutil.dll")
        string(REGEX MATCHALL "[^ \n]+\n" host_calls "${block}")
        list(TRANSFORM host_calls STRIP)
        list(REMOVE_AT host_calls 0 1)  # "OrvUtil.dll" and the heading's "Name"
        list(SORT host_calls)
    elseif(NOT dll IN_LIST uses AND NOT dll MATCHES "^(ucrtbased?|api-ms-win-crt-[a-z0-9-]+|vcruntime140(_1)?d?|kernel32)\\.dll$")
        list(APPEND failures
            "imports from ${dll}, which is neither the C run-time, kernel32 nor a DLL of USES")
    endif()
endforeach()
if(NOT host_calls STREQUAL expected_host_calls)
    list(APPEND failures
        "imports [${host_calls}] from OrvUtil.dll, not its host calls [${expected_host_calls}]")
endif()

if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "${dll_name} (MSVC ABI):\n  ${text}\n"
        "After a deliberate change to the interface, rewrite the list with UPDATE=ON.")
endif()
list(LENGTH demangled count)
message(STATUS "${dll_name} exports the ${count} members of the list and imports its host "
               "calls from OrvUtil.dll")

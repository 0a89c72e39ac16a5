# SPDX-License-Identifier: Apache-2.0
# Runs vantorel once, as a person would, and holds its exit status,
# standard output and standard error against what is expected:
#
#   cmake -DTOOL=program [-DEMULATOR=a|b|...] [-DSTDIN=file [-DCOPIES=n]] -DSTATUS=n
#         [-DSTDOUT=file | -DSTDOUT_PREFIXES=file | -DSTDOUT_MATCH=regex]
#         [-DSTDERR_MATCH=regex] -P RunTool.cmake -- ARG...
#
# COPIES pipes that many copies of STDIN in, one after the other, so that
# the tool reads a pipe rather than a file. STDOUT is the exact output; STDOUT_PREFIXES holds one line per output line
# that the line must start with (so the library's wording may change);
# without any of the three, nothing may be printed. Without STDERR_MATCH,
# standard error must stay empty.
set(args)
set(after_dashes FALSE)
foreach(i RANGE ${CMAKE_ARGC})
    if(after_dashes AND i LESS CMAKE_ARGC)
        list(APPEND args "${CMAKE_ARGV${i}}")
    elseif(CMAKE_ARGV${i} STREQUAL "--")
        set(after_dashes TRUE)
    endif()
endforeach()
string(REPLACE "|" ";" emulator "${EMULATOR}")
set(input)
set(feed)
if(DEFINED COPIES)
    set(copies)
    foreach(i RANGE 1 ${COPIES})
        list(APPEND copies ${STDIN})
    endforeach()
    set(feed COMMAND ${CMAKE_COMMAND} -E cat ${copies})
elseif(DEFINED STDIN)
    set(input INPUT_FILE ${STDIN})
endif()
execute_process(${feed} COMMAND ${emulator} ${TOOL} ${args} ${input}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)

set(failures)
if(NOT status STREQUAL STATUS)
    list(APPEND failures "exit status ${status}, expected ${STATUS}")
endif()
if(DEFINED STDOUT)
    file(READ ${STDOUT} expected)
    if(NOT out STREQUAL expected)
        list(APPEND failures "standard output differs from ${STDOUT}")
    endif()
elseif(DEFINED STDOUT_PREFIXES)
    file(STRINGS ${STDOUT_PREFIXES} prefixes)
    string(REGEX REPLACE "\n$" "" out_lines "${out}")
    string(REPLACE ";" "\\;" out_lines "${out_lines}")
    string(REPLACE "\n" ";" out_lines "${out_lines}")
    list(LENGTH prefixes expected_count)
    list(LENGTH out_lines count)
    if(NOT count EQUAL expected_count)
        list(APPEND failures "${count} lines of output, expected ${expected_count}")
    else()
        foreach(line prefix IN ZIP_LISTS out_lines prefixes)
            string(FIND "${line}" "${prefix}" at)
            if(NOT at EQUAL 0)
                list(APPEND failures "line '${line}' does not start with '${prefix}'")
            endif()
        endforeach()
    endif()
elseif(DEFINED STDOUT_MATCH)
    if(NOT out MATCHES "${STDOUT_MATCH}")
        list(APPEND failures "standard output does not match ${STDOUT_MATCH}")
    endif()
elseif(NOT out STREQUAL "")
    list(APPEND failures "unexpected standard output")
endif()
if(DEFINED STDERR_MATCH)
    if(NOT err MATCHES "${STDERR_MATCH}")
        list(APPEND failures "standard error does not match ${STDERR_MATCH}")
    endif()
elseif(NOT err STREQUAL "")
    list(APPEND failures "unexpected standard error")
endif()

if(failures)
    string(REPLACE ";" "\n  " failures "${failures}")
    string(JOIN " " shown_args ${args})
    message(FATAL_ERROR "vantorel ${shown_args}:\n  ${failures}\n"
        "--- standard output:\n${out}--- standard error:\n${err}")
endif()

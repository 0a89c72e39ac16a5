# SPDX-License-Identifier: Apache-2.0
# One CMX 3600 list through vantorel convert to .otio and back, held
# against what vantorel write gives of it directly:
#
#   cmake -DTOOL=program [-DEMULATOR=a|b|...] -DLIST=file -DRATE=fps -DWORK=folder
#         [-DLENIENT=ON] [-DREFUSED=regex] -P RoundTrip.cmake
#
# With LENIENT, each step reads leniently and exits 1 (the list has errors)
# and the events that read go across. With REFUSED, the step to .otio must
# exit 1 with a diagnostic that matches it.
string(REPLACE "|" ";" emulator "${EMULATOR}")
get_filename_component(name ${LIST} NAME_WLE)
file(MAKE_DIRECTORY ${WORK})
set(otio ${WORK}/${name}.otio)
set(back ${WORK}/${name}.back.edl)
file(REMOVE ${otio} ${back})
set(mode)
set(status 0)
if(LENIENT)
    set(mode --lenient)
    set(status 1)
endif()

function(run expected_status)
    execute_process(COMMAND ${emulator} ${TOOL} ${ARGN}
        RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT got STREQUAL expected_status)
        string(JOIN " " shown ${ARGN})
        message(FATAL_ERROR "vantorel ${shown}: exit status ${got}, expected ${expected_status}\n"
            "--- standard error:\n${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()

run(${status} write --fps ${RATE} ${mode} ${LIST})
set(written "${out}")
if(DEFINED REFUSED)
    run(1 convert --fps ${RATE} ${mode} ${LIST} ${otio})
    if(NOT err MATCHES "${REFUSED}")
        message(FATAL_ERROR "the refusal does not match ${REFUSED}:\n${err}")
    endif()
    if(EXISTS ${otio})
        message(FATAL_ERROR "a refused convert wrote ${otio}")
    endif()
    return()
endif()
run(${status} convert --fps ${RATE} ${mode} ${LIST} ${otio})
run(0 convert ${otio} ${back})
file(READ ${back} again)
if(NOT again STREQUAL written)
    message(FATAL_ERROR "${LIST} to .otio and back is not what write gives: compare ${back}")
endif()

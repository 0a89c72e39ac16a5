# SPDX-License-Identifier: Apache-2.0
# What convert leaves under OUT, on any system the tool runs on: an old
# file replaced whole, a refused list leaving it as it was, and OUT that is
# IN by another spelling refused before a byte is written, lenient or not;
# never a temporary file left beside it.
#
#   cmake -DTOOL=program [-DEMULATOR=a|b|...] -DSOURCE=folder -DWORK=folder -P Outputs.cmake
#
# SOURCE holds the fixtures (cuts.edl, cuts.written, bad.edl, audio-overlap.edl).
string(REPLACE "|" ";" emulator "${EMULATOR}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failures)

# Runs the tool in WORK, where the files go by short names.
function(run expected_status stderr_match)
    execute_process(COMMAND ${emulator} ${TOOL} ${ARGN} WORKING_DIRECTORY ${WORK}
        RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(JOIN " " shown ${ARGN})
    if(NOT got STREQUAL expected_status)
        list(APPEND failures "vantorel ${shown}: exit status ${got}, expected ${expected_status}: ${err}")
    elseif(NOT err MATCHES "${stderr_match}")
        list(APPEND failures "vantorel ${shown}: standard error does not match ${stderr_match}: ${err}")
    endif()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

function(expect_file name expected)
    file(READ ${WORK}/${name} content)
    if(NOT content STREQUAL expected)
        list(APPEND failures "${name} holds '${content}', expected '${expected}'")
    endif()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

file(READ ${SOURCE}/cuts.edl cuts)
file(READ ${SOURCE}/cuts.written written)
file(READ ${SOURCE}/bad.edl bad)
file(COPY ${SOURCE}/cuts.edl ${SOURCE}/bad.edl ${SOURCE}/audio-overlap.edl DESTINATION ${WORK})

# A longer old file leaves nothing of itself after the new text.
string(REPEAT "OLD LINE\n" 200 old)
file(WRITE ${WORK}/out.edl "${old}")
run(0 "^$" convert cuts.edl out.edl)
expect_file(out.edl "${written}")

# A list the .otio writer refuses leaves OUT as it was.
file(WRITE ${WORK}/out.otio "${old}")
run(1 "cannot be written as .otio" convert audio-overlap.edl out.otio)
expect_file(out.otio "${old}")

# OUT is IN: refused before the list is read, so a lenient run cannot write
# back the events it left out.
set(same "^vantorel: cannot write [^\n]*: it is the input, [^\n]*\n$")
run(2 "${same}" convert cuts.edl ./cuts.edl)
get_filename_component(work_name ${WORK} NAME)
run(2 "${same}" convert cuts.edl ../${work_name}/cuts.edl)
run(2 "${same}" convert --lenient bad.edl ./bad.edl)
expect_file(cuts.edl "${cuts}")
expect_file(bad.edl "${bad}")

file(GLOB left RELATIVE ${WORK} ${WORK}/* ${WORK}/.*)
list(SORT left)
set(expected_left audio-overlap.edl bad.edl cuts.edl out.edl out.otio)
if(NOT left STREQUAL expected_left)
    list(APPEND failures "the folder holds ${left}, expected ${expected_left}")
endif()

if(failures)
    string(REPLACE ";" "\n  " failures "${failures}")
    message(FATAL_ERROR "convert's outputs:\n  ${failures}")
endif()

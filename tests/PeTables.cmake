# SPDX-License-Identifier: Apache-2.0
# pe_tables(FILE RESULT): the headers and tables of a PE file (a DLL or a
# program) as OBJDUMP -p prints them: exports, imports and the rest.
function(pe_tables file result)
    execute_process(COMMAND ${OBJDUMP} -p ${file}
        OUTPUT_VARIABLE tables ERROR_VARIABLE error RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${OBJDUMP} -p ${file}: ${error}")
    endif()
    set(${result} "${tables}" PARENT_SCOPE)
endfunction()

# SPDX-License-Identifier: Apache-2.0
# Warnings are errors-in-waiting: every target of the project builds clean.
function(vantorel_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /permissive-)
    else()
        target_compile_options(${target} PRIVATE
            -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow)
    endif()
endfunction()

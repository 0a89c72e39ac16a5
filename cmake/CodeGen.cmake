# SPDX-License-Identifier: Apache-2.0
# Code generation for the library, which the benchmarks' floors share so
# that neither side differs by it alone. An option stays only while removing
# it makes a real operation measurably slower (docs/benchmarks.md).
include(CheckIPOSupported)
check_ipo_supported(RESULT VANTOREL_IPO LANGUAGES CXX)

function(vantorel_codegen target)
    # Not for a static library, whose objects a host links with its own toolchain.
    get_target_property(type ${target} TYPE)
    if(VANTOREL_IPO AND type STREQUAL "SHARED_LIBRARY")
        # A copy's calls to the setters in other files inline: clip copies 20% faster.
        set_property(TARGET ${target} PROPERTY INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
    endif()
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        # Exported members calling one another bind and inline: clip copies 16% faster.
        target_compile_options(${target} PRIVATE -fno-semantic-interposition)
    endif()
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
       AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
        # memcpy, not a slow-starting rep movsq: a CTCRange copy 6.9 ns, not 18.5.
        target_compile_options(${target} PRIVATE -mstringop-strategy=libcall)
    endif()
endfunction()

# Code generation for the library, which the benchmarks' floors share so
# that neither side differs by it alone. An option stays only while removing
# it makes a real operation measurably slower (docs/benchmarks.md).
function(vantorel_codegen target)
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        # Calls within a file bind and inline, not via the PLT: clip copies 15% faster.
        target_compile_options(${target} PRIVATE -fno-semantic-interposition)
    endif()
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
       AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
        # memcpy, not a slow-starting rep movsq: a CTCRange copy 6.9 ns, not 18.5.
        target_compile_options(${target} PRIVATE -mstringop-strategy=libcall)
    endif()
endfunction()

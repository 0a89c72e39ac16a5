# Code generation for the library, which the benchmarks' floors share so
# that neither side differs by it alone. Each option stays only while
# removing it makes a clip copy, a master-clip copy or the million-clip run
# measurably slower (docs/benchmarks.md).
include(CheckIPOSupported)
check_ipo_supported(RESULT VANTOREL_IPO LANGUAGES CXX)

function(vantorel_codegen target)
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        target_link_options(${target} PRIVATE "LINKER:-Bsymbolic-functions")
        target_compile_options(${target} PRIVATE -fno-semantic-interposition)
    endif()
    if(VANTOREL_IPO)
        set_property(TARGET ${target} PROPERTY INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
    endif()
    if(NOT CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
        return()
    endif()
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -mstringop-strategy=libcall)
    endif()
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(${target} PRIVATE -falign-functions=64)
    endif()
endfunction()

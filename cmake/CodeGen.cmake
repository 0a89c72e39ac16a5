# Code generation the library and the benchmarks' floors share, for GCC and
# Clang on x86-64:
# - GCC's generic tuning turns copies of a few hundred bytes (the 260-byte
#   effect name, a bounded name copy) into `rep movs`, whose start-up costs
#   tens of cycles on many x86 cores; the C library's memcpy and memset do
#   such copies in a few. Clang calls them already.
# - Functions start on a 64-byte line, so that a short loop near the start of
#   one (the clip-name fill and trim) does not straddle two fetch lines by
#   accident of where the linker put it; that alone moved such a call by
#   half again.
function(vantorel_codegen target)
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

# GCC's generic x86 tuning turns copies of a few hundred bytes (the 260-byte
# effect name, a bounded name copy) into `rep movs`, whose start-up costs
# tens of cycles on many x86 cores; the C library's memcpy and memset do such
# copies in a few. Clang calls them already.
function(vantorel_string_ops target)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
        target_compile_options(${target} PRIVATE -mstringop-strategy=libcall)
    endif()
endfunction()

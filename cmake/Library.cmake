# SPDX-License-Identifier: Apache-2.0
# What the core and the EDL companion are built alike with: shared or static
# as VANTOREL_STATIC says, hidden visibility but for the export macro, the
# project's version as SONAME, and the host calls from OrvUtil.
if(VANTOREL_STATIC)
    set(VANTOREL_LIBRARY_TYPE STATIC)
else()
    set(VANTOREL_LIBRARY_TYPE SHARED)
endif()

# vantorel_library(TARGET BUILDING_MACRO SOURCES...)
function(vantorel_library target building_macro)
    add_library(${target} ${VANTOREL_LIBRARY_TYPE} ${ARGN})
    add_library(Vantorel::${target} ALIAS ${target})
    target_compile_definitions(${target} PRIVATE ${building_macro})
    set_target_properties(${target} PROPERTIES
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR})
    vantorel_module_name(${target})
    # The host calls come from OrvUtil, never from here: a host that brings
    # its own OrvUtil must see every one. The shared library names its
    # OrvUtil; the static one leaves the choice to the program it goes into.
    if(NOT VANTOREL_STATIC)
        target_link_libraries(${target} PRIVATE Vantorel::OrvUtil)
    endif()
    # Not under sanitizers: clang links their runtime into the executable
    # only, so the library's calls into it are resolved when the program
    # loads it.
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT VANTOREL_SANITIZE)
        target_link_options(${target} PRIVATE "LINKER:--no-undefined")
    endif()
    # Installed side by side with the stand-in OrvUtil, as in a host's
    # folder; a host that loads its own OrvUtil first has that one used.
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
    endif()
    vantorel_warnings(${target})
    # Coverage of the libraries themselves is what steers the fuzzers.
    if(VANTOREL_BUILD_FUZZERS)
        target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
endfunction()

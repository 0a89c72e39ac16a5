# SPDX-License-Identifier: Apache-2.0
# The run-time pieces that a Visual C++ link takes from Microsoft's static
# libraries (the CRT start-up objects and vcruntime), for the MSVC-ABI cross
# build, which has none of them. cmake/clang-msvc-x86_64.cmake includes this
# file after every project() call, so each project built with that toolchain
# file (this one, a host project using the installed package) links the
# layer into every DLL and program it makes. It is a static library: a DLL
# takes the DLL entry point from it, a program the program entry point, and
# each only the operators it calls.
if(PROJECT_NAME STREQUAL "CMAKE_TRY_COMPILE" OR TARGET vantorel_msvc_runtime)
    return()
endif()

add_library(vantorel_msvc_runtime STATIC
    ${CMAKE_CURRENT_LIST_DIR}/DllEntry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgramEntry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StaticInitializers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HeapOperators.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StackProbe.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TypeInfoVtable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FloatUsed.cpp)
target_compile_features(vantorel_msvc_runtime PRIVATE cxx_std_17)
target_compile_options(vantorel_msvc_runtime PRIVATE
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow)
# Build tree only: an installed package names none of it, as its users
# bring the layer of their own toolchain.
link_libraries($<BUILD_INTERFACE:vantorel_msvc_runtime>)

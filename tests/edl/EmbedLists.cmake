# SPDX-License-Identifier: Apache-2.0
# Writes OUTPUT, a C++ source holding each file of EXAMPLES as bytes, in the
# table ExampleLists.h declares, or in the table TABLE with its count COUNT
# that HEADER declares.
#   cmake -DOUTPUT=<file.cpp> "-DEXAMPLES=<a.edl|b.edl>" -P EmbedLists.cmake
string(REPLACE "|" ";" EXAMPLES "${EXAMPLES}")
if(NOT TABLE)
    set(TABLE kExampleLists)
    set(COUNT kExampleListCount)
    set(HEADER ExampleLists.h)
endif()
set(arrays "")
set(entries "")
set(index 0)
foreach(list_file IN LISTS EXAMPLES)
    get_filename_component(name ${list_file} NAME)
    file(READ ${list_file} bytes HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
    string(APPEND arrays "const unsigned char kList${index}[] = {${bytes}0};\n")
    string(APPEND entries
        "    {\"${name}\", reinterpret_cast<const char*>(kList${index}), sizeof kList${index} - 1},\n")
    math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT} "// Made by EmbedLists.cmake; do not edit.\n"
    "#include \"${HEADER}\"\n\nnamespace {\n${arrays}}  // namespace\n\n"
    "const ExampleList ${TABLE}[] = {\n${entries}};\n"
    "const std::size_t ${COUNT} = ${index};\n")

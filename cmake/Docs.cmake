# SPDX-License-Identifier: Apache-2.0
# The API reference, from the public headers alone. Every public and
# protected member must carry its contract: an undocumented one fails the
# build of the reference (and its test).
find_package(Doxygen)
if(NOT DOXYGEN_FOUND)
    message(STATUS "Doxygen not found: no docs target")
    return()
endif()

set(DOXYGEN_PROJECT_NAME Vantorel)
set(DOXYGEN_PROJECT_NUMBER ${PROJECT_VERSION})
set(DOXYGEN_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/docs)
set(DOXYGEN_STRIP_FROM_PATH ${PROJECT_SOURCE_DIR}/include ${PROJECT_BINARY_DIR}/include)
set(DOXYGEN_EXTRACT_ALL NO)
set(DOXYGEN_EXTRACT_PRIVATE NO)
set(DOXYGEN_WARN_IF_UNDOCUMENTED YES)
set(DOXYGEN_WARN_IF_DOC_ERROR YES)
set(DOXYGEN_WARN_AS_ERROR FAIL_ON_WARNINGS)
set(DOXYGEN_QUIET YES)
set(DOXYGEN_GENERATE_LATEX NO)
set(DOXYGEN_GENERATE_HTML YES)
set(DOXYGEN_SORT_MEMBER_DOCS NO)
set(DOXYGEN_JAVADOC_AUTOBRIEF YES)
set(DOXYGEN_QT_AUTOBRIEF YES)
set(DOXYGEN_HAVE_DOT NO)
doxygen_add_docs(docs
    ${PROJECT_SOURCE_DIR}/include/Vantorel.h
    ${PROJECT_SOURCE_DIR}/include/VantorelEdl.h
    ${PROJECT_SOURCE_DIR}/include/VantorelEdl.hpp
    ${PROJECT_SOURCE_DIR}/include/VantorelOtio.h
    ${PROJECT_SOURCE_DIR}/include/VantorelOtio.hpp
    ${PROJECT_SOURCE_DIR}/include/VantorelInterchange.h
    ${PROJECT_SOURCE_DIR}/include/VantorelInterchange.hpp
    ${PROJECT_SOURCE_DIR}/include/VantorelExport.h
    ${PROJECT_SOURCE_DIR}/include/OrvUtil.h
    ${PROJECT_BINARY_DIR}/include/VantorelVersion.h
    COMMENT "Building the API reference in ${DOXYGEN_OUTPUT_DIRECTORY}/html")

# SPDX-License-Identifier: Apache-2.0
# What `cmake --install` puts under the prefix: the headers (OrvUtil.h, the
# contract a host's own OrvUtil implements, among them), Vantorel, the EDL
# companion VantorelEdl and the stand-in OrvUtil (import libraries on
# Windows), a CMake package giving Vantorel::Vantorel, Vantorel::VantorelEdl
# and Vantorel::OrvUtil, and vantorel.pc, vantorel-edl.pc and orvutil.pc.
# The package files are relocatable: they find the prefix from where they
# were installed.
include(CMakePackageConfigHelpers)

set(VANTOREL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Vantorel)

install(TARGETS Vantorel VantorelEdl OrvUtil
    EXPORT VantorelTargets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES include/Vantorel.h include/VantorelExport.h include/VantorelEdl.h
    include/VantorelEdl.hpp
    include/OrvUtil.h
    ${PROJECT_BINARY_DIR}/include/VantorelVersion.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

install(EXPORT VantorelTargets
    NAMESPACE Vantorel::
    DESTINATION ${VANTOREL_CMAKE_DIR})
configure_package_config_file(cmake/VantorelConfig.cmake.in
    ${PROJECT_BINARY_DIR}/VantorelConfig.cmake
    INSTALL_DESTINATION ${VANTOREL_CMAKE_DIR})
# A release that breaks binary compatibility takes a new major version (and
# so a new SONAME); any release of the same major serves a host.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/VantorelConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES
    ${PROJECT_BINARY_DIR}/VantorelConfig.cmake
    ${PROJECT_BINARY_DIR}/VantorelConfigVersion.cmake
    DESTINATION ${VANTOREL_CMAKE_DIR})

cmake_path(RELATIVE_PATH CMAKE_INSTALL_PREFIX
    BASE_DIRECTORY ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig
    OUTPUT_VARIABLE VANTOREL_PC_PREFIX)
# vantorel.pc for the library, orvutil.pc for the stand-in: a host with an
# OrvUtil of its own takes the first alone.
# A host of the static library compiles with VANTOREL_STATIC.
set(VANTOREL_PC_DEFINES "")
if(VANTOREL_STATIC)
    set(VANTOREL_PC_DEFINES " -DVANTOREL_STATIC")
endif()
configure_file(cmake/vantorel.pc.in ${PROJECT_BINARY_DIR}/vantorel.pc @ONLY)
configure_file(cmake/vantorel-edl.pc.in ${PROJECT_BINARY_DIR}/vantorel-edl.pc @ONLY)
configure_file(cmake/orvutil.pc.in ${PROJECT_BINARY_DIR}/orvutil.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vantorel.pc ${PROJECT_BINARY_DIR}/vantorel-edl.pc
    ${PROJECT_BINARY_DIR}/orvutil.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

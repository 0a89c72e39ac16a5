# What `cmake --install` puts under the prefix: the headers, Vantorel, the
# EDL companion VantorelEdl and the stand-in OrvUtil (import libraries on
# Windows), a CMake package giving Vantorel::Vantorel, Vantorel::VantorelEdl
# and Vantorel::OrvUtil, and vantorel.pc and vantorel-edl.pc. All are
# relocatable: they find the prefix from where they were installed.
include(CMakePackageConfigHelpers)

set(VANTOREL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Vantorel)

install(TARGETS Vantorel VantorelEdl OrvUtil
    EXPORT VantorelTargets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES include/Vantorel.h include/VantorelEdl.h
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
configure_file(cmake/vantorel.pc.in ${PROJECT_BINARY_DIR}/vantorel.pc @ONLY)
configure_file(cmake/vantorel-edl.pc.in ${PROJECT_BINARY_DIR}/vantorel-edl.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vantorel.pc ${PROJECT_BINARY_DIR}/vantorel-edl.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

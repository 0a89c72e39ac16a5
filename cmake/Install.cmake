# SPDX-License-Identifier: Apache-2.0
# What `cmake --install` puts under the prefix: the headers, Vantorel, the
# EDL companion VantorelEdl, the .otio companion VantorelOtio (where it is
# built) and the stand-in OrvUtil (import libraries on Windows), a CMake
# package giving Vantorel::Vantorel, Vantorel::VantorelEdl,
# Vantorel::VantorelOtio and Vantorel::OrvUtil, and vantorel.pc,
# vantorel-edl.pc, vantorel-otio.pc and orvutil.pc. Without the .otio
# companion its header, target and vantorel-otio.pc are left out too. The host contract OrvUtil.h goes into include/Vantorel/, not
# beside Vantorel.h: a host with an OrvUtil.h of its own never finds ours
# in its way. The package files are relocatable: they find the prefix from
# where they were installed.
include(CMakePackageConfigHelpers)

set(VANTOREL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Vantorel)

install(FILES include/Vantorel.h include/VantorelExport.h include/VantorelEdl.h
    include/VantorelEdl.hpp include/VantorelInterchange.h include/VantorelInterchange.hpp
    ${PROJECT_BINARY_DIR}/include/VantorelVersion.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
if(TARGET VantorelOtio)
    install(FILES include/VantorelOtio.h include/VantorelOtio.hpp
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
endif()
install(FILES include/OrvUtil.h DESTINATION ${VANTOREL_ORVUTIL_INCLUDEDIR})

# Built with a host's own OrvUtil, the libraries are installed as part of
# that host, which has its own way of naming its OrvUtil: no CMake package,
# which could name no OrvUtil for the libraries to load.
set(vantorel_install_destinations
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
if(VANTOREL_HOST_ORVUTIL)
    install(TARGETS ${vantorel_libraries} ${vantorel_install_destinations})
else()
    install(TARGETS ${vantorel_libraries} VantorelStandInOrvUtil
        EXPORT VantorelTargets
        ${vantorel_install_destinations}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
    install(EXPORT VantorelTargets
        NAMESPACE Vantorel::
        DESTINATION ${VANTOREL_CMAKE_DIR})
    configure_package_config_file(cmake/VantorelConfig.cmake.in
        ${PROJECT_BINARY_DIR}/VantorelConfig.cmake
        INSTALL_DESTINATION ${VANTOREL_CMAKE_DIR})
    # A release that breaks binary compatibility takes a new major version
    # (and so a new SONAME); any release of the same major serves a host.
    write_basic_package_version_file(${PROJECT_BINARY_DIR}/VantorelConfigVersion.cmake
        COMPATIBILITY SameMajorVersion)
    install(FILES
        ${PROJECT_BINARY_DIR}/VantorelConfig.cmake
        ${PROJECT_BINARY_DIR}/VantorelConfigVersion.cmake
        DESTINATION ${VANTOREL_CMAKE_DIR})
endif()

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
install(FILES ${PROJECT_BINARY_DIR}/vantorel.pc ${PROJECT_BINARY_DIR}/vantorel-edl.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(TARGET VantorelOtio)
    configure_file(cmake/vantorel-otio.pc.in ${PROJECT_BINARY_DIR}/vantorel-otio.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/vantorel-otio.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endif()
if(TARGET VantorelStandInOrvUtil)
    configure_file(cmake/orvutil.pc.in ${PROJECT_BINARY_DIR}/orvutil.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/orvutil.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endif()

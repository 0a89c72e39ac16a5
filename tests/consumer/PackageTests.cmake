# SPDX-License-Identifier: Apache-2.0
# The package as hosts see it: installed into a prefix inside the build
# tree, then used by the separate project in this folder (find_package) and,
# on Linux, by a one-file program built with pkg-config's flags; and the
# source tree as hosts take it into their own (consumer/embedded). A cross
# build hands its toolchain file and emulator on to the host project.
set(VANTOREL_PACKAGE_DIR ${CMAKE_CURRENT_BINARY_DIR}/package)
set(VANTOREL_PACKAGE_PREFIX ${VANTOREL_PACKAGE_DIR}/prefix)
set(VANTOREL_CONSUMER ${CMAKE_CURRENT_SOURCE_DIR}/consumer)

# What every host project is configured with: this build's tools.
set(vantorel_host_init "")
if(CMAKE_MAKE_PROGRAM)
    string(APPEND vantorel_host_init "set(CMAKE_MAKE_PROGRAM [==[${CMAKE_MAKE_PROGRAM}]==] CACHE FILEPATH \"\")\n")
endif()
if(CMAKE_CROSSCOMPILING)
    string(APPEND vantorel_host_init
        "set(CMAKE_TOOLCHAIN_FILE [==[${CMAKE_TOOLCHAIN_FILE}]==] CACHE FILEPATH \"\")\n"
        "set(CMAKE_CROSSCOMPILING_EMULATOR [==[${CMAKE_CROSSCOMPILING_EMULATOR}]==] CACHE STRING \"\")\n")
else()
    string(APPEND vantorel_host_init "set(CMAKE_CXX_COMPILER [==[${CMAKE_CXX_COMPILER}]==] CACHE FILEPATH \"\")\n")
endif()
# A sanitized library needs its runtime in the host program too.
set(vantorel_host_flags "")
if(VANTOREL_SANITIZE)
    set(vantorel_host_flags "-fsanitize=${VANTOREL_SANITIZE}")
    string(APPEND vantorel_host_init
        "set(CMAKE_CXX_FLAGS [==[${vantorel_host_flags}]==] CACHE STRING \"\")\n")
endif()
string(CONCAT vantorel_consumer_init "${vantorel_host_init}"
    "set(CMAKE_PREFIX_PATH [==[${VANTOREL_PACKAGE_PREFIX}]==] CACHE PATH \"\")\n")
if(CMAKE_CROSSCOMPILING)
    # A cross toolchain usually looks for packages under its own root
    # alone, so the package's folder is named outright.
    string(APPEND vantorel_consumer_init
        "set(Vantorel_DIR [==[${VANTOREL_PACKAGE_PREFIX}/${CMAKE_INSTALL_LIBDIR}/cmake/Vantorel]==] CACHE PATH \"\")\n")
endif()
file(CONFIGURE OUTPUT ${VANTOREL_PACKAGE_DIR}/consumer-init.cmake CONTENT "${vantorel_consumer_init}" @ONLY)

add_test(NAME Package.Install
    COMMAND ${CMAKE_COMMAND} -DSTEP=install -DCONFIG=$<CONFIG>
            -DBUILD_DIR=${PROJECT_BINARY_DIR} -DPREFIX=${VANTOREL_PACKAGE_PREFIX}
            -P ${VANTOREL_CONSUMER}/RunConsumer.cmake)
set_tests_properties(Package.Install PROPERTIES FIXTURES_SETUP VantorelInstalled)

# A Windows host's linker and loader look in fixed places: the DLLs in bin/,
# their import libraries (Vantorel.lib for Visual C++, libVantorel.dll.a for
# MinGW) in lib/.
if(WIN32)
    set(vantorel_windows_files ${CMAKE_INSTALL_LIBDIR}/cmake/Vantorel/VantorelConfig.cmake)
    foreach(library Vantorel VantorelEdl VantorelStandInOrvUtil)
        list(APPEND vantorel_windows_files
            ${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${library}>
            ${CMAKE_INSTALL_LIBDIR}/$<TARGET_LINKER_FILE_NAME:${library}>)
    endforeach()
    list(JOIN vantorel_windows_files "," vantorel_windows_files)
    add_test(NAME Package.WindowsLayout
        COMMAND ${CMAKE_COMMAND} -DSTEP=layout -DPREFIX=${VANTOREL_PACKAGE_PREFIX}
                "-DFILES=${vantorel_windows_files}" -P ${VANTOREL_CONSUMER}/RunConsumer.cmake)
    set_tests_properties(Package.WindowsLayout PROPERTIES FIXTURES_REQUIRED VantorelInstalled)
endif()
# The host contract lies where no host's own OrvUtil.h can be shadowed by it.
add_test(NAME Package.HeaderLayout
    COMMAND ${CMAKE_COMMAND} -DSTEP=layout -DPREFIX=${VANTOREL_PACKAGE_PREFIX}
            "-DFILES=${CMAKE_INSTALL_INCLUDEDIR}/Vantorel.h,${VANTOREL_ORVUTIL_INCLUDEDIR}/OrvUtil.h"
            -DABSENT=${CMAKE_INSTALL_INCLUDEDIR}/OrvUtil.h -P ${VANTOREL_CONSUMER}/RunConsumer.cmake)
set_tests_properties(Package.HeaderLayout PROPERTIES FIXTURES_REQUIRED VantorelInstalled)

add_test(NAME Package.FindPackage
    COMMAND ${CMAKE_COMMAND} -DSTEP=host -DCONFIG=$<CONFIG>
            -DGENERATOR=${CMAKE_GENERATOR}
            -DINIT_CACHE=${VANTOREL_PACKAGE_DIR}/consumer-init.cmake
            -DCONSUMER_BUILD=${VANTOREL_PACKAGE_DIR}/consumer
            -P ${VANTOREL_CONSUMER}/RunConsumer.cmake)
set_tests_properties(Package.FindPackage PROPERTIES FIXTURES_REQUIRED VantorelInstalled)

# The source tree in a host's own, beside the host's own OrvUtil: by
# add_subdirectory and by FetchContent, shared or static as this build is.
# On Linux: the libraries built are the ones this build tests.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING)
    # A sanitized build embeds a sanitized Vantorel.
    string(CONCAT vantorel_embedded_init "${vantorel_host_init}"
        "set(VANTOREL_SOURCE_DIR [==[${PROJECT_SOURCE_DIR}]==] CACHE PATH \"\")\n"
        "set(VANTOREL_SANITIZE [==[${VANTOREL_SANITIZE}]==] CACHE STRING \"\")\n")
    file(CONFIGURE OUTPUT ${VANTOREL_PACKAGE_DIR}/embedded-init.cmake
        CONTENT "${vantorel_embedded_init}" @ONLY)
    foreach(embedding add_subdirectory FetchContent)
        add_test(NAME Package.Embedded.${embedding}
            COMMAND ${CMAKE_COMMAND} -DSTEP=host -DCONFIG=$<CONFIG>
                    -DGENERATOR=${CMAKE_GENERATOR} -DHOST=${VANTOREL_CONSUMER}/embedded
                    -DINIT_CACHE=${VANTOREL_PACKAGE_DIR}/embedded-init.cmake
                    -DCONSUMER_BUILD=${VANTOREL_PACKAGE_DIR}/embedded-${embedding}
                    "-DOPTIONS=-DVANTOREL_EMBEDDING=${embedding},-DVANTOREL_STATIC=${VANTOREL_STATIC}"
                    -P ${VANTOREL_CONSUMER}/RunConsumer.cmake)
    endforeach()
endif()

if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING)
    find_program(VANTOREL_PKG_CONFIG pkg-config)
    if(VANTOREL_PKG_CONFIG)
        add_test(NAME Package.PkgConfig
            COMMAND sh ${VANTOREL_CONSUMER}/pkg-config-host.sh
                    ${VANTOREL_PACKAGE_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig
                    ${CMAKE_CXX_COMPILER} ${VANTOREL_PACKAGE_DIR}/pkg-config
                    "${vantorel_host_flags}")
        set_tests_properties(Package.PkgConfig PROPERTIES FIXTURES_REQUIRED VantorelInstalled)
    else()
        message(STATUS "pkg-config not found: Package.PkgConfig is not run")
    endif()
endif()

# The reference builds with every public member documented. (The path, not
# the imported target, which a cross build would run through its emulator.)
if(TARGET docs)
    add_test(NAME Package.ApiReference
        COMMAND ${DOXYGEN_EXECUTABLE} ${PROJECT_BINARY_DIR}/Doxyfile.docs
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endif()

# Hosts built against the checked-in ABI baseline keep working. The check
# builds its own GCC debug-info library, in a folder of this build tree.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING)
    find_program(VANTOREL_ABI_DUMPER abi-dumper)
    find_program(VANTOREL_ABI_CHECKER abi-compliance-checker)
    find_program(VANTOREL_CTAGS ctags)
    find_program(VANTOREL_GXX g++)
    if(VANTOREL_ABI_DUMPER AND VANTOREL_ABI_CHECKER AND VANTOREL_CTAGS AND VANTOREL_GXX)
        add_test(NAME Package.AbiCompatible
            COMMAND ${PROJECT_SOURCE_DIR}/tools/abi-check.sh ${VANTOREL_PACKAGE_DIR}/abi)
    else()
        message(STATUS "abi-dumper, abi-compliance-checker, ctags or g++ not found: "
                       "Package.AbiCompatible is not run")
    endif()
endif()

# SPDX-License-Identifier: Apache-2.0
# Driver of the package tests, run as `cmake -DSTEP=... -P RunConsumer.cmake`:
#   install       a fresh install of BUILD_DIR into PREFIX
#   host          configure, build and test the host project HOST (by
#                 default the one in this folder) into CONSUMER_BUILD, with
#                 INIT_CACHE as its initial cache (prefix or source tree,
#                 compiler, or toolchain file and emulator) and OPTIONS
#                 (comma-separated -D settings)
#   layout        each of FILES (comma-separated, relative) lies under PREFIX,
#                 and none of ABSENT
# CONFIG may be empty: a single-configuration build without a build type.
if(CONFIG)
    set(config_option --config ${CONFIG})
    set(ctest_config_option -C ${CONFIG})
endif()

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "failed (${status}): ${command}")
    endif()
endfunction()

if(STEP STREQUAL "install")
    file(REMOVE_RECURSE ${PREFIX})
    run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} ${config_option})
elseif(STEP STREQUAL "host")
    if(NOT HOST)
        set(HOST ${CMAKE_CURRENT_LIST_DIR})
    endif()
    string(REPLACE "," ";" options "${OPTIONS}")
    file(REMOVE_RECURSE ${CONSUMER_BUILD})
    run(${CMAKE_COMMAND} -C ${INIT_CACHE} -S ${HOST} -B ${CONSUMER_BUILD}
        -G ${GENERATOR} -DCMAKE_BUILD_TYPE=${CONFIG} ${options})
    run(${CMAKE_COMMAND} --build ${CONSUMER_BUILD} ${config_option})
    run(${CMAKE_CTEST_COMMAND} --test-dir ${CONSUMER_BUILD} ${ctest_config_option} --output-on-failure)
elseif(STEP STREQUAL "layout")
    string(REPLACE "," ";" files "${FILES}")
    foreach(file IN LISTS files)
        if(NOT EXISTS ${PREFIX}/${file})
            message(SEND_ERROR "not installed: ${file}")
        endif()
    endforeach()
    string(REPLACE "," ";" absent "${ABSENT}")
    foreach(file IN LISTS absent)
        if(EXISTS ${PREFIX}/${file})
            message(SEND_ERROR "installed where it does not belong: ${file}")
        endif()
    endforeach()
else()
    message(FATAL_ERROR "unknown STEP '${STEP}'")
endif()

# SPDX-License-Identifier: Apache-2.0
# The timelines of otio/data go into the programs that read them as bytes,
# as the example lists do (EmbedLists.cmake): the .otio suites and the
# C-run-time-only programs of crt/.
file(GLOB otio_fixtures CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/data/*.otio)
list(SORT otio_fixtures)
string(REPLACE ";" "|" otio_fixture_arg "${otio_fixtures}")
set(otio_embedded ${CMAKE_CURRENT_BINARY_DIR}/OtioFixtures.cpp)
add_custom_command(OUTPUT ${otio_embedded}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${otio_embedded} "-DEXAMPLES=${otio_fixture_arg}"
        -DTABLE=kOtioFixtures -DCOUNT=kOtioFixtureCount -DHEADER=OtioFixtures.h
        -P ${CMAKE_CURRENT_SOURCE_DIR}/edl/EmbedLists.cmake
    DEPENDS ${otio_fixtures} ${CMAKE_CURRENT_SOURCE_DIR}/edl/EmbedLists.cmake
    COMMENT "Embedding the .otio fixtures" VERBATIM)
add_library(OtioFixtures OBJECT ${otio_embedded})
target_include_directories(OtioFixtures PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/edl)
vantorel_warnings(OtioFixtures)

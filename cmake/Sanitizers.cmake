# SPDX-License-Identifier: Apache-2.0
# Sanitized builds: every target (the library, both OrvUtils, the tests and
# the fuzzers) takes the same -fsanitize list, so a report covers the whole
# process and not only the program that happens to be run.
set(VANTOREL_SANITIZE "" CACHE STRING
    "Sanitizers for every target, as -fsanitize= takes them (e.g. address,undefined)")

if(VANTOREL_SANITIZE)
    add_compile_options(-fsanitize=${VANTOREL_SANITIZE} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VANTOREL_SANITIZE})
endif()

#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Runs the whole test suite of the default build under valgrind's memcheck.
# Any error or leak makes valgrind exit 1, which fails the test and so this
# command.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset default
cmake --build --preset default
# -T takes the folder it is given, not the preset's: name it.
ctest --test-dir build/default --output-on-failure --no-tests=error --parallel "$(nproc)" -T memcheck \
    --overwrite MemoryCheckCommand="$(command -v valgrind)" \
    --overwrite "MemoryCheckCommandOptions=--error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite,indirect,possible --num-callers=30"

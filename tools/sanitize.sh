#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Builds every target (library, both OrvUtils, tests) with AddressSanitizer
# and UBSan and runs the whole test suite: under clang and g++, or only the
# compiler named. `thread` builds and runs it under ThreadSanitizer (clang)
# instead, without the one test that brings its own operator new.
#   tools/sanitize.sh [clang|gcc|all|thread]
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-all}" in
    clang) presets=(asan-clang) ;;
    gcc) presets=(asan-gcc) ;;
    all) presets=(asan-clang asan-gcc) ;;
    thread) presets=(tsan-clang) ;;
    *) echo "usage: $0 [clang|gcc|all|thread]" >&2; exit 2 ;;
esac

for preset in "${presets[@]}"; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done

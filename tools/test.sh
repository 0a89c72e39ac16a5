#!/usr/bin/env bash
# Builds and runs every test suite: on Linux, against the shared library and
# against the static one (VANTOREL_STATIC), then on the Windows DLL
# cross-built with MinGW-w64 and run under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset default
cmake --build --preset default
ctest --preset default

cmake --preset static
cmake --build --preset static
ctest --preset static

windows_packages="g++-mingw-w64-x86-64 mingw-w64 wine64 googletest"
if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null ||
    { [ ! -x /usr/lib/wine/wine64 ] && ! command -v wine64 >/dev/null; } ||
    [ ! -f /usr/src/googletest/CMakeLists.txt ]; then
    echo "tools/test.sh: no MinGW-w64 cross compiler, Wine or GoogleTest sources" \
        "(Debian packages $windows_packages): Linux build only"
    # CI installs them, so there a missing one is a failure, not a skip.
    if [ "${CI:-}" = true ]; then
        echo "tools/test.sh: CI runs the Windows build too" >&2
        exit 1
    fi
    exit 0
fi

cmake --preset windows
cmake --build --preset windows
ctest --preset windows -j "$(nproc)"

#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Builds and runs every test suite: on Linux, against the shared library and
# against the static one (VANTOREL_STATIC), then on the two Windows DLLs,
# cross-built and run under Wine: the MinGW-w64 one (for MinGW hosts) and the
# MSVC-ABI one built with clang and lld-link (for Visual C++ hosts). Then the
# builds' traces (tests/crt/Trace) must be the same byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset default
cmake --build --preset default
ctest --preset default

cmake --preset static
cmake --build --preset static
ctest --preset static

status=0
traces=(build/default/tests/crt/trace.txt build/static/tests/crt/trace.txt)

# A flavour whose tools are missing is skipped with one line naming the
# packages. CI installs them, so there a missing one is a failure, not a skip.
skip() {
    local flavour=$1
    shift
    echo "tools/test.sh: no $flavour build here: it needs the Debian packages $*"
    if [ "${CI:-}" = true ]; then
        echo "tools/test.sh: CI runs every build" >&2
        status=1
    fi
}

has_wine() { [ -x /usr/lib/wine/wine64 ] || command -v wine64 >/dev/null; }

mingw_missing=()
command -v x86_64-w64-mingw32-g++-posix >/dev/null || mingw_missing+=(g++-mingw-w64-x86-64 mingw-w64)
has_wine || mingw_missing+=(wine64)
[ -f /usr/src/googletest/CMakeLists.txt ] || mingw_missing+=(googletest)
if [ "${#mingw_missing[@]}" -eq 0 ]; then
    cmake --preset windows
    cmake --build --preset windows
    ctest --preset windows -j "$(nproc)"
    traces+=(build/windows/tests/crt/trace.txt)
else
    skip "MinGW-w64 Windows" "${mingw_missing[@]}"
fi

msvc_missing=()
command -v clang++ >/dev/null || msvc_missing+=(clang)
command -v lld-link >/dev/null || msvc_missing+=(lld)
for tool in llvm-ar llvm-rc llvm-objdump llvm-undname; do
    command -v "$tool" >/dev/null || { msvc_missing+=(llvm) && break; }
done
[ -f /usr/include/wine/wine/msvcrt/stdio.h ] &&
    [ -f /usr/lib/x86_64-linux-gnu/wine/x86_64-windows/libucrtbase.a ] ||
    msvc_missing+=(libwine-dev)
has_wine || msvc_missing+=(wine64)
compgen -G '/usr/lib/gcc/x86_64-w64-mingw32/*/include/c++/cstdint' >/dev/null ||
    msvc_missing+=(g++-mingw-w64-x86-64)
if [ "${#msvc_missing[@]}" -eq 0 ]; then
    cmake --preset windows-msvc
    cmake --build --preset windows-msvc
    ctest --preset windows-msvc -j "$(nproc)"
    traces+=(build/windows-msvc/tests/crt/trace.txt)
else
    skip "MSVC-ABI Windows" "${msvc_missing[@]}"
fi

for trace in "${traces[@]:1}"; do
    if ! cmp -s "${traces[0]}" "$trace"; then
        echo "tools/test.sh: $trace differs from ${traces[0]}:" >&2
        diff -u "${traces[0]}" "$trace" | head -n 40 >&2 || true
        status=1
    fi
done
[ "$status" -ne 0 ] || echo "tools/test.sh: the traces of the ${#traces[@]} builds are the same"
exit "$status"

#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# The Debian packages that the build, the tests and the checks need, in one
# list, and the step that installs the missing ones. Sourced by .ci/run and
# tools/test.sh; run alone it installs them:
#
#     tools/packages.sh            install what is missing (apt-get, with sudo
#                                  unless root)
#
# The MinGW Windows build needs the MinGW-w64 cross compiler, Wine to run its
# tests and GoogleTest's sources to build for it; the MSVC-ABI Windows build
# clang, lld-link and the LLVM tools (llvm-ar, llvm-rc, llvm-objdump,
# llvm-undname), Wine's C run-time headers and import libraries, Wine, and
# the MinGW-w64 C++ headers; the package, reference and ABI checks
# pkg-config, Doxygen and the ABI tools; the memory checks clang with its
# sanitizer and fuzzer runtimes, and valgrind; the benchmarks Google
# Benchmark; the layout check clang-format 14; the .otio companion, and the
# command-line tool, RapidJSON.
vantorel_packages=(cmake ninja-build g++ libgtest-dev
                   g++-mingw-w64-x86-64 mingw-w64 wine64 googletest
                   lld llvm libwine-dev
                   pkg-config doxygen abi-dumper abi-compliance-checker universal-ctags
                   clang libclang-rt-14-dev valgrind libbenchmark-dev clang-format-14
                   rapidjson-dev)

# Installs whichever of the list is missing. Not on Debian (no dpkg-query or
# apt-get), it says so and installs nothing.
vantorel_install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "packages: not a Debian system; install by hand: ${vantorel_packages[*]}"
        return 0
    fi
    local missing=() p
    for p in "${vantorel_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    [ "${#missing[@]}" -gt 0 ] || return 0
    echo "packages: installing ${missing[*]}"
    local sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    # Another install holding the package lock is waited for, not failed on.
    local wait_lock=(-o DPkg::Lock::Timeout=900)
    "${sudo_cmd[@]}" apt-get "${wait_lock[@]}" update -qq
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${wait_lock[@]}" install -y -qq \
        "${missing[@]}"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    vantorel_install_packages
fi

#!/bin/sh
# SPDX-License-Identifier: Apache-2.0
# Builds the host programs as one file each with nothing but pkg-config's
# flags (vantorel, vantorel-edl and the stand-in orvutil), from the
# installed prefix alone, and runs them.
# Usage: pkg-config-host.sh PKGCONFIG_DIR CXX OUTPUT_DIR [HOST_FLAGS]
# HOST_FLAGS: what a sanitized library asks of its host (-fsanitize=...).
set -eu
export PKG_CONFIG_LIBDIR="$1"  # this prefix only, never an installed copy
cxx=$2
out=$3
host_flags=${4:-}
mkdir -p "$out"
# shellcheck disable=SC2046,SC2086  # the flags are meant to split
"$cxx" -std=c++17 -Wall -Wextra -Wpedantic -Werror \
    -DVANTOREL_EXPECTED_VERSION="\"$(pkg-config --modversion vantorel)\"" \
    $host_flags "$(dirname "$0")/HostProgram.cpp" -o "$out/pkg-config-host" \
    $(pkg-config --cflags --libs vantorel orvutil) \
    -Wl,-rpath,"$(pkg-config --variable=libdir vantorel)"
"$out/pkg-config-host"
# shellcheck disable=SC2046,SC2086
"$cxx" -std=c++17 -Wall -Wextra -Wpedantic -Werror \
    $host_flags "$(dirname "$0")/EdlHostProgram.cpp" -o "$out/pkg-config-edl-host" \
    $(pkg-config --cflags --libs vantorel-edl orvutil) \
    -Wl,-rpath,"$(pkg-config --variable=libdir vantorel-edl)"
"$out/pkg-config-edl-host"

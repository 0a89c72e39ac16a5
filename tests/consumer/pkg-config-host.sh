#!/bin/sh
# Builds the host program as one file with nothing but pkg-config's flags
# for vantorel and the stand-in orvutil, from the installed prefix alone,
# and runs it.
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

#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Runs one program of the Windows cross build under Wine, for CTest, test
# discovery and custom commands:
#
#     wine-run.sh WINE PREFIX [PROGRAM [ARG...]]
#
# PREFIX is the build's own Wine prefix, made on first use (no program: make
# it and stop). Nothing needs a display or asks anything: the Mono and Gecko
# installers and menu entries are switched off and Wine's own messages
# silenced. The crash debugger is off too: it would end a crashed program
# with status 0, a crash passing as success; without it the status is the
# exception code's low byte (5 for an access violation). Windows programs
# end their lines with CR LF; the CRs are dropped from standard output so
# that CTest reads the test lists as plain lines.
set -euo pipefail

wine=$1
export WINEPREFIX=$2
shift 2
export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe=d'
unset DISPLAY WAYLAND_DISPLAY

ready=$WINEPREFIX/.vantorel-ready
if [ ! -e "$ready" ]; then
    mkdir -p "$WINEPREFIX"
    # Programs started together make the prefix once; the others wait.
    exec 9>"$WINEPREFIX.lock"
    flock 9
    if [ ! -e "$ready" ]; then
        if ! "$wine" wineboot --init >"$WINEPREFIX.log" 2>&1; then
            cat "$WINEPREFIX.log" >&2
            exit 1
        fi
        touch "$ready"
    fi
    exec 9>&-
fi

[ "$#" -gt 0 ] || exit 0
"$wine" "$@" | tr -d '\r'

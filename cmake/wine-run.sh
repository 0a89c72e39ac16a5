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
#
# Wine runs without address-space randomisation (setarch -R). Debian's
# wine64 comes without Wine's preloader, which would reserve the addresses
# Wine needs before anything else is mapped; wine64 is linked at 0x7d000000
# and the kernel starts a program's heap up to 1 GiB after its end, so about
# one start in a thousand found its heap over the page Wine maps at
# 0x7ffe0000 and exited 1 at once, printing nothing (Wine's "failed to map
# the shared user data: c0000018", silenced with its other messages). A
# suite starts hundreds of programs; with the layout fixed, every start is
# the same.
set -euo pipefail

wine=$1
export WINEPREFIX=$2
shift 2
export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe=d'
unset DISPLAY WAYLAND_DISPLAY
fixed_layout=(setarch "$(uname -m)" -R)

ready=$WINEPREFIX/.vantorel-ready
if [ ! -e "$ready" ]; then
    mkdir -p "$WINEPREFIX"
    # Programs started together make the prefix once; the others wait.
    exec 9>"$WINEPREFIX.lock"
    flock 9
    if [ ! -e "$ready" ]; then
        if ! "${fixed_layout[@]}" "$wine" wineboot --init >"$WINEPREFIX.log" 2>&1; then
            cat "$WINEPREFIX.log" >&2
            exit 1
        fi
        touch "$ready"
    fi
    exec 9>&-
fi

[ "$#" -gt 0 ] || exit 0
"${fixed_layout[@]}" "$wine" "$@" | tr -d '\r'

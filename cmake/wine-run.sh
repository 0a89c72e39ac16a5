#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Runs one program of the Windows cross build under Wine, for CTest, test
# discovery and custom commands:
#
#     wine-run.sh WINE WINESERVER PREFIX [PROGRAM [ARG...]]
#
# PREFIX is the build's own Wine prefix, made on first use. With no program
# it makes the prefix and starts its server, then stops: tools/test.sh does
# this before a suite, and stops the server after it (wineserver -k).
#
# One server serves the whole suite. Left to itself, the first program
# starts a server, with Wine's system processes (services.exe, explorer.exe
# and the rest), and Debian's wineserver (-p0) starts tearing it all down
# the moment the last program ends; a program that starts during that
# teardown races it, and under load one lost (Wine exited 1, no output).
# Here the server is started before any program and lingers a minute after
# the last, longer than any gap in a suite; its first program is one of
# Wine's own, so that the system processes hold no test's output open. Only
# that start-up is retried, never a program.
#
# Nothing needs a display or asks anything: the Mono and Gecko installers
# and menu entries are switched off and Wine's own messages silenced. The
# crash debugger is off too: it would end a crashed program with status 0, a
# crash passing as success; without it the status is the exception code's
# low byte (5 for an access violation). Windows programs end their lines
# with CR LF; the CRs are dropped from standard output so that CTest reads
# the test lists as plain lines.
set -euo pipefail

wine=$1
wineserver=$2
export WINEPREFIX=$(realpath -m "$3")  # Wine takes an absolute path only
shift 3
export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe=d'
unset DISPLAY WAYLAND_DISPLAY
log=$WINEPREFIX.log

# Starts the prefix's server unless one runs (wineserver says 2 then), with
# Wine's system processes, all of them detached from this script's output.
# Returns 0 once a server answers.
start_server() {
    local status=0
    "$wineserver" -p60 </dev/null >/dev/null 2>>"$log" 9>&- || status=$?
    case $status in
        2) return 0 ;;
        0) "$wine" wineboot --init </dev/null >/dev/null 2>>"$log" 9>&- ;;
        *) return 1 ;;
    esac
}

mkdir -p "$WINEPREFIX"
# Programs started together start the server once; the others wait for it.
exec 9>"$WINEPREFIX.lock"
flock 9
try=1
until start_server; do
    if [ "$try" -eq 3 ]; then
        echo "wine-run.sh: Wine did not start in $WINEPREFIX; its log:" >&2
        cat "$log" >&2
        exit 1
    fi
    "$wineserver" -k 2>/dev/null || true
    sleep "$try"
    try=$((try + 1))
done
exec 9>&-

[ "$#" -gt 0 ] || exit 0
# The status says what ended a program that printed nothing: 1 Wine itself
# or the program, 5 an access violation.
status=0
"$wine" "$@" | tr -d '\r' || status=$?
[ "$status" -eq 0 ] || echo "wine-run.sh: $1 exited with status $status" >&2
exit "$status"

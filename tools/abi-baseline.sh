#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Records the interface as the sources build it now as the baseline
# abi/Vantorel.dump, on purpose: after adding to the interface (so that the
# addition is guarded too), or together with a new major version after a
# deliberate break. Says first what the new baseline changes; commit the
# dump with the change that made it.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/abi
status=0
tools/abi-check.sh "$build" || status=$?
case $status in
    0) echo "The new baseline keeps every host built against the old one working." ;;
    1) echo "The new baseline BREAKS hosts built against the old one: release it" \
            "only with a new major version (project(VERSION) in CMakeLists.txt)." ;;
    3) echo "First baseline." ;;
    *) exit "$status" ;;
esac
mkdir -p abi
cp "$build/Vantorel.dump" abi/Vantorel.dump
echo "Wrote abi/Vantorel.dump"

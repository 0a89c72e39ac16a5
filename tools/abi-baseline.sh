#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Records the interface as the sources build it now as the baselines
# abi/Vantorel.dump, abi/VantorelEdl.dump and abi/VantorelOtio.dump (or only
# those of the libraries named), on purpose: after adding to an interface
# (so that the addition is guarded too), or together with a new major
# version after a deliberate break. Says first what each new baseline
# changes; commit the dumps with the change that made them.
# Usage: tools/abi-baseline.sh [LIBRARY...]   (LIBRARY: Vantorel, VantorelEdl, VantorelOtio)
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/abi
libraries=("$@")
[ "${#libraries[@]}" -gt 0 ] || libraries=(Vantorel VantorelEdl VantorelOtio)
status=0
tools/abi-check.sh "$build" "${libraries[@]}" || status=$?
case $status in
    0) echo "The new baselines keep every host built against the old ones working." ;;
    1) echo "A new baseline BREAKS hosts built against the old one: release it" \
            "only with a new major version (project(VERSION) in CMakeLists.txt)." ;;
    3) echo "A first baseline." ;;
    *) exit "$status" ;;
esac
mkdir -p abi
for library in "${libraries[@]}"; do
    cp "$build/$library.dump" "abi/$library.dump"
    echo "Wrote abi/$library.dump"
done

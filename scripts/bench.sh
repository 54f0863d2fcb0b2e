#!/usr/bin/env bash
# Runs every benchmark binary; each prints one "name: value unit" line per figure.
set -euo pipefail
build=${1:-build}
for bench in "$build"/bin/bench_*; do
  [[ -x $bench ]] && "$bench"
done

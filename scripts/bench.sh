#!/usr/bin/env bash
# Runs every benchmark binary; each prints one "name: value unit" line per figure.
set -euo pipefail
build=${1:-build}
for bench in "$build"/bin/bench_*; do
  [[ -x $bench ]] && "$bench"
done
# The renderer against pixi.js in the page, when the build packed the benchmark host.
page_bench=$build/bin/lks-scene-bench-host
if [[ -x $page_bench ]] && command -v xvfb-run >/dev/null; then
  "$(dirname "$0")/../bench/scene_page/run_page_bench.sh" "$page_bench"
fi

#!/usr/bin/env bash
# run_page_bench.sh HOST
# Runs the page benchmark in the benchmark host's web engine (WebKitGTK) under a virtual display:
# our renderer, then pixi.js on the same scene, then the running creatures. Prints each run's
# "name: value unit" lines and the ratios of the sprites ours keeps to the peer's at the same frame budget.
set -euo pipefail
host=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache XDG_CONFIG_HOME=$home/config
mkdir -p "$XDG_CACHE_HOME"

side() {
  # --quit-after ends a page that never reports; the figures are then simply missing.
  xvfb-run -a -s "-screen 0 1280x800x24" "$host" --start-path "$1" --quit-after 900000 2>/dev/null | grep -E '^(scene|clip)_page_' || true
}
figures=$(side /; side '/?pixi'; side /creatures.html)
printf '%s\n' "$figures"
awk -F': ' '
  { split($2, v, " "); value[$1] = v[1] }
  END {
    for (name in value) {
      if (name !~ /^scene_page_ours_sprites_in_/) continue
      peer = name; sub(/_ours_/, "_pixi_", peer)
      if (value[peer] > 0) {
        ratio = name; sub(/_ours_sprites_in_/, "_sprites_ratio_ours_to_pixi_in_", ratio)
        printf "%s: %.2f x\n", ratio, value[name] / value[peer]
      }
    }
  }' <<<"$figures"

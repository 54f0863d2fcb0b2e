#!/usr/bin/env bash
# run_page_test.sh CHROMIUM PAGE_JS SOURCE_ROOT NPM_ROOT ARTIFACTS DEVSERVER
# Opens the widget-set page in headless Chromium. The page, the style sheet, the page libraries and a
# sound made by the content pipeline are served by the devserver's web host on loopback, as the game's
# web host serves them to the client. Then checks the page's verdict.
# Exit 77 (skipped) when the page program or the sound tools are missing.
set -euo pipefail
chromium=$1 page_js=$2 source_root=$3 npm_root=$4 artifacts=$5 devserver=$6
here=$(cd "$(dirname "$0")" && pwd)

[[ -f $page_js ]] || { echo "page program not built: $page_js"; exit 77; }
synthesise=$source_root/content/sons/synthesise.sh
[[ -x $synthesise ]] || { echo "sound tool missing: $synthesise"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/sons" "$artifacts"
cp "$here/rovudaz_page.html" "$page_js" "$source_root/resources/I_Style.css" "$work/"
cp "$npm_root/howler/dist/howler.core.min.js" "$work/howler.min.js"
cp "$npm_root/vanilla-picker/dist/vanilla-picker.csp.min.js" "$work/vanilla-picker.min.js"
cp "$npm_root/vanilla-picker/dist/vanilla-picker.csp.css" "$work/vanilla-picker.css"
"$synthesise" bouton1 "$work/sons/bouton1.mp3"

# Free ports, read back from the devserver's first line.
"$devserver" --game-port 0 --http-port 0 --content "$work" >"$work/devserver.out" 2>&1 &
devserver_pid=$!
trap 'kill "$devserver_pid" 2>/dev/null || true; wait "$devserver_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
port=
for _ in $(seq 1 100); do
  port=$(sed -n 's|.*web host http://127.0.0.1:\([0-9]*\)/.*|\1|p' "$work/devserver.out")
  [[ -n $port ]] && break
  kill -0 "$devserver_pid" 2>/dev/null || { cat "$work/devserver.out"; echo "the devserver did not start"; exit 1; }
  sleep 0.1
done
[[ -n $port ]] || { echo "the devserver named no port"; exit 1; }

flags=(--headless=new --no-sandbox --disable-gpu --hide-scrollbars --window-size=1000,700
       --autoplay-policy=no-user-gesture-required
       --user-data-dir="$work/profil" --virtual-time-budget=10000)
url="http://127.0.0.1:$port/rovudaz_page.html"
"$chromium" "${flags[@]}" --screenshot="$artifacts/rovudaz_page.png" "$url" >/dev/null 2>&1 || true
dom=$("$chromium" "${flags[@]}" --dump-dom "$url" 2>/dev/null)

resultat=$(echo "$dom" | sed -n '/<pre id="resultat"/,/<\/pre>/p')
erreurs=$(echo "$dom" | sed -n '/<pre id="erreurs"/,/<\/pre>/p')
printf '%s\n%s\n' "$resultat" "$erreurs"
grep -q 'REUSSI' <<<"$resultat" || { echo "the widget checks failed"; exit 1; }
grep -q 'ERREUR' <<<"$erreurs" && { echo "the page reported errors"; exit 1; }
grep -q 'SONS loaded contexte=running' <<<"$erreurs" || { echo "the sound did not load and play"; exit 1; }
echo "screenshot: $artifacts/rovudaz_page.png"

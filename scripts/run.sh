#!/usr/bin/env bash
# Starts the local devserver (game server and web host on 127.0.0.1) and opens the game window against
# it; stops the devserver when the window closes. Extra arguments go to the host.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${BUILD_DIR:-build}/bin
game_port=${LKS_DEV_GAME_PORT:-5555}
http_port=${LKS_DEV_HTTP_PORT:-8080}

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "run: no display; on a machine without a screen use: xvfb-run -a make run" >&2
fi

# Accounts created in the game window are kept between runs, beside the build.
devserver_args=(--game-port "$game_port" --http-port "$http_port"
  --accounts "${LKS_DEV_ACCOUNTS:-${BUILD_DIR:-build}/devserver-accounts.txt}")
# LKS_DEV_LOG=FILE keeps the devserver's log of every message, to see what the client sent.
[[ -n "${LKS_DEV_LOG:-}" ]] && devserver_args+=(--log "$LKS_DEV_LOG")
"$bin/lks-devserver" "${devserver_args[@]}" &
devserver=$!
trap 'kill "$devserver" 2>/dev/null || true; wait "$devserver" 2>/dev/null || true' EXIT

# Wait until the web host answers, so the page's first requests find it.
for _ in $(seq 1 100); do
  if (exec 3<>"/dev/tcp/127.0.0.1/$http_port") 2>/dev/null; then break; fi
  kill -0 "$devserver" 2>/dev/null || { echo "run: the devserver did not start" >&2; exit 1; }
  sleep 0.1
done

LKS_SERVER=${LKS_SERVER:-127.0.0.1:$game_port} \
LKS_WEB_HOST=${LKS_WEB_HOST:-http://127.0.0.1:$http_port/} \
LKS_IMAGE_HOST=${LKS_IMAGE_HOST:-http://127.0.0.1:$http_port/} \
  "$bin/larkspur-trek" "$@"

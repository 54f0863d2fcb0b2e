#!/bin/sh
# Runs a command in a private D-Bus session with its own temporary home, so that tests never touch the
# user's keyring. With --keyring, a GNOME keyring daemon is started on that bus with a fresh login
# keyring, unlocked; without it, nothing on the bus offers a keyring service.
# Usage: keyring-session.sh [--keyring] COMMAND [ARGS...]
set -eu
keyring=none
if [ "${1:-}" = "--keyring" ]; then keyring=unlocked; shift; fi
here=$(cd "$(dirname "$0")" && pwd)
home=$(mktemp -d "${TMPDIR:-/tmp}/lks-keyring.XXXXXX")
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"
export HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
  XDG_CACHE_HOME="$home/cache" LKS_TEST_KEYRING="$keyring"
# The bus activates no services, so a keyring is there only when this script starts one.
dbus-run-session --config-file="$here/private-bus.conf" -- sh -c '
  if [ "$LKS_TEST_KEYRING" = unlocked ]; then
    # A throwaway password for a throwaway keyring, given on standard input as the daemon expects.
    printf "%s" "lks-test-keyring" | gnome-keyring-daemon --daemonize --unlock --components=secrets >/dev/null
    # The daemon claims its bus name a moment after it forks: wait for it, for at most ten seconds.
    for _ in $(seq 1 100); do
      dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q true && break
      sleep 0.1
    done
  fi
  exec "$@"' sh "$@"

#!/usr/bin/env bash
# A quit ends the real program whatever a server does at that moment. Here the account server goes away
# together with the quit, as when both are stopped at once, while the zone list is shown: the login screen
# then wants to start the game again, and must not.
set -euo pipefail
bin=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=none
export ASAN_OPTIONS=detect_leaks=0

fail() {
  echo "$1" >&2
  exit 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" 2>/dev/null &
for _ in {1..100}; do [[ -s $folder/display ]] && break || sleep 0.1; done
DISPLAY=:$(<"$folder/display")
export DISPLAY

# try SIGNAL: one launch, ended by SIGNAL as its account server is killed.
try() {
  coproc server { exec "$bin/practice-server" --http-port 0 --account-port 0 --zone-port 0; }
  local pid=$server_PID http account
  read -r _ http account _ <&"${server[0]}"
  # With job control on, a job in the background does not start with SIGINT ignored.
  set -m
  "$bin/kingdoms" --home "$folder/home" --http-port "${http#*=}" --account-port "${account#*=}" \
    >"$folder/out" 2>&1 &
  local game=$!
  set +m
  # The zone list is asked for and shown on the connection to the account server, which then stays open.
  for _ in {1..300}; do
    ss -Htn state established "( dport = :${account#*=} )" | grep -q . && break
    kill -0 $game 2>/dev/null || fail "the game ended early: $(<"$folder/out")"
    sleep 0.1
  done
  sleep 1
  kill -KILL "$pid"
  kill "-$1" "$game"
  timeout 10 tail --pid "$game" -f /dev/null || fail "after $1 as the account server went away, the game went on"
  wait "$game" || true
  wait "$pid" 2>/dev/null || true
}

for signal in TERM TERM INT; do try $signal; done

#!/usr/bin/env bash
# The real program in a real window, against the separate practice server: from launch to the hub with the
# mouse, and out by the back key. What the server hears tells how far the game has come.
set -euo pipefail
bin=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=none
# The display's drivers are not ours, and keep memory to the end.
export ASAN_OPTIONS=detect_leaks=0

fail() {
  echo "$1" >&2
  exit 1
}

# What the game and the server said, for a failure.
said() { echo "server: $(xargs <"$folder/server"); game: $(xargs <"$folder/game" 2>/dev/null)"; }

# repeat_until PATTERN FILE COMMAND...: for a minute of the clock, however long each command takes. A game that
# has ended fails at once.
repeat_until() {
  local deadline=$((SECONDS + 60))
  while ((SECONDS < deadline)); do
    grep -qs "$1" "$folder/$2" && return
    if [[ -v game ]] && ! kill -0 "$game" 2>/dev/null; then fail "the game ended before '$1': $(said)"; fi
    "${@:3}"
    sleep 0.3
  done
  fail "never saw '$1' in: $(said)"
}

# The zone list is asked for, and shown, on a connection to the account server that then stays open. Before
# it, a click would land on the splash, the update or the loading of the tables.
asked_for_zones() {
  ss -Htn state established "( dport = :${account#*=} )" | grep -q . && echo zones >"$folder/zones" || true
}

# Looked for each time: the window may not be there yet, and SDL replaces its first one.
window() { xdotool search --onlyvisible --pid "$game" 2>/dev/null; }
click() { if id=$(window); then xdotool mousemove --window "$id" "$1" "$2" click 1 || true; fi; }

# One line that says what to do, and a failure.
refuses() {
  if complaint=$(env "${@:2}" "$bin/kingdoms" --home "$folder" 2>&1); then fail "started with ${*:2}"; fi
  [[ $(tail -1 <<<"$complaint") == "$1"* ]] || fail "unexpected complaint: $complaint"
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" 2>/dev/null &
"$bin/practice-server" --verbose --seed 1 >"$folder/server" &
repeat_until . display true
repeat_until ready server true
DISPLAY=:$(<"$folder/display")
export DISPLAY
read -r _ http account _ <"$folder/server"

refuses "No display" -u DISPLAY
refuses "Cannot open the font" KINGDOMS_FONT=/nowhere

"$bin/kingdoms" --home "$folder" --http-port "${http#*=}" --account-port "${account#*=}" >"$folder/game" 2>&1 &
game=$!

close_card_and_board() { click 240 620 && click 452 68; }
repeat_until zones zones asked_for_zones
repeat_until "request 212$" server click 240 268 # the account's zone
repeat_until "request 195$" server click 240 515 # the wheel
repeat_until "request 319$" server close_card_and_board # only a hub that has been built asks this

# The window shows the game's picture, and after a resize the same picture at the new size.
if command -v import >/dev/null && command -v compare >/dev/null; then
  shot() { import -window "$(window)" "$folder/$1.png"; }
  # The root mean square of the difference, from 0 to 1; the hub's petals and clouds move between shots.
  differs() { { compare -metric RMSE "$folder/$1.png" "$folder/$2.png" null: 2>&1 || true; } | sed -n 's/.*(\([0-9.e-]*\))$/\1/p'; }
  shot hub
  convert "$folder/hub.png" -fill black -colorize 100 "$folder/black.png"
  awk -v d="$(differs hub black)" 'BEGIN { exit !(d > 0.3) }' || fail "the window shows nothing"
  xdotool windowsize "$(window)" 300 500
  sleep 1.5
  shot small
  convert "$folder/hub.png" -resize '300x500!' "$folder/expected.png"
  difference=$(differs expected small)
  awk -v d="$difference" 'BEGIN { exit !(d != "" && d < 0.25) }' ||
    fail "after a resize the window shows another picture (${difference:-another size})"
fi

xdotool windowfocus --sync "$(window)"
xdotool key Escape
timeout 30 tail --pid $game -f /dev/null || fail "the back key did not end the game"
wait $game

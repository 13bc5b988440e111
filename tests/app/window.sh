#!/usr/bin/env bash
# window.sh GAME: plays the game in a real window with a real pointer. Needs a display, such as xvfb-run's.
set -euo pipefail

profile=$(mktemp -d)
trap 'kill "$game" 2>/dev/null || true; rm -rf "$profile"' EXIT

# In a sanitized build: SDL leaves the D-Bus library's own tables allocated at exit.
echo 'leak:libdbus-1' >"$profile/known-leaks"
export LSAN_OPTIONS=suppressions=$profile/known-leaks

coproc player { SDL_AUDIODRIVER=dummy exec "$1" --profile "$profile" --seed 1 --size 800x450 --script -; }
game=$player_PID
exec {commands}>&"${player[1]}" {answers}<&"${player[0]}"

# Has the game play these lines, and waits until it has.
play() {
    printf '%s\n' "$@" 'print COINS' >&"$commands"
    read -r -t 120 _ <&"$answers"
}

play 'see Multi-Hand' 'wait 0.5'
window=$(xdotool search --sync --name 'Velmora Cardhall' | head -n 1)
xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 960 720
play 'wait 0.5'

# The left half of the chooser starts spin poker.
xdotool mousemove --window "$window" 280 400 click 1
play 'tap JacksOrBetter' 'see PLAY 15 CREDITS'
xdotool windowfocus --sync "$window" key Escape
play 'wait 0.5'
xdotool key Escape
play 'see SELECT A GAME' 'expect FROM_GAME_SCREEN 1'

kill -TERM "$game"
wait "$game"

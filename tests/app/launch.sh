#!/usr/bin/env bash
# launch.sh GAME: the program as a shell sees it. A bad launch gets one message, a failing status, and changes nothing.
set -uo pipefail

game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
status=0

fail() {
    echo "FAILED: $*"
    status=1
}

# refused MESSAGE COMMAND...
refused() {
    local message=$1 output
    shift
    output=$("$@" 2>&1 >/dev/null </dev/null) && fail "$* was accepted"
    [[ $output == *"$message"* && $output != *$'\n'* ]] || fail "$* said: $output"
    [[ ! -e untouched ]] || fail "$* created a profile"
}

launch=(--headless --profile untouched)
refused "--colour" "$game" "${launch[@]}" --colour
refused "--device" "$game" "${launch[@]}" --device toaster
refused "WxH" "$game" "${launch[@]}" --size 1600
refused "two-letter" "$game" "${launch[@]}" --country France
refused "no setting named NOPE" "$game" "${launch[@]}" --set COINS=5 --set NOPE=1
refused "not a number" "$game" "${launch[@]}" --set SELECTED_BET=five
refused "https" "$game" "${launch[@]}" --backend http://example.com
refused "Cannot read the script" "$game" "${launch[@]}" --script absent.txt
for line in 'dance' 'wait soon' 'wait -1' 'tap' 'back twice' 'random 1.5' 'print NOPE'; do
    printf 'wait 1 # a good line\n%s\n' "$line" >bad.txt
    refused "line 2: $line" "$game" "${launch[@]}" --script bad.txt
done
refused "display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --profile untouched
refused "Cannot write to the profile" "$game" --headless --profile bad.txt/profile

mkdir copy && cp "$game" copy/ && cp -rL "$(dirname "$game")/assets" copy/ && rm copy/assets/audio/lose.wav
refused "lose.wav" copy/cardhall "${launch[@]}"

# A script that comes down a pipe is played as it comes; meanwhile the profile is taken.
coproc first { "$game" --headless --profile shared --set COINS=77 --script -; }
commands=${first[1]} first_game=$first_PID
echo "print COINS" >&"$commands"
read -r -t 120 answer <&"${first[0]}"
[[ $answer == COINS=77 ]] || fail "print said: $answer"
refused "in use by another game" "$game" --headless --profile shared
exec {commands}>&-
wait "$first_game" || fail "the first game failed"

echo "expect COINS 78" >wrong.txt
refused "line 1: expect COINS 78: it is 77" "$game" --headless --profile shared --script wrong.txt
echo "tap NoSuchButton" >wrong.txt
refused "line 1: tap NoSuchButton" "$game" --headless --profile shared --script wrong.txt

# The same seed and script give the same output and the same picture; another seed does not.
play() {
    {
        printf 'tap SpinPokerButton\ntap JacksOrBetter\n'
        for _ in {1..10}; do printf 'random 20\nlist\nprint COINS\nprint LastSaved\n'; done
        echo "shot $1.png"
    } | "$game" --headless --profile "$1" --seed "$2" --size 640x360 --script - >"$1.txt" 2>/dev/null || fail "seed $2 failed"
}
play one 5
play two 5
play other 6
cmp one.txt two.txt && cmp one.png two.png || fail "a seeded run did not repeat"
cmp -s one.txt other.txt && fail "the seed made no difference"

exit $status

#!/usr/bin/env bash
# play.sh GAME SCENARIO: plays a script on a fresh profile. Its first line may be "# options: ..." for the launch.
set -euo pipefail

read -r -a options <<<"$(sed -n '1s/^# options://p' "$2")"
[[ " ${options[*]} " == *" --seed "* ]] || options+=(--seed 1)
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
"$1" --headless --profile "$profile" --script "$2" "${options[@]}"

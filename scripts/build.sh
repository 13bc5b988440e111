#!/usr/bin/env bash
# build.sh FOLDER TARGET [CMAKE OPTION]...: installs what is missing, configures FOLDER once and builds TARGET.
# Everything goes to standard error, which leaves standard output to the program that is started next.
set -euo pipefail
cd "$(dirname "$0")/.."

folder=$1 target=$2
shift 2
scripts/setup.sh
[[ -f $folder/build.ninja ]] || cmake -S . -B "$folder" -G Ninja "$@" >&2
cmake --build "$folder" --target "$target" </dev/null >&2

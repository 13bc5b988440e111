#!/usr/bin/env bash
# Formats the C++ sources in place; with --check, fails if any would change.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find src tests bench tools -name '*.h' -print0 -o -name '*.cpp' -print0 | xargs -0 -r -n 32 -P "$(nproc)" clang-format "${mode[@]}"

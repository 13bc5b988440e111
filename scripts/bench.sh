#!/usr/bin/env bash
# bench.sh [OPTION]...: builds and runs every benchmark, prints each figure beside its limit, and fails if one is missed.
# The options are Google Benchmark's, such as --benchmark_filter=FirstFrame. Run it on a machine that is otherwise idle.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh build benchmarks
status=0
for folder in rules engine tables program; do
    printf '\n== %s\n' "$folder"
    xvfb-run --auto-servernum --server-args='-screen 0 1920x1080x24 -noreset' "build/${folder}_bench" "$@" || status=1
done
exit $status

#!/usr/bin/env bash
# soak.sh [FIRST ROUND] [LAST ROUND]: the long form of tests/robustness, under the sanitizers; rounds 1 to 10 by default.
# A round is 20,000 random inputs, at least 30 kills, and tens of thousands of bad inputs. JOBS rounds run at once.
set -euo pipefail
cd "$(dirname "$0")/.."

logs=build-sanitize/soak
scripts/build.sh build-sanitize robustness_tests -DCARDHALL_SANITIZE=ON
rm -rf "$logs"
mkdir -p "$logs"

run_round() {
    # A hang is a failure too.
    CARDHALL_SOAK=$1 timeout 1h build-sanitize/robustness_tests >"$logs/$1.log" 2>&1 && echo "Round $1 passed" && return
    echo "Round $1 FAILED: see $logs/$1.log"
    return 1
}
export logs
export -f run_round
seq "${1:-1}" "${2:-${1:-10}}" | xargs --max-procs "${JOBS:-$(nproc)}" --max-args 1 bash -c 'run_round "$0"'

# What the rounds have come across, all told. A screen that none of them has reached is a failure.
awk -F ': ' '/^(Covered|Kills) / { sum[$1] += $2 }
             END { for (what in sum) { print what ": " sum[what]; missed += !sum[what] } exit missed }' "$logs"/*.log | sort

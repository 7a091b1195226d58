#!/bin/bash
# Runs the benchmark in its short mode and checks that its one JSON object holds a number under every budget's key.
# The figures themselves are not judged: a short run on a busy machine says little about them.
#   check-keys.sh BENCH
set -euo pipefail
output=$("$1" --short)
keys='["realtime_factor", "step_p99_over_median", "tenfold_enemies_cost", "allocations_per_step", "draw_calls",
       "triangles", "peak_mib", "level_load_steps", "frame_over_fill"]'
if ! jq -e --argjson keys "$keys" '. as $figures | $keys | all(. as $key | $figures[$key] | type == "number")' \
    <<<"$output" >/dev/null; then
    echo "the benchmark's figures lack a key of the budgets:" >&2
    echo "  $output" >&2
    exit 1
fi

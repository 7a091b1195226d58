#!/bin/bash
# Plays the same level script with the same seed twice, drawn and with --no-render, and requires every `state`
# line to be the same, places to the last digit: what the rules read must not depend on drawing. The drawn run
# takes a screenshot before each state, so frames are really drawn in between.
#   run.sh DRIVE DATA_DIR
set -euo pipefail
drive=$1 data=$2
here=$(dirname "$0")
status=0
for script in "$here"/*.drive; do
    name=$(basename "$script" .drive)
    mkdir -p "$data"
    sed "s|^state\$|shot $data/$name-shot.png\nstate|" "$script" >"$data/$name-drawn.drive"
    cp "$script" "$data/$name-undrawn.drive"
    for variant in drawn undrawn; do
        rm -rf "$data/$name-$variant"
        mkdir -p "$data/$name-$variant"
        flags=()
        [ "$variant" = drawn ] || flags=(--no-render)
        "$drive" --data-dir "$data/$name-$variant" "${flags[@]}" "$data/$name-$variant.drive" 2>"$data/$name-$variant.log" |
            grep '^{"scene"' >"$data/$name-$variant.states"
    done
    if ! diff "$data/$name-drawn.states" "$data/$name-undrawn.states" >"$data/$name.diff"; then
        echo "determinism: $name differs drawn and undrawn:" >&2
        head -n 6 "$data/$name.diff" >&2
        status=1
    fi
    [ -s "$data/$name-drawn.states" ] || { echo "determinism: $name printed no state" >&2; status=1; }
done
[ $status = 0 ] && echo "determinism: the same states drawn and undrawn"
exit $status

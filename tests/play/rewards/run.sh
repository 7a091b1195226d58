#!/bin/bash
# Wins a run through autoplay from an empty data folder, starts the game again on the same folder and checks that
# the profile kept the experience and chips the win paid.
#   run.sh DRIVE DATA_DIR [--no-render]
set -euo pipefail
drive=$1 data=$2 render=${3:-}
here=$(dirname "$0")
rm -rf "$data"
mkdir -p "$data"

fail() {
    echo "rewards: $*" >&2
    exit 1
}

"$here/../check.sh" "$drive" "$here/../autoplay.drive" --data-dir "$data" $render >/dev/null ||
    fail "the autoplayed run did not end in a win"
kept=$("$drive" --data-dir "$data" $render "$here/restart.drive" | tail -n 1)
jq -e '.scene == "Menu" and .profile.CURRENT_EXP > 0 and .profile.MONEY > 0' <<<"$kept" >/dev/null ||
    fail "after a restart the profile is $kept"
echo "rewards: kept $(jq -c '.profile | {CURRENT_EXP, MONEY}' <<<"$kept")"

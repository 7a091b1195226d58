#!/bin/bash
# Kills the game at random moments while it buys upgrades and saves settings, and starts it again on the same
# folder each time: the preferences and the database always open, and no upgrade that the game had shown as bought
# is lost.
#   run.sh DRIVE DATA_DIR ROUNDS [--no-render]
set -euo pipefail
drive=$1 data=$2 rounds=$3 render=${4:-}
here=$(dirname "$0")
rm -rf "$data"
mkdir -p "$data"

fail() {
    echo "kill: $*" >&2
    exit 1
}

levels() {
    jq -r '.profile | "\(.LVL_HEALTH) \(.LVL_DAMAGE)"' <<<"$1"
}

"$drive" --data-dir "$data" $render "$here/grant.drive" >"$data/grant.out" 2>"$data/grant.err" ||
    fail "the chips were not granted: $(tail -n 3 "$data/grant.err")"
read -r health damage <<<"$(levels "$(tail -n 1 "$data/grant.out")")"
RANDOM=${KILL_SEED:-1}
for round in $(seq "$rounds"); do
    "$drive" --data-dir "$data" $render "$here/buy.drive" >"$data/buy.out" 2>"$data/buy.err" &
    pid=$!
    wait_ms=$((RANDOM % 1500))
    sleep "$(printf '%d.%03d' $((wait_ms / 1000)) $((wait_ms % 1000)))"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    # A line the killed run printed shows a purchase that the backend had confirmed.
    shown=$(grep '"profile"' "$data/buy.out" | tail -n 1 || true)
    [ -z "$shown" ] || read -r health damage <<<"$(levels "$shown")"
    check=$("$drive" --data-dir "$data" $render "$here/check.drive" 2>"$data/check.err") ||
        fail "round $round: the game did not start again: $(tail -n 3 "$data/check.err")"
    ! grep -qi "damaged" "$data/check.err" || fail "round $round: $(grep -i damaged "$data/check.err")"
    read -r now_health now_damage <<<"$(levels "$(tail -n 1 <<<"$check")")"
    [ "$now_health" -ge "$health" ] && [ "$now_damage" -ge "$damage" ] ||
        fail "round $round: levels $now_health $now_damage after $health $damage were shown"
    health=$now_health damage=$now_damage
done
echo "kill: $rounds rounds survived, upgrades at $health and $damage"

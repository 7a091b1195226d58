#!/bin/bash
# Signs in from an empty data folder, grants chips on the backend through a promo code, starts the game again on
# the same folder and buys an upgrade. With "standalone" the game talks to a separate backend through --backend;
# otherwise to its embedded one, whose database a separate backend opens in between to grant the chips.
#   run.sh DRIVE BACKEND DATA_DIR embedded|standalone [--no-render]
set -euo pipefail
drive=$1 backend=$2 data=$3 mode=$4 render=${5:-}
here=$(dirname "$0")
rm -rf "$data"
mkdir -p "$data"
server_pid=

stop_server() {
    if [ -n "$server_pid" ]; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
        server_pid=
    fi
}
trap stop_server EXIT

# Starts a backend on a free port over `database` and sets `origin`.
start_server() {
    local database=$1
    coproc SERVER { exec "$backend" --port 0 --database "$database"; }
    server_pid=$SERVER_PID
    read -r origin <&"${SERVER[0]}"
}

fail() {
    echo "profile: $*" >&2
    exit 1
}

game() {
    "$drive" --data-dir "$data" ${backend_option[@]+"${backend_option[@]}"} $render "$1"
}

backend_option=()
if [ "$mode" = standalone ]; then
    export WAVEBREAK_API_TOKEN=$(openssl rand -hex 32)
    start_server "$data/standalone.sqlite"
    backend_option=(--backend "$origin")
fi

first=$(game "$here/first-visit.drive" | tail -n 1)
[ "$(jq -c '.profile | [.LVL_HEALTH, .LVL_DAMAGE, .LVL_GAME, .MONEY, .HAVE_GUN, .HAVE_SKIN]' <<<"$first")" = '[1,1,1,0,"0","0"]' ] ||
    fail "a new guest's profile is $first"

identity=$(game "$here/identity.drive")
session=$(sed -n 1p <<<"$identity" | jq -r .value)
device=$(sed -n 2p <<<"$identity" | jq -r .value)
[ -n "$session" ] || fail "no session was stored"

if [ "$mode" != standalone ]; then
    WAVEBREAK_API_TOKEN=$(cat "$data/backend.token")
    export WAVEBREAK_API_TOKEN
    start_server "$data/backend.sqlite"
fi
body=$(jq -nc --arg d "$device" --arg s "$session" '{deviceHash: $d, sessionID: $s, promocode: "WELCOME"}')
granted=$(curl -sf -H "Content-Type: application/json" -H "Authorization: $WAVEBREAK_API_TOKEN" -d "$body" \
    "$origin/api/applyPromocode")
[ "$(jq .result <<<"$granted")" = true ] || fail "the promo code was refused: $granted"
[ "$mode" = standalone ] || stop_server

states=$(game "$here/second-visit.drive")
before=$(sed -n 1p <<<"$states")
after=$(sed -n 2p <<<"$states")
[ "$(jq -c '.profile | [.LVL_HEALTH, .MONEY]' <<<"$before")" = '[1,500]' ] || fail "the kept profile is $before"
[ "$(jq -c '.profile | [.LVL_HEALTH, .MONEY]' <<<"$after")" = '[2,440]' ] || fail "after buying: $after"
echo "profile: kept and upgraded ($mode)"

#!/bin/bash
# Against a separate backend whose clock runs ahead: the daily reward is claimed on three days in a row and lapses
# after two days without a claim; a package is paid on the backend's checkout page; and with the server taking no
# change, nothing is lost and nothing hangs.
#   run.sh DRIVE BACKEND DATA_DIR [--no-render]
set -euo pipefail
drive=$1 backend=$2 data=$3 render=${4:-}
here=$(dirname "$0")
rm -rf "$data"
mkdir -p "$data"
export WAVEBREAK_API_TOKEN=$(openssl rand -hex 32)
server_pid=
game_pid=
day=86400

stop_server() {
    if [ -n "$server_pid" ]; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
        server_pid=
    fi
}
stop_all() {
    [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
    stop_server
}
trap stop_all EXIT

# Starts the backend over the one database with its clock `offset` seconds ahead, and sets `origin`.
start_server() {
    stop_server
    coproc SERVER { exec "$backend" --port 0 --database "$data/backend.sqlite" --clock-offset "$1" "${@:2}"; }
    server_pid=$SERVER_PID
    read -r origin <&"${SERVER[0]}"
}

fail() {
    echo "backend: $*" >&2
    exit 1
}

game() {
    "$drive" --data-dir "$data" --backend "$origin" $render "$here/$1" 2>"$data/$1.log"
}

# The streak after a script, from its last line.
streak_after() {
    game "$1" | tail -n 1 | jq .value
}

start_server 0
[ "$(streak_after first.steps)" = 1 ] || fail "the first claim did not count"
start_server $((day + 3600))
[ "$(streak_after claim2.steps)" = 2 ] || fail "the second day did not count"
start_server $((2 * day + 7200))
[ "$(streak_after claim3.steps)" = 3 ] || fail "the third day did not count"
start_server $((5 * day))
[ "$(streak_after lapsed.steps)" = 1 ] || fail "a lapsed streak did not start again"

# The game waits on the checkout; the page is paid as a player would, by posting it.
"$drive" --data-dir "$data" --backend "$origin" $render "$here/pay.steps" >"$data/pay.out" 2>"$data/pay.steps.log" &
game_pid=$!
for _ in $(seq 600); do
    link=$(grep -o 'would open http[^ ]*' "$data/pay.steps.log" | head -n 1 | cut -d' ' -f3 || true)
    [ -z "$link" ] || break
    sleep 0.1
done
[ -n "$link" ] || fail "no checkout page was opened"
curl -sf --data "" "$link" >/dev/null || fail "the checkout page did not take the payment"
wait "$game_pid" || fail "the payment was not seen: $(tail -n 3 "$data/pay.steps.log")"
game_pid=
paid=$(tail -n 1 "$data/pay.out")
[ "$(jq .profile.MONEY <<<"$paid")" = 7500 ] || fail "after paying: $paid"

start_server $((6 * day)) --unavailable changePlayerParam applyPromocode packages/get
states=$(game failing.steps)
before=$(sed -n 1p <<<"$states")
after=$(tail -n 1 <<<"$states")
[ "$(sed -n 2p <<<"$states" | jq .value)" = 1 ] || fail "the case was not given back"
[ "$(sed -n 3p <<<"$states" | jq .value)" = 3 ] || fail "the case's videos were not given back"
[ "$(sed -n 4p <<<"$states" | jq .value)" = "$(sed -n 5p <<<"$states" | jq .value)" ] || fail "the day was spent"
[ "$(sed -n 6p <<<"$states" | jq .value)" = 1 ] || fail "the videos of a refused payout were spent"
[ "$(jq -c .profile <<<"$before")" = "$(jq -c .profile <<<"$after")" ] || fail "the profile changed: $after"
echo "backend: a streak on the server's clock, a paid package and a failing server"

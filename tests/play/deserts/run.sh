#!/bin/bash
# Signs in as a guest from an empty data folder, grants the pass on the embedded backend's database through a
# separate backend, as a ticket from a case would, and then plays each desert script on the same folder: with the
# pass, Play leads to the deserts too. A script's first line may add driver options: `# options: ...`.
#   run.sh DRIVE BACKEND DATA_DIR [--no-render]
set -euo pipefail
drive=$1 backend=$2 data=$3 render=${4:-}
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

fail() {
    echo "deserts: $*" >&2
    exit 1
}

"$drive" --data-dir "$data" $render "$here/../profile/first-visit.drive" >/dev/null
identity=$("$drive" --data-dir "$data" $render "$here/../profile/identity.drive")
session=$(sed -n 1p <<<"$identity" | jq -r .value)
device=$(sed -n 2p <<<"$identity" | jq -r .value)
[ -n "$session" ] || fail "no session was stored"

WAVEBREAK_API_TOKEN=$(cat "$data/backend.token")
export WAVEBREAK_API_TOKEN
coproc SERVER { exec "$backend" --port 0 --database "$data/backend.sqlite"; }
server_pid=$SERVER_PID
read -r origin <&"${SERVER[0]}"
body=$(jq -nc --arg d "$device" --arg s "$session" '{deviceHash: $d, sessionID: $s, key: "HAVE_PASS", amount: 1}')
curl -sf -H "Content-Type: application/json" -H "Authorization: $WAVEBREAK_API_TOKEN" -d "$body" \
    "$origin/api/changePlayerParam" >/dev/null || fail "the pass was not granted"
stop_server

status=0
for script in "$here"/*.drive; do
    # A script may name driver options of its own on its first line, such as the seed it needs.
    options=$(sed -n '1s/^# options: //p' "$script")
    "$here/../check.sh" "$drive" "$script" --data-dir "$data" $render $options || status=1
done
exit $status

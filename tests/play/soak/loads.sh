#!/bin/bash
# Loads the menu and the city fifty times in one process and samples its resident memory: what it holds after the
# last load may exceed what it held after the first quarter of them by at most a little: ALLOWANCE_MIB, 8 unless
# set (the sanitizers' allocator holds freed blocks back for a while, so its figure swings more).
#   loads.sh DRIVE DATA_DIR [driver options...]
set -euo pipefail
drive=$1 data=$2
shift 2
here=$(dirname "$0")
allowance_kib=$((${ALLOWANCE_MIB:-8} * 1024))
rm -rf "$data"
mkdir -p "$data"
"$drive" --data-dir "$data" "$@" "$here/loads.drive" >"$data/out" 2>"$data/err" &
pid=$!
: >"$data/rss"
while kill -0 "$pid" 2>/dev/null; do
    # One sample per finished load, taken when the state line of that load appears.
    loads=$(grep -c '"scene"' "$data/out" || true)
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    [ -z "$rss" ] || echo "$loads $rss" >>"$data/rss"
    sleep 0.1
done
wait "$pid" || { echo "loads: the game failed: $(tail -n 3 "$data/err")" >&2; exit 1; }
[ "$(grep -c '"scene"' "$data/out")" = 50 ] || { echo "loads: not all fifty loads finished" >&2; exit 1; }
early=$(awk '$1 >= 12 && $1 <= 13 {print $2}' "$data/rss" | sort -n | tail -n 1)
late=$(awk '$1 >= 49 {print $2}' "$data/rss" | sort -n | tail -n 1)
[ -n "$early" ] && [ -n "$late" ] || { echo "loads: too few memory samples" >&2; exit 1; }
echo "loads: resident $((early / 1024)) MiB after 12 loads, $((late / 1024)) MiB after 49"
[ "$late" -le $((early + allowance_kib)) ] || { echo "loads: memory grows with every load" >&2; exit 1; }

#!/bin/bash
# Runs a play script through the driver, then holds the script's "# expect N: FILTER" lines against the Nth `state`
# it printed (counted from 1): each jq filter must come out true. A failed command fails the run as it is.
#   check.sh DRIVE SCRIPT [OPTION...]
set -euo pipefail
drive=$1 script=$2
shift 2
output=$("$drive" "$@" "$script")
mapfile -t states < <(grep '^{"scene"' <<<"$output" || true)
status=0
while IFS= read -r line; do
    [[ $line =~ ^#\ expect\ ([0-9]+):\ (.*)$ ]] || continue
    index=${BASH_REMATCH[1]} filter=${BASH_REMATCH[2]}
    state=${states[$((index - 1))]:-}
    if [ -z "$state" ]; then
        echo "$script: no state number $index for: $filter" >&2
        status=1
    elif ! jq -e "$filter" <<<"$state" >/dev/null; then
        echo "$script: state $index fails: $filter" >&2
        echo "  $state" >&2
        status=1
    fi
done <"$script"
exit $status

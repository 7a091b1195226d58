#!/bin/bash
# Fires every perk of one skin's hero in the perk yard, from its rows in perks.table: the press shows the perk's
# effect, the perk cools down, a press while cooling stops the game for a video, closing the video early lets the
# game run on with the perk still cooling, and a watched video fires the perk again. A skin without rows has no
# perks at all.
#   run.sh DRIVE SKIN [OPTION...]
set -euo pipefail
drive=$1 skin=$2
shift 2
here=$(dirname "$0")
script=$(mktemp --suffix=.drive)
trap 'rm -f "$script"' EXIT

mapfile -t rows < <(awk -v skin="$skin" '$1 == skin' "$here/perks.table")
names=$(for row in "${rows[@]}"; do read -r _ _ perk _ <<<"$row"; echo "$perk"; done | uniq | sed 's/.*/"&"/' | paste -sd,)
count=0
expect() { echo "# expect $count: $1" >>"$script"; }
state() { echo state >>"$script"; count=$((count + 1)); }

{
    echo "pref SELECTED_SKIN $skin"
    echo "wait 1.5"
} >"$script"
state
expect "[.perks[].name] == [$names] and all(.perks[]; .phase == \"available\")"

for row in "${rows[@]}"; do
    read -r _ button perk settle seen effect <<<"$row"
    own="(.perks[] | select(.name == \"$perk\"))"
    if [ "$settle" = take ]; then
        # A few steps ahead to the gun, which the hero takes into empty hands.
        printf 'key W down\nwait 0.7\nkey W up\nwait 0.5\n' >>"$script"
    else
        printf 'wait %s\n' "$settle" >>"$script"
    fi
    printf 'click PerkBtn%s\nwait %s\n' "$button" "$seen" >>"$script"
    state
    if [ "$effect" = refused ]; then
        # Without a weapon in hands the press changes nothing.
        expect "$own.phase == \"available\""
        continue
    fi
    expect "$own.phase != \"available\" and ($effect)"
    echo "wait 11" >>"$script"
    state
    expect "$own.phase == \"cooling\" and $own.fill > 0"
    printf 'click PerkBtn%s\nwait 0.5\n' "$button" >>"$script"
    state
    expect ".timeScale == 0 and $own.phase == \"cooling\""
    printf 'click AdvertCloseBtn\nwait 0.5\n' >>"$script"
    state
    expect ".timeScale == 1 and $own.phase == \"cooling\""
    printf 'click OkBtn\nwait 5\nclick PerkBtn%s\nwait 3.5\n' "$button" >>"$script"
    state
    expect ".timeScale == 1 and ($own.phase == \"running\" or ($own.phase == \"cooling\" and $own.fill < 0.05))"
done

"$here/../check.sh" "$drive" "$script" --scene PerkYard "$@"

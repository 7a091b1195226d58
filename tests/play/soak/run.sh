#!/bin/bash
# Random taps, keys and mouse moves through the menus and levels, one script per seed, each SECONDS of game time
# long: the game must not crash or hang, and half a minute after the storm no busy overlay may be up unless it
# offers its cancel button (a payment waits for the checkout page for as long as the player leaves it open).
#   run.sh DRIVE DATA_DIR FIRST_SEED SEEDS SECONDS [driver options...]
set -euo pipefail
drive=$1 data=$2 first=$3 seeds=$4 seconds=$5
shift 5
width=1280 height=720
keys=(W A S D Space Escape E 1 2 3 C "Left Shift" Return Tab MouseRight)

fail() {
    echo "soak: $*" >&2
    exit 1
}

# Prints a script of random input that lasts about `seconds` of game time.
storm() {
    local elapsed=0 finger=1
    echo "until AuthWindow/Panel/Buttons/GuestBtn"
    echo "click GuestBtn"
    while [ "$elapsed" -lt "$seconds" ]; do
        case $((RANDOM % 6)) in
            0 | 1)
                local x=$((RANDOM % width)) y=$((RANDOM % height))
                echo "touch $finger down $x $y"
                echo "wait 0.0$((RANDOM % 9 + 1))"
                echo "touch $finger move $((x + RANDOM % 200 - 100)) $((y + RANDOM % 200 - 100))"
                echo "touch $finger up $((x + RANDOM % 200 - 100)) $((y + RANDOM % 200 - 100))"
                finger=$((finger % 5 + 1))
                ;;
            2)
                local key=${keys[$((RANDOM % ${#keys[@]}))]}
                echo "key \"$key\" down"
                echo "wait 0.$((RANDOM % 9 + 1))"
                echo "key \"$key\" up"
                ;;
            3) echo "mouse $((RANDOM % 400 - 200)) $((RANDOM % 200 - 100))" ;;
            4)
                echo "key MouseLeft down"
                echo "wait 0.0$((RANDOM % 9 + 1))"
                echo "key MouseLeft up"
                ;;
        esac
        local pause=$((RANDOM % 1500))
        echo "wait $((pause / 1000)).$(printf '%03d' $((pause % 1000)))"
        elapsed=$((elapsed + pause / 1000 + 1))
    done
    echo "wait 30"
    echo "texts"
    echo "buttons"
    echo "state"
}

for seed in $(seq "$first" $((first + seeds - 1))); do
    RANDOM=$seed
    folder="$data/seed-$seed"
    rm -rf "$folder"
    mkdir -p "$folder"
    storm >"$folder/storm.drive"
    "$drive" --data-dir "$folder" --size ${width}x$height --seed "$seed" "$@" "$folder/storm.drive" \
        >"$folder/out" 2>"$folder/err" || fail "seed $seed: $(tail -n 3 "$folder/err")"
    busy=$(jq -r 'select(.texts) | .texts | index("Please wait...") != null' <"$folder/out" | tail -n 1)
    cancel=$(jq -r 'select(.buttons) | .buttons | index("PaymentCancel") != null' <"$folder/out" | tail -n 1)
    [ "$busy" = false ] || [ "$cancel" = true ] || fail "seed $seed: the busy overlay is stuck"
    echo "soak: seed $seed: $(jq -c '{scene, timeScale}' <"$folder/out" | tail -n 1)"
done

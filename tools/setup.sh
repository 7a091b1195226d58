#!/usr/bin/env bash
# Installs the Debian packages the game needs (as root, or through sudo), then configures the build.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$root/tools/packages.txt")
missing=()
for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}" >&2
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
preset=${1:-default}
dir="$root/build"
[ "$preset" = default ] || dir="$root/build/$preset"
[ -f "$dir/build.ninja" ] || cmake --preset "$preset" -S "$root" >&2

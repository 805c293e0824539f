#!/bin/sh
# Renders the dated icon's tiles into docs/screenshots/dock-icon-*.png for a
# person to look at: the four tiles for Wednesday 7 April 2027 in both
# appearances (512 px) and the tray's three sizes of the modern date tile.
#   tools/DockTile/screenshots.sh [path to orvu-dock-tile]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
tool=${1:-"$root/build/ci/tools/orvu-dock-tile"}
out="$root/docs/screenshots"
mkdir -p "$out"
for style in classic modern; do
    for kind in date plain; do
        "$tool" --render --style "$style" --kind "$kind" --date 2027-04-07 --size 512 \
            --out "$out/dock-icon-$style-$kind-light.png"
        "$tool" --render --style "$style" --kind "$kind" --date 2027-04-07 --size 512 --dark \
            --out "$out/dock-icon-$style-$kind-dark.png"
    done
done
for size in 22 32 48; do
    "$tool" --render --style modern --kind date --date 2027-04-07 --size "$size" \
        --out "$out/dock-icon-tray-$size.png"
done

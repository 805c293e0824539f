#!/bin/sh
# Renders the dated icon's tiles into docs/screenshots/date-icon/ for a person
# to look at: the four tiles for Wednesday 7 April 2027 in both appearances
# (512 px) and the tray's three sizes of the modern date tile, drawn by
# orvu-date-icon --render in an X server of its own (Xvfb).
#   tools/DateIcon/screenshots.sh [path to orvu-date-icon]   (default build/ci)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
tool=${1:-"$root/build/ci/tools/orvu-date-icon"}
out="$root/docs/screenshots/date-icon"
date=2027-04-07
if [ ! -x "$tool" ]; then
    echo "screenshots.sh: no orvu-date-icon at $tool (build it first)" >&2
    exit 1
fi
mkdir -p "$out"
# One X server for every render; the tool's arguments come from here only.
exec xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 \
    sh -eu -c '
    tool=$1 out=$2 date=$3
    for style in classic modern; do
        for kind in date plain; do
            "$tool" --render --style "$style" --kind "$kind" --date "$date" --size 512 \
                --out "$out/$style-$kind-light.png"
            "$tool" --render --style "$style" --kind "$kind" --date "$date" --size 512 --dark \
                --out "$out/$style-$kind-dark.png"
        done
    done
    for size in 22 32 48; do
        "$tool" --render --style modern --kind date --date "$date" --size "$size" \
            --out "$out/tray-$size.png"
    done
    echo "screenshots.sh: written to $out"
' screenshots "$tool" "$out" "$date"

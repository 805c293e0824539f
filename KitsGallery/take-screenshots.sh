#!/bin/sh
# Writes the kit gallery's pictures, light and dark, to docs/screenshots/kits/:
# the intro screen, a paged flow, the slideshow mid-slide, both lists and the
# glow in two states, drawn by orvu-kits-gallery in real X11 windows (Xvfb).
# Usage: KitsGallery/take-screenshots.sh [build dir]   (default build/ci)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build/ci"}
gallery="$build/KitsGallery/orvu-kits-gallery"
out="$root/docs/screenshots/kits"
if [ ! -x "$gallery" ]; then
    echo "take-screenshots.sh: no orvu-kits-gallery at $gallery (build it first)" >&2
    exit 1
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
xvfb-run -a -s "-screen 0 1440x900x24" env QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 \
    "$gallery" --screenshots "$scratch" >/dev/null
# The gallery names its pictures kit-gallery-<page>-<light|dark>.png; here the
# folder says what they are.
mkdir -p "$out"
for file in "$scratch"/kit-gallery-*.png; do
    name=$(basename "$file")
    cp "$file" "$out/${name#kit-gallery-}"
done
echo "take-screenshots.sh: written to $out"

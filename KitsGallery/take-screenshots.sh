#!/bin/sh
# Writes the kit gallery's pictures, light and dark, to docs/screenshots/.
# Usage: KitsGallery/take-screenshots.sh [build dir]   (default build/ci)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build/ci"}
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
    "$build/KitsGallery/orvu-kits-gallery" --screenshots "$root/docs/screenshots"

#!/bin/sh
# Rebuilds the demo avatars (the PNG files beside this script) with the
# program make-avatars.cc, drawn by Qt offscreen with the DejaVu Sans font.
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -fPIC -o "$work/make-avatars" "$here/make-avatars.cc" $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$work/make-avatars" "$here"

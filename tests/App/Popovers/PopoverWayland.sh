#!/usr/bin/env bash
# Runs a widget test program as a Wayland client of a headless Weston of its
# own (no outputs shown, no input devices), in a private runtime directory.
#   PopoverWayland.sh QT_PLUGIN_DIR PROGRAM [gtest flags…]
# Exits 77 (the check's skip code) when Weston or Qt's Wayland platform
# plugin is not installed or Weston cannot start here; otherwise with the
# program's own status.
set -euo pipefail
plugins="$1"
shift
skip() {
    echo "SKIPPED: $*" >&2
    exit 77
}
command -v weston >/dev/null || skip "weston is not installed (Debian: weston; scripts/deps --install)"
compgen -G "$plugins/platforms/libqwayland-*.so" >/dev/null ||
    skip "Qt's Wayland platform plugin is not in $plugins/platforms (Debian: qt6-wayland)"

scratch="$(mktemp -d)"
weston_pid=""
cleanup() {
    if [[ -n "$weston_pid" ]]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
runtime="$scratch/runtime"
mkdir -m 0700 "$runtime"
socket="orvu-test-$$"

XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
    --no-config --width=1440 --height=900 --log="$scratch/weston.log" &
weston_pid=$!
# Weston creates its socket once it listens; give it ten seconds.
for _ in $(seq 100); do
    [[ -S "$runtime/$socket" ]] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [[ ! -S "$runtime/$socket" ]]; then
    [[ -f "$scratch/weston.log" ]] && tail -n 20 "$scratch/weston.log" >&2
    skip "a headless Weston did not start here (its log is above)"
fi

# A headless Weston has no seat. Qt 6.4's input context for the text-input
# protocol Weston offers (zwp_text_input_v1) reads the seat's text input
# without checking that there is a seat, and crashes at the first key a line
# edit takes: it is asked for a protocol Weston lacks, so it stays off. (A
# session with a keyboard always has a seat.) Without a seat nor an input
# serial, Qt shows a Qt::Popup as a top-level surface, not an xdg_popup.
#
# The Wayland client libraries keep a few objects to the end (none of them
# Orvu's): they are named in PopoverWayland.lsan.supp. Those libraries are
# built without frame pointers, so the stacks that name them are taken by the
# slow unwinder.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$0")/PopoverWayland.lsan.supp"
status=0
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    QT_WAYLAND_TEXT_INPUT_PROTOCOL=zwp_text_input_v2 "$@" || status=$?
exit "$status"

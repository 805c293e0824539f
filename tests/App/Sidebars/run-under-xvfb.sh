#!/usr/bin/env bash
# Runs a widget test program in real X11 windows (Xvfb), inside a D-Bus session
# and an unlocked gnome-keyring of its own, so the accounts it stores are not
# seen by the test programs that run beside it on the suite's shared keyring.
#   run-under-xvfb.sh PROGRAM [gtest flags…]
# ORVU_XVFB_SCREEN sets the screen (default 1440x900x24); ORVU_XVFB_WM names
# a window manager program to start on that screen first (it returns once it
# manages the display and ends with the server); the environment,
# QT_SCALE_FACTOR among it, reaches the program.
set -euo pipefail
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/data"
export XDG_DATA_HOME="$scratch/data"
# Not exec'd: the trap removes the scratch folder (the keyring's files) once
# the session has ended.
status=0
dbus-run-session -- bash -c '
    printf "orvu-test\n" | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 || true
    exec xvfb-run -a -s "-screen 0 ${ORVU_XVFB_SCREEN:-1440x900x24}" bash -c "
        if [[ -n \"\${ORVU_XVFB_WM:-}\" ]]; then \"\$ORVU_XVFB_WM\" || exit 1; fi
        exec env QT_QPA_PLATFORM=xcb \"\$@\"
    " run-on-display "$@"
' run-under-xvfb "$@" || status=$?
exit "$status"

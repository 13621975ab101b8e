#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillmoor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# In a Wayland session with XWayland the window opens on the X server and takes its place
# there; with no X server it opens on Wayland. A headless Wayland compositor stands in for
# the session.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb-lib.sh"
command -v weston >/dev/null || fail "weston (Debian package weston) is needed for this test"

make_collection "$work/coll"
weston --backend=headless-backend.so --socket=quillmoor-test --idle-time=0 \
  --width=1024 --height=768 >"$work/weston.log" 2>&1 &
weston_pid=$!
trap 'kill $weston_pid 2>/dev/null || true; cleanup' EXIT
for _ in $(seq 50); do
  [ -S "$XDG_RUNTIME_DIR/quillmoor-test" ] && break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/quillmoor-test" ] || fail "weston did not start: $(cat "$work/weston.log")"
session=(XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=quillmoor-test)

# Both displays: the X server, centred by the screen rule.
start_xvfb 1024x768
start_app "$work/coll" "${session[@]}"
got=$(window_geometry)
[ "$got" = "112 84 800 600" ] || fail "with XWayland: window at '$got', expected '112 84 800 600'"
click 775 64
wait_exit 10 || fail "the program ended with status $?"
echo "ok: XWayland -> $got"

# The user's choice of platform wins: on Wayland no window reaches the X server.
env "${session[@]}" QT_QPA_PLATFORM=wayland "$work/coll/quillmoor" >"$work/chosen.log" 2>&1 &
app_pid=$!
sleep 2
kill -0 "$app_pid" 2>/dev/null || fail "the program ended on Wayland: $(cat "$work/chosen.log")"
[ -z "$(xdotool search --onlyvisible --class quillmoor 2>/dev/null)" ] ||
  fail "QT_QPA_PLATFORM=wayland was overridden: the window is on the X server"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
echo "ok: QT_QPA_PLATFORM=wayland is kept"

# Wayland alone: it starts there and keeps running.
env -u DISPLAY "${session[@]}" "$work/coll/quillmoor" >"$work/wayland.log" 2>&1 &
app_pid=$!
sleep 2
kill -0 "$app_pid" 2>/dev/null || fail "the program ended on Wayland alone: $(cat "$work/wayland.log")"
echo "ok: Wayland alone"

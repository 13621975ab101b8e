#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillmoor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The borderless window's place, size and state on screens of several sizes, with no window
# manager; one screenshot of each for people to look at; the exit picture ends the program on
# a click, and not on a press or a release beside it.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb-lib.sh"
shots=${QUILLMOOR_SCREENSHOTS:-$work/shots}

make_collection "$work/coll"
pressed=

# state: "maximized" or "normal", as the window tells the window manager.
state() {
  if xprop -id "$main_window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; then
    echo maximized
  else
    echo normal
  fi
}

# press_and_release X Y X Y: the left button pressed at one point of the window and released
# at another; the program must still run afterwards.
press_and_release() {
  read -r wx wy _ _ < <(window_geometry)
  xdotool mousemove $((wx + $1)) $((wy + $2)) mousedown 1 sleep 0.1 \
    mousemove $((wx + $3)) $((wy + $4)) sleep 0.1 mouseup 1
  sleep 0.5
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended on a press at $1,$2 released at $3,$4"
}

check() { # screen expected-geometry expected-state [env...]
  local screen=$1 expected="$2 $3"
  shift 3
  start_xvfb "$screen"
  start_app "$work/coll" "$@"
  sleep 0.5
  local got
  got="$(window_geometry) $(state)"
  [ "$got" = "$expected" ] || fail "on $screen: window at '$got', expected '$expected'"
  screenshot "$shots/window-$screen${1:+-scaled}.png"
  # The exit picture sits at (759, 48), 32 x 32, in layout pixels; on a screen narrower
  # than the window it lies off the screen.
  local scale=1 width=${screen%x*}
  [ $# -gt 0 ] && scale=2
  if [ "$width" -ge $((800 * scale)) ]; then
    if [ -z "$pressed" ]; then # once is enough
      press_and_release $((775 * scale)) $((64 * scale)) $((740 * scale)) $((64 * scale))
      press_and_release $((740 * scale)) $((64 * scale)) $((775 * scale)) $((64 * scale))
      pressed=yes
    fi
    click $((775 * scale)) $((64 * scale))
    wait_exit 10 || fail "the program ended with status $?"
  fi
  echo "ok: $screen -> $got"
}

# Screens exactly 800 wide maximize the window; others centre it, half the spare pixels on
# each side rounded down, and never above or left of the screen.
while read -r screen x y w h state; do
  check "$screen" "$x $y $w $h" "$state"
done <<EOF
800x600   0 0 800 600 maximized
800x603   0 0 800 600 maximized
801x601   0 0 800 600 normal
803x603   1 1 800 600 normal
1023x767  111 83 800 600 normal
1024x768  112 84 800 600 normal
1025x769  112 84 800 600 normal
1280x1024 240 212 800 600 normal
640x480   0 0 800 600 normal
639x481   0 0 800 600 normal
EOF
# Device-independent layout at twice the density: every control in place, twice the pixels.
check 2048x1536 "224 168 1600 1200" normal QT_SCALE_FACTOR=2

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillmoor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The borderless window's place and size on screens of several widths, with no window
# manager; one screenshot of each for people to look at; the exit picture ends the program.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb-lib.sh"
shots=${QUILLMOOR_SCREENSHOTS:-$work/shots}

make_collection "$work/coll"
check() { # screen expected-geometry [env...]
  local screen=$1 expected=$2
  shift 2
  start_xvfb "$screen"
  start_app "$work/coll" "$@"
  sleep 0.5
  local got
  got=$(window_geometry)
  [ "$got" = "$expected" ] || fail "on $screen: window at '$got', expected '$expected'"
  screenshot "$shots/window-$screen${1:+-scaled}.png"
  # The exit picture sits at (759, 48), 32 x 32, in layout pixels; on a screen narrower
  # than the window it lies off the screen.
  local scale=1 width=${screen%x*}
  [ $# -gt 0 ] && scale=2
  if [ "$width" -ge $((800 * scale)) ]; then
    click $((775 * scale)) $((64 * scale))
    wait_exit 10 || fail "the program ended with status $?"
  fi
  echo "ok: $screen -> $got"
}

check 800x600 "0 0 800 600"
check 1024x768 "112 84 800 600"
check 1280x1024 "240 212 800 600"
check 640x480 "0 0 800 600"
# Device-independent layout at twice the density: every control in place, twice the pixels.
check 2048x1536 "224 168 1600 1200" QT_SCALE_FACTOR=2

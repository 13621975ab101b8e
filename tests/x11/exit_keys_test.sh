#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillmoor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The exit picture from the keyboard, without a window manager, whose close would be the only
# other way out: a Tab stop that shows the focus rectangle, and Return or Space on it ends the
# program as a click does, with status 0.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb-lib.sh"
. "$here/look-lib.sh"

make_collection "$work/coll"
start_xvfb 1024x768
shot=$work/shot.png

# cue: how many pixels of the exit picture's edges are the focus rectangle's dots, which the
# style draws in the inverse of the window colour.
cue() {
  window_shot "$shot"
  local n=0 edge
  for edge in "759 48 32 1" "759 79 32 1" "759 48 1 32" "790 48 1 32"; do
    # shellcheck disable=SC2086
    n=$((n + $(count_colour "$shot" $edge 43,47,55)))
  done
  echo "$n"
}

while read -r -u 3 name key; do
  start_app "$work/coll"
  sleep 0.3
  click 600 150 && sleep 0.2 # the upper pane, first in the tab order
  [ "$(cue)" -lt 8 ] || fail "$name: a focus rectangle round the exit picture before it has the focus"
  xdotool key shift+Tab && sleep 0.3
  n=$(cue)
  [ "$n" -ge 56 ] || fail "$name: $n of the exit picture's edge pixels show the focus rectangle"
  xdotool key Tab && sleep 0.3
  [ "$(cue)" -lt 8 ] || fail "$name: the focus rectangle stays when the focus has gone"
  xdotool key shift+Tab "$key"
  wait_exit 10 || fail "$name: the program ended with status $?"
  echo "ok: $name"
done 3<<ROWS
return Return
space  space
ROWS

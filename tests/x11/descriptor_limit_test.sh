#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillmoor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under limits on open files (too few are refused with the other start-up
# refusals): a low soft limit is raised; at the smallest accepted limit the window starts,
# shows a topic and copies it.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb-lib.sh"

make_collection "$work/coll"
start_xvfb 1024x768

# run_within SOFT:HARD: a topic shown and copied, then the exit picture.
run_within() {
  start_app "$work/coll" prlimit --nofile="$1"
  sleep 0.5
  click 100 92 # the first row of the topic list
  sleep 0.5
  click 300 400 # the lower pane
  xdotool key ctrl+a ctrl+c
  sleep 0.5
  local got
  got=$(xclip -o -selection clipboard)
  [ "$got" = $'把 FormStyle 设为 fsStayOnTop 即可。\n也可以调用 SetWindowPos。' ] ||
    fail "within $1 the clipboard holds '$got'"
  click 775 64
  wait_exit 10 || fail "within $1 the program ended with status $?"
  echo "ok: runs within $1"
}
run_within 12:4096
run_within 32:32

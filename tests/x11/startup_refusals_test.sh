#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillmoor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program refuses: each ends at once with status 1 and exactly one line on stderr
# that says what to do, and no window appears.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb-lib.sh"

make_collection "$work/coll"
start_xvfb 1024x768
live=$DISPLAY
# A display number no server holds, as a dead display would be.
dead=97
while [ -e "/tmp/.X11-unix/X$dead" ] || [ -e "/tmp/.X$dead-lock" ]; do dead=$((dead + 1)); done
app=$work/coll/quillmoor
no_display="Quillmoor needs a graphical display; on a machine without one, run it as \"xvfb-run quillmoor\"."
dead_display="Quillmoor cannot open the display \":$dead\"; check that it is running and that DISPLAY names it."
few_files="Quillmoor needs at least 32 open files but may open only 16; raise the limit (ulimit -n 32) and start it again."

trim() { sed 's/^ *//; s/ *$//' <<<"$1"; }
while IFS='|' read -r -u 3 name run message; do
  name=$(trim "$name") message=$(trim "$message")
  status=0
  err=$(eval "$(trim "$run")" 2>&1 >/dev/null) || status=$?
  [ "$status" = 1 ] || fail "$name: the program ended with status $status"
  [ "$err" = "${!message}" ] || fail "$name: stderr holds '$err'"
  [ -z "$(DISPLAY=$live xdotool search --onlyvisible --class quillmoor 2>/dev/null || true)" ] ||
    fail "$name: a window appeared"
  echo "ok: $name"
done 3<<ROWS
no display               | env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "\$app"   | no_display
dead display             | DISPLAY=:$dead "\$app"                                         | dead_display
dead display, X11 chosen | DISPLAY=:$dead QT_QPA_PLATFORM=xcb "\$app"                      | dead_display
dead display under Wayland | DISPLAY=:$dead WAYLAND_DISPLAY=wayland-99 "\$app"            | dead_display
too few open files       | prlimit --nofile=16:16 "\$app"                                   | few_files
ROWS

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillmoor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under X: click a topic, select all and copy in the answer pane, and read
# the clipboard from outside the program.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb-lib.sh"

make_collection "$work/coll"
start_xvfb 1024x768
start_app "$work/coll"
sleep 0.5
click 100 92 # the first row of the topic list
sleep 0.5
click 300 400 # into the lower pane, for the focus
xdotool key ctrl+a ctrl+c
sleep 0.5
got=$(xclip -o -selection clipboard)
expected=$'把 FormStyle 设为 fsStayOnTop 即可。\n也可以调用 SetWindowPos。'
[ "$got" = "$expected" ] || fail "clipboard holds '$got'"

click 600 150 # the upper pane: its own Select All and Copy
xdotool key ctrl+a ctrl+c
sleep 0.5
got=$(xclip -o -selection clipboard)
expected=$'怎样让一个窗体总是显示在其他窗口上面？\n最好不用定时器。'
[ "$got" = "$expected" ] || fail "clipboard holds '$got'"
echo "ok: clipboard"

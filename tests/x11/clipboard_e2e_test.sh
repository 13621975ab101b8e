#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillmoor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under X: click a topic, select all and copy in each pane, with the keys and
# with the pane's menu, and read the clipboard from outside the program.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb-lib.sh"
. "$here/look-lib.sh"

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
question=$'怎样让一个窗体总是显示在其他窗口上面？\n最好不用定时器。'
[ "$got" = "$question" ] || fail "clipboard holds '$got'"
echo "ok: clipboard keys"

# menu_item N: the Nth item (from 0) of the pane's menu, opened by a right click on the pane.
menu_item() {
  local x y w h
  click 600 150 3
  sleep 0.5
  read -r x y w h < <(other_window)
  [ -n "$x" ] || fail "no menu"
  xdotool mousemove $((x + 40)) $((y + h * (2 * $1 + 1) / 4)) sleep 0.2 click 1
  sleep 0.5
}

# The upper pane's menu: its text and the pane's rich format on the clipboard, in place of
# what another program put there.
printf 'untouched' | xclip -selection clipboard
menu_item 0 # 全选
menu_item 1 # 复制
got=$(xclip -o -selection clipboard)
[ "$got" = "$question" ] || fail "the menu's Copy put '$got' on the clipboard"
xclip -o -selection clipboard -t TARGETS | grep -qx text/html ||
  fail "no rich format on the clipboard: $(xclip -o -selection clipboard -t TARGETS | xargs)"
xclip -o -selection clipboard -t text/html | grep -q '最好不用定时器' ||
  fail "the rich format holds '$(xclip -o -selection clipboard -t text/html)'"
echo "ok: menu copy"

# With nothing selected the menu's Copy leaves the clipboard as it was.
click 600 150 # the caret placed, the selection gone
printf 'untouched' | xclip -selection clipboard
menu_item 1
got=$(xclip -o -selection clipboard 2>&1 || true)
[ "$got" = untouched ] || fail "Copy with nothing selected put '$got' on the clipboard"
echo "ok: menu copy of nothing"

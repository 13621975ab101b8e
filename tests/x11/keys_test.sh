#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillmoor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Keys and the pointer on the real window, judged by what the screen and the clipboard show:
# the drop-down's open list and keys, the list's keys and hover selection, the keys that
# show the selected row, the drop-down's focus cue, keys the toolkit adds outside the panes,
# an error box holding a long path, and the window manager's close.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb-lib.sh"
. "$here/look-lib.sh"

# A forum page of 30 listed topics (the page's last one is never listed). The first title
# is long, so that the list shows whether it is scrolled.
topics=("11:12:$(printf '长%.0s' $(seq 24))")
for n in $(seq 2 31); do topics+=("${n}1:${n}2:Q$n 第${n}个问题"); done
make_collection "$work/coll"
forum_page "$work/coll/doc/1.htm" 1 "${topics[@]}"
gbk_file "$work/coll/doc/messages/21.html" '<html><body>
提问者：赵:<p>
第二个问题的正文。
<hr width=75%>
</body></html>'
gbk_file "$work/coll/doc/messages/22.html" '<html><body>
回复者：钱:<p>
回复：Q2:<p>
第二个回答。
<hr width=75%>
</body></html>'
start_xvfb 1024x768
start_app "$work/coll"
sleep 0.5
shot=$work/shot.png

# Points of the window.
pane=600,150 combo=370,64 home=166,64 forum=238,64
row() { echo "100,$((83 + 2 + $1 * 18 + 9))"; } # the middle of row r in view
copy_keys=ctrl+c,ctrl+Insert,ctrl+a,ctrl+x,shift+Insert,ctrl+v

# Steps. A click waits for what it opens; other steps wait only when told to.
step() {
  local verb=${1%%:*} arg=${1#*:} x y
  IFS=, read -r x y <<<"$arg"
  case $verb in
  click) click "$x" "$y" && sleep 0.4 ;;
  move) read -r wx wy _ _ < <(window_geometry) && xdotool mousemove $((wx + x)) $((wy + y)) ;;
  key) xdotool key ${arg//,/ } ;;
  type) xdotool type "$arg" ;;
  wait) sleep "$arg" ;;
  # for 1.4 s, back and forth by more than the hover rectangle every 0.1 s
  wiggle) (for i in $(seq 14); do step "move:$((x + i % 2 * 3)),$y" && sleep 0.1; done) & ;;
  pick) # entry N of the open list
    read -r x y _ h < <(other_window)
    xdotool mousemove $((x + 30)) $((y + 1 + (h - 2) * (2 * arg + 1) / 16)) click 1 ;;
  place) # the window with its drop-down just above the screen's bottom, or back
    if [ "$arg" = bottom ]; then xdotool windowmove "$main_window" 112 688; else
      xdotool windowmove "$main_window" 112 84; fi && sleep 0.3 ;;
  mark) # the clipboard and the panes as they are now
    printf 'untouched' | xclip -selection clipboard
    window_shot "$shot"
    crop "$shot" 434 83 361 161 "$work/upper.png"
    crop "$shot" 10 275 780 318 "$work/lower.png" ;;
  *) fail "unknown step $1" ;;
  esac
}

# Checks.
replies=([0]=$'把 FormStyle 设为 fsStayOnTop 即可。\n也可以调用 SetWindowPos。' [1]='第二个回答。')

# reply ROW: the lower pane holds the reply of row ROW's topic (copied with its own keys).
check_reply() {
  click 300 400 && xdotool key ctrl+a ctrl+c && sleep 0.3
  local got
  got=$(xclip -o -selection clipboard)
  [ "$got" = "${replies[$1]}" ] || echo "the lower pane holds '$got'"
}
lavender=204,204,255
highlight='abs(r - 10/255) < 0.02 && abs(g - 36/255) < 0.02 && abs(b - 106/255) < 0.02' # the selection colour

# rows POSITION first|later: the one row drawn selected, counted from the top of the view,
# and whether the view starts at the first row.
check_rows() {
  window_shot "$shot"
  local r selected= first red
  for r in $(seq 0 8); do
    [ "$(pixel "$shot" 47 "$(($(row "$r" | cut -d, -f2)))")" != "$lavender" ] && selected+="$r "
  done
  # the first title's text, in whatever colours its row has, inside the focus rectangle
  red=$(convert "$shot" -format '%[fx:p{47,93}.r]' info:)
  first=$(count_where "$shot" 300 86 100 15 "abs(r - $red) > 0.2")
  [ "$first" -gt 20 ] && first=first || first=later
  [ "$selected$first" = "$1 $2" ] || echo "rows '$selected' selected, view starts $first"
}

# list below|above ENTRY: the open list lies right below (above) the drop-down, at least as
# wide, eight entries tall with a scroll bar, and ENTRY is highlighted.
check_list() {
  local x y w h wx wy band height top
  read -r x y w h < <(other_window)
  [ -n "$x" ] || { echo "no list open" && return; }
  read -r wx wy _ _ < <(window_geometry)
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$work/list.png"
  # the highlighted rows, right of the entries' texts and left of the scroll bar
  band=$(convert "$work/list.png" -crop "16x$h+$((w - 40))+0" +repage -scale "1x$h!" \
    -fx "$highlight ? 1 : 0" -depth 8 txt:- | awk -F'[,:]' '/#FFFFFF|white/ {print $2}')
  height=$(echo "$band" | wc -l) top=$(echo "$band" | head -n 1)
  case $1 in
  below) [ "$y" = $((wy + 74)) ] || echo "list at $y, the drop-down's bottom at $((wy + 74))" ;;
  above) [ $((y + h)) = $((wy + 54)) ] || echo "list ends at $((y + h)), not at $((wy + 54))" ;;
  esac
  [ "$x" = $((wx + 311)) ] && [ "$w" -ge 121 ] || echo "list at x $x, $w wide"
  [ -n "$top" ] && [ $(((h - 2) / height)) = 8 ] || echo "list $h tall, entries $height tall"
  [ -n "$top" ] && [ $(((top - 1) / height)) = "$2" ] || echo "highlight at $top, not entry $2"
  [ "$(count_where "$work/list.png" $((w - 17)) 1 15 $((h - 2)) 'r < 0.4')" -gt 4 ] ||
    echo "no scroll bar"
}

check_closed() {
  [ -z "$(other_window)" ] || echo "a list is open"
}

# choice ENTRY: F4 opens the list on the chosen entry.
check_choice() {
  xdotool mousemove 0 0 key F4 && sleep 0.4
  check_list below "$1"
  xdotool key Escape && sleep 0.3
}

# cue on|off: the drop-down's text in the selection colours, or not.
check_cue() {
  window_shot "$shot"
  local n
  n=$(count_where "$shot" 313 56 90 16 "$highlight")
  case $1 in
  on) [ "$n" -gt 200 ] || echo "$n selection-coloured pixels" ;;
  off) [ "$n" = 0 ] || echo "$n selection-coloured pixels" ;;
  esac
}

# clean: the clipboard and the panes as marked.
check_clean() {
  [ "$(xclip -o -selection clipboard)" = untouched ] || echo "the clipboard changed"
  window_shot "$shot"
  crop "$shot" 434 83 361 161 "$work/upper-now.png"
  crop "$shot" 10 275 780 318 "$work/lower-now.png"
  same_pixels "$work/upper.png" "$work/upper-now.png" &&
    same_pixels "$work/lower.png" "$work/lower-now.png" || echo "a pane changed"
}

# Rows run in order, each from where the one before left the window.
run_rows() {
  local name steps check s what args problem
  while IFS='|' read -r -u 3 name steps check; do
    for s in $steps; do step "$s"; done
    sleep 0.3
    read -r what args <<<"$check"
    problem=$("check_$what" $args)
    name=${name// /}
    [ -z "$problem" ] || fail "$name: $problem"
    echo "ok: $name"
  done 3<&0 </dev/null
}

# The forum's rows come first; the drop-down's rows use the categories, whose missing
# indexes say nothing.
run_rows <<EOF
list-arrow-keys     | click:$(row 0) key:Down,Down                   | rows 2 first
list-page-down      | key:Page_Down                                  | rows 7 first
list-next-page      | key:Page_Down                                  | rows 7 later
list-page-up        | key:Page_Up                                    | rows 0 later
list-first-page     | key:Page_Up                                    | rows 0 first
list-end            | key:End                                        | rows 7 later
list-home           | key:Home                                       | rows 0 first
list-typing         | type:Q                                         | rows 0 first
arrows-show-nothing | click:$(row 2) mark key:Up,Up                  | clean
return-shows-row    | key:Return                                     | reply 0
space-shows-row     | key:Tab,Tab,Tab,Down,space                     | reply 1
hover-selects       | click:$(row 0) move:$(row 3) wait:0.8          | rows 3 first
hover-needs-rest    | move:$(row 5) wiggle:$(row 5) wait:0.9         | rows 3 first
hover-after-rest    | wait:1.2                                       | rows 5 first
keys-outrun-hover   | move:$(row 2) wait:0.1 key:End wait:0.8        | rows 7 later
list-copy-keys      | click:$(row 0) mark key:$copy_keys type:Q      | clean
drop-down-copy-keys | click:$pane key:Tab,Tab key:$copy_keys type:Q  | clean
open-list-copy-keys | click:$combo key:$copy_keys type:Q key:Escape  | clean
radio-copy-keys     | click:$forum key:$copy_keys type:Q             | clean
focus-cue           | click:$pane key:Tab,Tab                        | cue on
no-cue-unfocused    | key:Tab                                        | cue off
opens-below         | click:$home click:$combo                       | list below 0
escape-closes       | key:Escape                                     | closed
opens-above         | place:bottom click:$combo                      | list above 0
click-picks-entry   | key:Escape place:centre click:$combo pick:3    | choice 3
arrows-choose       | key:Up,Up                                      | choice 1
alt-down-opens      | key:alt+Down                                   | list below 1
alt-down-closes     | key:alt+Down                                   | closed
f4-opens            | key:F4                                         | list below 1
alt-up-closes       | key:alt+Up                                     | closed
alt-up-opens        | key:alt+Up                                     | list below 1
space-does-not-open | key:Escape key:space                           | closed
EOF

# The pointer that leaves the list before the hover time has run out.
run_rows <<EOF
back-to-the-forum   | click:$forum click:$(row 0)                     | rows 0 first
hover-left-list     | move:$(row 4) move:$pane wait:1.2               | rows 0 first
EOF

# An error box whose text holds a path longer than the screen is wide wraps it and stays on
# the screen. Paths are limited to 259 bytes; this one comes close.
kill "$app_pid" && wait "$app_pid" || true
deep=$work/$(printf '%048d/%048d/%048d/%048d' 1 2 3 4)
make_collection "$deep"
gbk_file "$deep/doc/new/ActiveX技术/index1.txt" $'1,item\n摘要\nEND>'
start_app "$deep"
sleep 0.5
click 166 64 # 大陆: the one item, whose file is missing
sleep 0.5
click 100 92
sleep 1
read -r x y w h < <(other_window)
[ -n "$x" ] || fail "no error box"
# Boxes are never wider than the screen; one that needs all of it has had its text cut.
[ "$x" -gt 0 ] && [ $((x + w)) -lt 1024 ] && [ $((y + h)) -le 768 ] ||
  fail "the error box at $x $y, $w x $h, fills the screen's width"
echo "ok: long path box"

# The window manager's close (Alt+F4) ends the program as the exit picture does.
command -v openbox >/dev/null || fail "openbox (Debian package openbox) is needed for the close by the window manager"
kill "$app_pid" && wait "$app_pid" || true
start_xvfb 1024x768
HOME=$work/home openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 0.5
start_app "$work/coll"
sleep 0.5
xdotool windowactivate --sync "$main_window" key alt+F4
wait_exit 10 || fail "after Alt+F4 the program ended with status $?"
kill "$wm_pid"
echo "ok: alt+F4 closes"

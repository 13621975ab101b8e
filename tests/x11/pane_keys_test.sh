#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillmoor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The text panes at the keyboard and the wheel on the real window, judged by the screen and
# the clipboard: the caret and selection keys, scrolling by whole lines, the pop-up menu
# over a selection, keys that must not change the text, and the wheel over the drop-down.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb-lib.sh"
. "$here/look-lib.sh"

# The reply: line n is n black squares wide, so a line's width in pixels tells which one it
# is; solid, so that every row of a line has ink, whatever the face draws it with.
lines=50
reply=
for n in $(seq $lines); do reply+="$(printf '■%.0s' $(seq "$n"))<br>"$'\n'; done
make_collection "$work/coll"
gbk_file "$work/coll/doc/messages/12.html" "<html><body>
回复者：王芳:<p>
回复：如何让窗体总在最前:<p>
$reply<hr width=75%>
Follow Ups:<br>
</body></html>"
forum_page "$work/coll/doc/2.htm" 2 '21:22:第二页的问题'
start_xvfb 1024x768
start_app "$work/coll"
sleep 0.5
click 100 92 # the topic: the reply fills the lower pane
sleep 0.5
shot=$work/shot.png

# The lower pane's text area, in window coordinates, left of its scroll bar.
tx=11 ty=276 tw=740 th=316

# bands FILE: "TOP BOTTOM" of each run of rows with ink in the text area, from its top.
bands() {
  convert "$1" -crop "${tw}x${th}+${tx}+${ty}" +repage -colorspace gray -threshold 50% \
    -negate -scale "1x$th!" -depth 8 txt:- |
    awk -F'[,:]' 'NR > 1 { ink = $0 !~ /#000000|gray\(0\)|black/
      if (ink && start < 0) start = $2
      if (!ink && start >= 0) { print start, $2 - 1; start = -1 } }
      BEGIN { start = -1 } END { if (start >= 0) print start, '"$th"' - 1 }'
}

# width FILE TOP BOTTOM: the width of the ink in those rows of the text area.
width() {
  convert "$1" -crop "${tw}x$(($3 - $2 + 1))+${tx}+$((ty + $2))" +repage -colorspace gray \
    -threshold 50% -negate -trim -format '%w' info: 2>/dev/null
}

# The first two lines as drawn at the start give the lines' place and pitch.
window_shot "$shot"
mapfile -t start < <(bands "$shot")
[ "${#start[@]}" -ge 10 ] || fail "the reply shows ${#start[@]} lines"
read -r top0 bottom0 <<<"${start[0]}"
read -r top1 _ <<<"${start[1]}"
pitch=$((top1 - top0))
one=$(width "$shot" "$top0" "$bottom0")
read -r a b <<<"${start[1]}"
square=$(($(width "$shot" "$a" "$b") - one))
[ "$square" -gt 6 ] || fail "a square is $square pixels wide"

# line_of TOP BOTTOM: which reply line a band of the current shot shows.
line_of() {
  echo $((($(width "$shot" "$1" "$2") - one + square / 2) / square + 1))
}

# top_line: the reply line at the top of the pane, which must be whole: its ink as tall as the
# first line's (a glyph may start on the pane's top row).
top_line() {
  window_shot "$shot"
  local t b
  read -r t b < <(bands "$shot" | head -n 1)
  [ $((b - t)) -ge $((bottom0 - top0)) ] ||
    { echo "the top line is cut: rows $t to $b" && return; }
  line_of "$t" "$b"
}

# last_line: the lowest reply line shown whole in the pane.
last_line() {
  window_shot "$shot"
  local t b
  read -r t b < <(bands "$shot" |
    awk -v h=$((bottom0 - top0 - 1)) -v end=$((th - 1)) '$2 < end && $2 - $1 >= h' | tail -n 1)
  line_of "$t" "$b"
}

# line_y N: the middle of the pane's line N from the top of the view (0 first), in window
# coordinates.
line_y() { echo $((ty + top0 + $1 * pitch + (bottom0 - top0) / 2)); }

clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
squares() { printf '■%.0s' $(seq "$1"); }
expect() { [ "$1" = "$2" ] || fail "$3: '$1', not '$2'"; }
highlight='hypot(r - 10/255, hypot(g - 36/255, b - 106/255)) < 0.05' # the selection colour, 10,36,106

# caret_drawn X LINE: whether the focused pane draws a caret at X (window coordinates,
# within two pixels) on view line LINE: a line's height of dark pixels there in one of three
# shots, which go when the focus leaves the pane and its caret with it. The focus comes back.
caret_drawn() {
  local i n most=0 y=$((ty + top0 + $2 * pitch)) h=$((bottom0 - top0))
  for i in 1 2 3; do
    window_shot "$shot"
    n=$(count_where "$shot" $(($1 - 2)) "$y" 5 "$h" 'r < 0.4')
    [ "$n" -gt "$most" ] && most=$n
    sleep 0.2
  done
  xdotool key Tab && sleep 0.3
  window_shot "$shot"
  n=$(count_where "$shot" $(($1 - 2)) "$y" 5 "$h" 'r < 0.4')
  xdotool key shift+Tab && sleep 0.3
  [ $((most - n)) -ge $((h - 1)) ]
}

# The caret goes where the click lands; Shift+End selects to the line's end.
text_x=$((tx + 1)) # the text stands a pixel in from the frame
click $((text_x + 2 * square + square / 4)) "$(line_y 4)" && sleep 0.3
xdotool key shift+End ctrl+c && sleep 0.3
expect "$(clipboard)" "$(squares 3)" "a click after two squares, Shift+End and Ctrl+C copy"
click 400 "$(line_y 5)" && sleep 0.1
caret_drawn $((text_x + 6 * square)) 5 || fail "no caret after the sixth line's end"
xdotool key shift+Home ctrl+c && sleep 0.3
expect "$(clipboard)" "$(squares 6)" "a click after the line's end, Shift+Home and Ctrl+C copy"
click 13 "$(line_y 1)" && sleep 0.3
xdotool key shift+End ctrl+c && sleep 0.3
expect "$(clipboard)" "$(squares 2)" "Shift+End and Ctrl+C copy"
echo "ok: the caret where the click lands, Shift+End and Shift+Home select, Ctrl+C copies"

xdotool key Down Home shift+Down shift+Down ctrl+c && sleep 0.3
expect "$(clipboard)" "$(squares 3)"$'\n'"$(squares 4)" "Shift+Down selects lines"
xdotool key Up shift+Right shift+Right shift+Left ctrl+c && sleep 0.3
expect "$(clipboard)" "■" "Shift+Right and Shift+Left select"
xdotool key ctrl+End shift+Up shift+Home ctrl+c && sleep 0.3
expect "$(clipboard)" "$(squares $lines)" "Shift+Up and Shift+Home from the end select"
xdotool key ctrl+Home shift+ctrl+End ctrl+c && sleep 0.3
expect "$(clipboard | wc -l)" "$lines" "Shift+Ctrl+End selects lines"
xdotool key ctrl+Home ctrl+End && sleep 0.3
echo "ok: Shift with the arrows, Home and End selects"

expect "$(last_line)" "$lines" "Ctrl+End shows"
expect "$(top_line | grep -c cut)" 0 "after Ctrl+End: $(top_line)"
echo "ok: Ctrl+End scrolls to the last line"

xdotool key ctrl+Home && sleep 0.3
expect "$(top_line)" 1 "Ctrl+Home shows"
read -r wx wy _ _ < <(window_geometry)
xdotool mousemove $((wx + 400)) $((wy + 450)) click 5 && sleep 0.3
expect "$(top_line)" 4 "one notch down shows"
xdotool click 5 click 5 && sleep 0.3
expect "$(top_line)" 10 "two more notches show"
xdotool click 4 && sleep 0.3
expect "$(top_line)" 7 "one notch up shows"
xdotool mousemove $((wx + 781)) $((wy + 450)) click 5 && sleep 0.3
expect "$(top_line)" 10 "one notch over the scroll bar shows"
echo "ok: each wheel notch scrolls by three whole lines"

# Space and Shift+Space, with the view scrolled, leave it where it is: no page of pixels.
crop "$shot" 10 275 780 318 "$work/before.png"
xdotool key space && sleep 0.3
expect "$(top_line)" 10 "after Space"
xdotool key shift+space && sleep 0.3
expect "$(top_line)" 10 "after Shift+Space"
crop "$shot" 10 275 780 318 "$work/after.png"
same_pixels "$work/before.png" "$work/after.png" || fail "Space changed the pane"
echo "ok: Space does not scroll"

# Page Down brings the first line not shown whole to the top; Page Up takes it back down.
xdotool key ctrl+Home && sleep 0.3
whole=$(last_line)
xdotool key Page_Down && sleep 0.3
expect "$(top_line)" $((whole + 1)) "Page Down shows"
xdotool key Page_Down && sleep 0.3
expect "$(last_line)" "$lines" "a second Page Down, at the end, shows"
xdotool key Page_Up Page_Up && sleep 0.3
expect "$(top_line)" 1 "Page Up shows"
xdotool key shift+Page_Down ctrl+c && sleep 0.3
expect "$(clipboard | wc -l)" "$whole" "lines Shift+Page Down selects"
echo "ok: Page Down and Page Up scroll by whole lines and move the caret"

# The selection stays drawn while the menu is open, left of the menu.
xdotool key ctrl+Home $(printf 'Down %.0s' $(seq 9)) shift+End && sleep 0.3
window_shot "$shot"
band_y=$((ty + top0 + 9 * pitch))
selected=$(count_where "$shot" "$tx" "$band_y" 60 $((bottom0 - top0)) "$highlight")
[ "$selected" -gt 50 ] || fail "the selection shows $selected pixels"
xdotool key shift+F10 && sleep 0.5
read -r mx my _ _ < <(other_window) || true
[ -n "$mx" ] || fail "Shift+F10 opens no menu"
[ $((mx - wx)) -gt $((tx + 60)) ] || fail "the menu at $((mx - wx)) covers the selection"
window_shot "$shot"
now=$(count_where "$shot" "$tx" "$band_y" 60 $((bottom0 - top0)) "$highlight")
expect "$now" "$selected" "selection pixels with the menu open"
xdotool key Escape && sleep 0.3
[ -z "$(other_window)" ] || fail "Escape leaves the menu open"
xdotool key Menu && sleep 0.5
read -r kx ky _ _ < <(other_window) || true
[ "$kx $ky" = "$mx $my" ] || fail "the Menu key opens the menu at $kx $ky, Shift+F10 at $mx $my"
xdotool key Escape && sleep 0.3
click 300 "$(line_y 4)" 3 && sleep 0.5
[ -n "$(other_window)" ] || fail "a right click opens no menu"
window_shot "$shot"
now=$(count_where "$shot" "$tx" "$band_y" 60 $((bottom0 - top0)) "$highlight")
expect "$now" "$selected" "selection pixels with the menu open by the mouse"
xdotool key Escape && sleep 0.3
echo "ok: Shift+F10 opens the menu, and the selection shows while it is open"

# No key and no drag changes the text. The panes are compared without the focus, where no
# caret blinks; the clipboard holds text that a paste would put in.
xdotool key Tab && sleep 0.3
window_shot "$shot"
crop "$shot" 10 275 780 318 "$work/before.png"
printf 'PASTED' | xclip -selection clipboard
click 13 "$(line_y 2)" && sleep 0.3
xdotool type 'typed text'
xdotool key Return BackSpace Delete ctrl+v shift+Insert ctrl+x shift+Delete ctrl+z ctrl+y \
  ctrl+shift+z ctrl+BackSpace ctrl+Delete ctrl+k ctrl+d
xdotool key shift+End && sleep 0.2
read -r wx wy _ _ < <(window_geometry)
xdotool mousemove $((wx + 20)) $(($(line_y 2) + wy)) mousedown 1 sleep 0.3 \
  mousemove $((wx + 40)) $(($(line_y 6) + wy)) sleep 0.3 \
  mousemove $((wx + 60)) $(($(line_y 7) + wy)) sleep 0.3 mouseup 1
xdotool key ctrl+Home Tab && sleep 0.3
window_shot "$shot"
crop "$shot" 10 275 780 318 "$work/after.png"
same_pixels "$work/before.png" "$work/after.png" || fail "keys changed the pane"
xdotool key shift+Tab ctrl+a ctrl+c && sleep 0.3
expect "$(clipboard | head -n 3 | tr -d '\n')" "$(squares 1)$(squares 2)$(squares 3)" \
  "the pane's text after the keys"
echo "ok: no key changes the text"

# The wheel over the closed drop-down leaves the page and the focus where they are, and
# turns the page only while the drop-down has the focus. Over the list and the other pane
# it leaves the focus too.
window_shot "$shot"
crop "$shot" 311 54 121 20 "$work/combo.png"
crop "$shot" 10 83 420 160 "$work/list.png"
click 300 "$(line_y 0)" && sleep 0.3
xdotool mousemove $((wx + 370)) $((wy + 64)) click 5 click 5 click 4 click 5 \
  mousemove $((wx + 200)) $((wy + 150)) click 5 click 4 mousemove $((wx + 600)) $((wy + 150)) \
  click 5 && sleep 0.5
window_shot "$shot"
crop "$shot" 311 54 121 20 "$work/combo-now.png"
crop "$shot" 10 83 420 160 "$work/list-now.png"
same_pixels "$work/combo.png" "$work/combo-now.png" || fail "the wheel changed the drop-down"
same_pixels "$work/list.png" "$work/list-now.png" || fail "the wheel changed the list"
xdotool key ctrl+a ctrl+c && sleep 0.3
expect "$(clipboard | head -n 1)" "$(squares 1)" "the focus after the wheel: Ctrl+C copies"
xdotool key Tab && sleep 0.3
window_shot "$shot"
crop "$shot" 311 54 121 20 "$work/combo.png"
xdotool mousemove $((wx + 370)) $((wy + 64)) click 5 && sleep 0.5
window_shot "$shot"
crop "$shot" 311 54 121 20 "$work/combo-now.png"
crop "$shot" 10 83 420 160 "$work/list-now.png"
! same_pixels "$work/combo.png" "$work/combo-now.png" || fail "the wheel left the page"
! same_pixels "$work/list.png" "$work/list-now.png" || fail "the list kept the first page"
echo "ok: the wheel over the drop-down"

#!/usr/bin/env bash
# Keys and the pointer on the real window, judged by what the screen and the clipboard show:
# the drop-down's open list, keys the toolkit adds outside the panes, hover selection, the
# drop-down's focus cue, and an error box holding a long path.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb-lib.sh"
. "$here/look-lib.sh"

# A forum page of 30 listed topics (the page's last one is never listed).
forum_page() {
  local n
  echo '<html><body><ul>'
  for n in $(seq 31); do
    printf '<li><a href="messages/%d1.html"><b>Q%d 第%d个问题</b></a> - 李明\n<ul>\n' "$n" "$n" "$n"
    printf '<li><a href="messages/%d2.html">Re: 回答</a> - 王芳\n</li>\n<!--end: %d2-->\n' "$n" "$n"
    printf '</ul>\n</li>\n<!--end: %d1-->\n' "$n"
  done
  echo '</ul></body></html>'
}

make_collection "$work/coll"
gbk_file "$work/coll/doc/1.htm" "$(forum_page)"
cp "$work/coll/doc/messages/11.html" "$work/coll/doc/messages/11.html.keep"
start_xvfb 1024x768
start_app "$work/coll"
sleep 0.5
read -r wx wy _ _ < <(window_geometry)

list_x=47           # the empty part of the first column: row colours show there
row_y() { echo $((83 + 2 + $1 * 18 + 9)); } # row r's middle, in the window
lavender=204,204,255
shot=$work/shot.png

# selected_rows: the rows of the list's visible part drawn in the selection colour.
selected_rows() {
  window_shot "$shot"
  local r colour
  for r in $(seq 0 8); do
    colour=$(pixel "$shot" $list_x "$(row_y "$r")")
    [ "$colour" != "$lavender" ] && printf '%d ' "$r"
  done
  echo
}

open_list() {
  click 370 64
  sleep 0.5
  other_window
}

# The drop-down's list opens right below it, as wide, eight entries tall, for the 18 pages
# and the 23 categories alike; a click picks the entry under the pointer.
case_open_list() {
  local x y w h x2 y2 w2 h2
  read -r x y w h < <(open_list)
  [ -n "$x" ] || fail "no list opened"
  [ "$x $y" = "$((wx + 311)) $((wy + 74))" ] || fail "pages list at $x $y"
  [ "$w" -ge 121 ] || fail "pages list $w wide"
  [ $((h * 2)) -lt $((18 * 12)) ] || fail "pages list $h tall: more than eight entries"
  xdotool key Escape
  click 166 64 # 大陆, beside its caption
  sleep 0.5
  read -r x2 y2 w2 h2 < <(open_list)
  [ "$x2 $y2 $w2 $h2" = "$x $y $w $h" ] || fail "categories list at $x2 $y2 $w2 $h2"
  xdotool key Escape
  click 238 64 # back to 港台
  sleep 0.5
}

case_click_picks_entry() {
  local x y w h
  # 第3页 reached with the keys, for reference: the focus on the drop-down, then two down.
  click 600 150
  xdotool key Tab Tab Down Down
  sleep 0.3
  window_shot "$shot"
  crop "$shot" 311 54 121 20 "$work/third.png"
  xdotool key Up Up
  sleep 0.3
  window_shot "$shot"
  crop "$shot" 311 54 121 20 "$work/first.png"
  same_pixels "$work/first.png" "$work/third.png" 2 && fail "pages 1 and 3 look the same"
  read -r x y w h < <(open_list)
  xdotool mousemove $((x + 30)) $((y + 1 + (h - 2) * 5 / 16)) click 1 # the third of eight
  sleep 0.5
  window_shot "$shot"
  crop "$shot" 311 54 121 20 "$work/clicked.png"
  # The control's shading follows the pointer by a step or two; the text must match.
  same_pixels "$work/clicked.png" "$work/third.png" 2 || fail "the click picked another entry"
  xdotool key Home # back to page 1, the one page there is
  sleep 0.3
}

# While it has the focus the drop-down shows its text in the selection colours.
case_focus_cue() {
  click 600 150 # the upper pane
  xdotool key Tab Tab
  sleep 0.3
  window_shot "$shot"
  local focused unfocused
  focused=$(count_where "$shot" 313 56 90 16 'b > 0.6 && r < 0.35')
  xdotool key Tab
  sleep 0.3
  window_shot "$shot"
  unfocused=$(count_where "$shot" 313 56 90 16 'b > 0.6 && r < 0.35')
  [ "$focused" -gt 200 ] && [ "$unfocused" -eq 0 ] ||
    fail "selection-coloured pixels: $focused with the focus, $unfocused without"
}

# Keys pressed outside the panes change neither the clipboard nor the panes.
case_keys_outside_panes() {
  click 100 "$(row_y 0)" # shows topic 1 in the panes; the list has the focus
  sleep 0.5
  window_shot "$shot"
  crop "$shot" 434 83 361 161 "$work/upper.png"
  crop "$shot" 10 275 780 318 "$work/lower.png"
  printf 'untouched' | xclip -selection clipboard
  local where
  for where in list drop-down open-list radio; do
    case $where in
    list) click 100 "$(row_y 0)" ;;
    drop-down) click 600 150 && xdotool key Tab Tab ;;
    open-list) open_list >/dev/null ;;
    radio) click 238 64 ;;
    esac
    sleep 0.3
    xdotool key ctrl+c ctrl+Insert ctrl+a
    sleep 0.3
    [ "$where" = open-list ] && xdotool key Escape && sleep 0.3
    [ "$(xclip -o -selection clipboard)" = untouched ] || fail "a key in the $where copied"
    window_shot "$shot"
    crop "$shot" 434 83 361 161 "$work/upper-after.png"
    crop "$shot" 10 275 780 318 "$work/lower-after.png"
    same_pixels "$work/upper.png" "$work/upper-after.png" &&
      same_pixels "$work/lower.png" "$work/lower-after.png" ||
      fail "a key in the $where changed a pane"
  done
}

# Hover selects the row under the pointer once the pointer has rested; a keyboard move
# made meanwhile stays.
case_hover() {
  click 100 "$(row_y 0)"
  xdotool mousemove $((wx + 200)) $((wy + $(row_y 3)))
  sleep 0.8
  [ "$(selected_rows)" = "3 " ] || fail "hover selected rows '$(selected_rows)', not 3"
  xdotool mousemove $((wx + 200)) $((wy + $(row_y 5)))
  sleep 0.1
  xdotool key End
  sleep 0.8
  [ "$(selected_rows)" = "7 " ] || fail "after End rows '$(selected_rows)' are selected, not the last"
}

# Typing in the list finds nothing: the rows' own texts are empty, only the titles are not.
case_typing() {
  click 100 "$(row_y 1)"
  sleep 0.3
  xdotool type Q
  sleep 0.3
  [ "$(selected_rows)" = "1 " ] || fail "typing selected rows '$(selected_rows)'"
}

for test in ${CASES-open_list click_picks_entry focus_cue keys_outside_panes hover typing}; do
  "case_$test"
  echo "ok: $test"
done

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
click 100 "$(row_y 0)"
sleep 1
read -r x y w h < <(other_window)
[ -n "$x" ] || fail "no error box"
# Boxes are never wider than the screen; one that needs all of it has had its text cut.
[ "$x" -gt 0 ] && [ $((x + w)) -lt 1024 ] && [ $((y + h)) -le 768 ] ||
  fail "the error box at $x $y, $w x $h, fills the screen's width"
echo "ok: long path box"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillmoor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the program draws, read from the screen: the frames' edges to their last pixel and the
# radio buttons' colours and captions on a plain background, so that nothing hides a missing
# edge; the Chinese of a menu, the hint, an error box and the start-up box in the window's
# Song mapping at the size of the text around it, and as dark as the Latin text beside it; the
# classic controls' edges (scroll bars, the drop-down's button, the selected row, the boxes);
# and at twice the density, every edge two device pixels wide and no stray dark line.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb-lib.sh"
. "$here/look-lib.sh"

make_collection "$work/coll"
convert -size 100x50 xc:'rgb(0,96,96)' "$work/coll/pic/background.jpg"
# More titles than the list shows, so that its scroll bar has a thumb; each mixes Latin and
# Chinese in one line.
topics=('11:12:ActiveX 控件怎样注册')
for n in $(seq 2 12); do topics+=("${n}1:${n}2:ActiveX 控件$n"); done
forum_page "$work/coll/doc/1.htm" 1 "${topics[@]}"
# A question taller than its pane, so that the pane's scroll bar has a thumb too.
gbk_file "$work/coll/doc/messages/11.html" "<html><body>
提问者：李明:<p>
$(for n in $(seq 20); do echo "第${n}行 line $n<br>"; done)
<hr width=75%>
</body></html>"
# One item whose text file is missing; its name wraps in the error box, so that whole lines
# of it start at a pixel's edge as the sample does.
gbk_file "$work/coll/doc/new/ActiveX技术/index1.txt" \
  "1,$(printf '错%.0s' $(seq 40))"$'\n摘要\nEND>'
start_xvfb 1024x768
start_app "$work/coll"
sleep 0.5
window_shot "$work/window.png"
# A picture of other proportions than the window's, drawn stretched: the colour of its top-left
# corner all around the controls.
plain=$(pixel "$work/window.png" 20 20)
click 100 92 # the first topic, selected in the focused list
sleep 0.5
window_shot "$work/selected.png"

click 600 150 3 # the upper pane's menu
sleep 0.5
other_shot menu
convert "$work/menu.png" -crop 100%x50% +repage "$work/menu-%d.png" # its two items
read -r m1w m1h < <(identify -format '%w %h\n' "$work/menu.png")
xdotool key Escape
read -r wx wy _ _ < <(window_geometry)
xdotool mousemove $((wx + 770)) $((wy + 60)) sleep 0.2 mousemove $((wx + 772)) $((wy + 62))
sleep 1.5
other_shot hint
click 166 64 # 大陆, then its one item
sleep 0.5
click 100 92
sleep 1
other_shot error
read -r ex ey ew eh < <(other_window)
read -r wx wy ww wh < <(window_geometry)
centred "error box" "$ex $ey $ew $eh" $((wx + ww / 2)) $((wy + wh / 2))
xdotool key Return

# restart_to_box NAME: the program started again, and the box it shows before its window.
restart_to_box() {
  kill "$app_pid" && wait "$app_pid" || true
  "$work/coll/quillmoor" >"$work/app.log" 2>&1 &
  app_pid=$!
  for _ in $(seq 50); do
    [ -n "$(other_window)" ] && break
    sleep 0.1
  done
  other_shot "$1"
}

# Without its background the program says so before it shows the window.
rm "$work/coll/pic/background.jpg"
restart_to_box start-up
read -r bx by bw bh < <(other_window)
centred "start-up box" "$bx $by $bw $bh" 512 384 # the window's middle on this screen
for box in error start-up; do
  plain_button "$work/$box.png" || fail "$box box: $plain_button_fault"
done

# A start-up that fails before it chooses the source, on a first page larger than any real
# one: the window as the layout made it, then a click on 大陆.
convert -size 100x50 xc:'rgb(0,96,96)' "$work/coll/pic/background.jpg"
truncate -s 100M "$work/coll/doc/1.htm"
restart_to_box failed-start-up
xdotool key Return
wait_main_window
xdotool mousemove 0 0
sleep 0.5
window_shot "$work/failed.png"
click 166 64
xdotool mousemove 0 0
sleep 0.5
window_shot "$work/chosen.png"
forum_page "$work/coll/doc/1.htm" 1 "${topics[@]}" # the first page again, whole


# The same window at twice the density.
kill "$app_pid" && wait "$app_pid" || true
convert -size 800x600 xc:'rgb(0,96,96)' "$work/coll/pic/background.jpg"
start_xvfb 1600x1200
start_app "$work/coll" QT_SCALE_FACTOR=2
sleep 0.5
window_shot "$work/double.png"
click 1200 300 3 # the upper pane's menu
sleep 0.5
other_shot double-menu
read -r mw mh < <(identify -format '%w %h\n' "$work/double-menu.png")
xdotool key Escape
read -r wx wy _ _ < <(window_geometry)
xdotool mousemove $((wx + 1540)) $((wy + 120)) sleep 0.2 mousemove $((wx + 1544)) $((wy + 124))
sleep 1.5
other_shot double-hint
read -r hw hh < <(identify -format '%w %h\n' "$work/double-hint.png")
click 740 128 # the drop-down's open list
sleep 0.5
other_shot double-list
read -r pw ph < <(identify -format '%w %h\n' "$work/double-list.png")

shadow=128,128,128 highlight=255,255,255 sky=166,202,240 face=212,208,200 dark=64,64,64
white=255,255,255 lavender=204,204,255 selection=10,36,106
red='r > 0.6 && g < 0.4 && b < 0.4'

# check_drawn: each row of its input, a name, a picture, a rectangle ("-": all of it), and what
# the rectangle shows:
#   R,G,B, plain          a colour every pixel has (plain: the window's background)
#   blank                 no text: no pixel darker than grey
#   like:PICTURE[:X]      what PICTURE shows at the same place (or at X, on the same row)
#   text:T, caption:T     T as the sample draws it; a caption in 隶书 at 16 pixels and lime
#   entry:T               T as the drop-down's entries draw it, 宋体 at 12 pixels in black
#   picture:N             the image list's picture N
#   error-icon:T          an error icon, left of the text T
#   no-icon:T             nothing but the background left of the text T
#   title:T               a window whose title is T
#   ink:X,Y,W,H           Chinese ink mostly near-black, as dark as the Latin ink at X,Y,W,H
#   dither[:S]            the scroll bar's dotted groove, its dots S pixels square (the scale)
#   face-or-arrow         the button face with nothing but a black arrow on it
#   no-dark-line          no near-black pixel
#   cue:R,G,B             the focus rectangle's dots over R,G,B: every other pixel in its inverse
check_drawn() {
  local name picture x y w h expected file part
  while read -r name picture x y w h expected; do
    file=$work/$picture.png part=$file
    [ "$x" = - ] || { crop "$file" "$x" "$y" "$w" "$h" "$work/part.png" && part=$work/part.png; }
    check_one
  done
}

check_one() {
  local like at tx ty box bw bh bx
  case $expected in
  text:*)
    shows_text "$file" "${expected#text:}" || fail "$name: '${expected#text:}' drawn otherwise"
    ;;
  ink:*)
    IFS=, read -r lx ly lw lh <<<"${expected#ink:}"
    chinese=$(dark_ink_share "$file" "$x" "$y" "$w" "$h")
    latin=$(dark_ink_share "$file" "$lx" "$ly" "$lw" "$lh")
    [ "$chinese" -ge 50 ] && within_a_quarter "$chinese" "$latin" ||
      fail "$name: $chinese % of the Chinese ink is near-black, $latin % of the Latin ink"
    ;;
  dither | dither:*)
    whites=$(count_colour "$file" "$x" "$y" "$w" "$h" "$white")
    faces=$(count_colour "$file" "$x" "$y" "$w" "$h" "$face")
    [ "$whites" = $((w * h / 2)) ] && [ "$faces" = $((w * h / 2)) ] ||
      fail "$name: $whites white and $faces face pixels of $((w * h))"
    # at a scale, each dot is a square of that many pixels
    scale=${expected#dither}
    scale=${scale#:}
    convert "$part" -sample "$((100 / ${scale:-1}))%" -sample "$((100 * ${scale:-1}))%" "$work/other.png"
    same_pixels "$part" "$work/other.png" || fail "$name: dots not ${scale:-1} pixels square"
    ;;
  face-or-arrow)
    others=$(count_where "$file" "$x" "$y" "$w" "$h" \
      "max(r, max(g, b)) > 0.05 && hypot(r - 212/255, hypot(g - 208/255, b - 200/255)) > 0.01")
    [ "$others" = 0 ] || fail "$name: $others pixels neither button face nor black"
    ;;
  cue:*)
    IFS=, read -r cr cg cb <<<"${expected#cue:}"
    under=$(count_colour "$file" "$x" "$y" "$w" "$h" "${expected#cue:}")
    dots=$(count_colour "$file" "$x" "$y" "$w" "$h" "$((255 - cr)),$((255 - cg)),$((255 - cb))")
    [ $((dots + under)) = $((w * h)) ] && [ $((dots - under)) -ge -1 ] &&
      [ $((dots - under)) -le 1 ] ||
      fail "$name: $dots dots and $under pixels of ${expected#cue:} of $((w * h)): no focus rectangle"
    ;;
  no-dark-line)
    others=$(count_where "$file" "$x" "$y" "$w" "$h" "max(r, max(g, b)) < 0.2")
    [ "$others" = 0 ] || fail "$name: $others near-black pixels"
    ;;
  caption:*)
    shows_text "$part" "${expected#caption:}" 隶书 16 '#00ff00' ||
      fail "$name: '${expected#caption:}' drawn otherwise"
    ;;
  entry:*)
    shows_text "$part" "${expected#entry:}" 宋体 12 '#000000' ||
      fail "$name: '${expected#entry:}' drawn otherwise"
    ;;
  blank)
    [ "$(count_where "$part" 0 0 "$w" "$h" 'r + g + b < 1.5')" = 0 ] || fail "$name: not blank"
    ;;
  like:*)
    like=${expected#like:} at=$x
    [ "$like" = "${like%:*}" ] || { at=${like#*:} && like=${like%:*}; }
    crop "$work/$like.png" "$at" "$y" "$w" "$h" "$work/like.png"
    same_pixels "$part" "$work/like.png" || fail "$name: not drawn as $like shows it at $at,$y"
    ;;
  picture:*)
    shows_picture "$part" "${expected#picture:}" || fail "$name: not picture ${expected#picture:}"
    ;;
  no-icon:*)
    read -r tx ty < <(text_at "$part" "${expected#*:}") || fail "$name: no '${expected#*:}'"
    crop "$part" 0 "$ty" "$tx" 12 "$work/left.png"
    [ "$(count_where "$part" 0 0 "$tx" $((ty + 12)) "$red")" = 0 ] &&
      [ "$(convert "$work/left.png" -format %k info:)" = 1 ] ||
      fail "$name: something drawn left of its text"
    ;;
  error-icon:*)
    read -r tx ty < <(text_at "$part" "${expected#*:}") || fail "$name: no '${expected#*:}'"
    box=$(convert "$part" -fx "$red ? 1 : 0" -format '%@' info: 2>/dev/null)
    read -r bw bh bx _ < <(echo "$box" | tr 'x+' '  ')
    [ "$bw" -ge 24 ] && [ "$bh" -ge 24 ] && [ $((bx + bw)) -le "$tx" ] ||
      fail "$name: no error icon left of its text at $tx,$ty (red in $box)"
    ;;
  title:*)
    [ "$(cat "${file%.png}.title")" = "${expected#title:}" ] ||
      fail "$name: titled '$(cat "${file%.png}.title")'"
    ;;
  *)
    [ "$expected" = plain ] && expected=$plain
    others=$(($w * $h - $(count_colour "$file" "$x" "$y" "$w" "$h" "$expected")))
    [ "$others" = 0 ] || fail "$name: $others pixels of ${w}x$h+$x+$y are not $expected"
    ;;
  esac
}

check_drawn <<EOF
Bevel1-top-row        window   1  47 431   1 $shadow
Bevel1-left-column    window   1  47   1  30 $shadow
Bevel1-right-column   window 432  47   1  29 $highlight
Bevel1-bottom-row     window   2  76 431   1 $highlight
beside-Bevel1         window 433  47   1  30 plain
below-Bevel1          window   1  77 432   1 plain
Bevel2-top-row        window 434  47 361   1 $shadow
Bevel2-left-column    window 434  47   1  31 $shadow
Bevel2-right-column   window 795  47   1  30 $highlight
Bevel2-bottom-row     window 435  77 324   1 $highlight
beside-Bevel2         window 796  47   1  31 plain
below-Bevel2          window 434  78 325   1 plain
optHome-top-row       window 112  56  57   1 $sky
optHome-bottom-row    window 112  72  57   1 $sky
optHome-left-column   window 112  56   1  17 $sky
optHome-right-column  window 168  56   1  17 $sky
between-the-buttons   window 169  56  15  17 plain
optHK-top-row         window 184  56  57   1 $sky
optHK-bottom-row      window 184  72  57   1 $sky
optHK-left-column     window 184  56   1  17 $sky
optHK-right-column    window 240  56   1  17 $sky
beside-optHK          window 241  56   1  17 plain
optHome-caption       window 112  56  57  17 caption:大陆
optHK-caption         window 184  56  57  17 caption:港台
comPage-frame-top     window 311  54 121   1 $shadow
comPage-frame-bottom  window 311  73 121   1 $shadow
menu-select-all       menu     -   -   -   - text:全选
menu-copy             menu     -   -   -   - text:复制
exit-hint             hint     -   -   -   - text:退出
error-box             error    -   -   -   - text:错错
start-up-box          start-up -   -   -   - text:初始化错误
list-row-ink          window 126  85  77  17 ink:74,85,46,17
menu-outer-left       menu     0   0   1 $((m1h - 1)) $face
menu-inner-left       menu     1   1   1 $((m1h - 3)) $highlight
menu-outer-bottom     menu     1 $((m1h - 1)) $((m1w - 1)) 1 $dark
menu-inner-right      menu $((m1w - 2)) 1 1 $((m1h - 2)) $shadow
menu-item-ink         menu    29   3  22  18 ink:77,3,35,18
pane-line-ink         selected 14 279  13  14 ink:34,279,58,14
error-box-ink         error  422  11  25  13 ink:62,11,35,13
selected-row-picture  selected 12 88  12  12 like:window
selected-row-number   selected 8  86  62   1 $selection
selected-row-title    selected 71 86 341   1 $selection
selected-row-end      selected 71 100 341   1 $selection
selected-row-cue-top  selected 7  85  63   1 cue:$selection
selected-row-cue-left selected 7  85   1  17 cue:$selection
beside-selected-row   selected 414 85  1  17 $lavender
list-bar-outer-left   window 415  85   1  16 $shadow
list-bar-outer-right  window 430  85   1  16 $shadow
list-bar-flat-face    window 416  86  14  14 face-or-arrow
list-bar-thumb-left   window 415 102   1  40 $shadow
list-bar-thumb-face   window 416 102  14  40 $face
list-bar-groove       window 415 200  16   4 dither
beside-list-bar       window 414 120   1  10 $lavender
pane-bar-outer-left   selected 777 85  1  15 $face
pane-bar-inner-left   selected 778 86  1  13 $highlight
pane-bar-outer-right  selected 792 85  1  16 $dark
pane-bar-inner-right  selected 791 86  1  14 $shadow
pane-bar-outer-bottom selected 778 100 14  1 $dark
pane-bar-thumb-inner  selected 778 102 1  30 $highlight
pane-bar-thumb-right  selected 792 101 1  30 $dark
pane-bar-groove       selected 777 200 16  4 dither
beside-pane-bar       selected 776 120  1  10 $lavender
comPage-button-outer-left  window 415 55  1 17 $face
comPage-button-inner-left  window 416 56  1 15 $highlight
comPage-button-outer-right window 430 55  1 18 $dark
comPage-button-bottom      window 416 72 15  1 $dark
comPage-field-left    window 312  55  2  18 $white
double-Bevel1-top     double   2  94 862   2 $shadow
double-Bevel1-left    double   2  94   2  60 $shadow
double-Bevel1-right   double 864  94   2  60 $highlight
double-Bevel1-bottom  double   4 152 862   2 $highlight
double-list-outer     double  10 166   2 322 $shadow
double-list-inner     double  12 168   2 318 $face
double-pane-outer     double 868 166 722   2 $shadow
double-pane-inner     double 870 168 718   2 $face
double-menu-outer-left  double-menu 0 0  2 $((mh - 2)) $face
double-menu-inner-left  double-menu 2 2  2 $((mh - 6)) $highlight
double-menu-outer-bottom double-menu 2 $((mh - 2)) $((mw - 2)) 2 $dark
double-menu-inner-bottom double-menu 4 $((mh - 4)) $((mw - 6)) 2 $shadow
double-hint-left      double-hint 0 0  2 $hh 0,0,0
double-hint-right     double-hint $((hw - 2)) 0 2 $hh 0,0,0
double-hint-bottom    double-hint 0 $((hh - 2)) $hw 2 0,0,0
double-open-list-left double-list 0 0  2 $ph 0,0,0
double-open-list-bottom double-list 0 $((ph - 2)) $pw 2 0,0,0
double-list-bar-groove double 830 400 32   8 dither:2
double-list-top       double   8 164 860   6 no-dark-line
double-list-bottom    double   8 484 860   6 no-dark-line
double-list-left      double   8 164   6 326 no-dark-line
double-list-right     double 862 164   6 326 no-dark-line
double-upper-pane-top double 866 164 726   6 no-dark-line
double-upper-pane-bottom double 866 484 726 6 no-dark-line
double-upper-pane-right double 1586 164 6 326 no-dark-line
double-lower-pane-top double  18 548 1564  4 no-dark-line
double-lower-pane-bottom double 18 1184 1564 4 no-dark-line
double-lower-pane-left double 18 548   4 640 no-dark-line
double-lower-pane-right double 1578 548 4 640 no-dark-line
EOF

# The list's grid: the column lines after each column, 64 and 343 pixels wide, inside the
# list's two-pixel frame, and every row line across both columns, below the listed rows too.
grid=$(pixel "$work/window.png" 70 150)
[ "$grid" != "$lavender" ] || fail "no grid line after the first column"
row_lines=$(for y in $(seq 85 241); do
  [ "$(pixel "$work/window.png" 40 "$y")" != "$grid" ] || echo "$y"
done)
[ "$(echo "$row_lines" | wc -w)" -ge 7 ] || fail "row lines at $row_lines only"

# Which picture is drawn where, the boxes' icons and titles, and the window that a failed
# start-up leaves: 港台 drawn selected as the layout made it, a list without columns that shows
# nothing, and a click on 大陆 that takes the selection and lists the categories.
check_drawn <<EOF
below-the-lower-pane     window           0 593 800   7 plain
grid-after-first-column  window          70  85   1 157 $grid
grid-after-second-column window         413  85   1 157 $grid
$(for y in $row_lines; do echo "grid-row-line-at-$y window 7 $y 407 1 $grid"; done)
row-picture              window           7  85  63  17 picture:2
menu-select-all-picture  menu-0           -   -   -   - picture:1
menu-copy-picture        menu-1           -   -   -   - picture:0
error-box-icon           error            -   -   -   - error-icon:错错
error-box-title          error            -   -   -   - title:Quillmoor
start-up-box-no-icon     start-up         -   -   -   - no-icon:初始化错误
start-up-box-title       start-up         -   -   -   - title:Quillmoor
failed-start-up-box      failed-start-up  -   -   -   - text:初始化错误
failed-港台-selected     failed         184  56  16  17 like:window
failed-大陆-unselected   failed         112  56  16  17 like:window
failed-drop-down-empty   failed         313  56  90  16 blank
failed-list-shows-none   failed           7  85 424 157 $lavender
chosen-大陆-selected     chosen         112  56  16  17 like:window:184
chosen-港台-unselected   chosen         184  56  16  17 like:window:112
chosen-drop-down-lists   chosen         311  54 121  20 entry:ActiveX技术
chosen-list-shows-none   chosen           7  85 424 157 $lavender
EOF
echo "ok: look"

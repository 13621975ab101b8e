#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillmoor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the program draws, read from the screen: the frames' edges to their last pixel and the
# radio buttons' colours and captions on a plain background, so that nothing hides a missing
# edge; the Chinese of a menu, the hint, an error box and the start-up box in the window's
# Song mapping at the size of the text around it, and as dark as the Latin text beside it; the
# classic controls' edges (scroll bars, the drop-down's button, the selected row, the boxes,
# the held OK button), arrows, radio marks and menu items; the blinking caret and the
# keyboard's menu; at twice the density, every edge two device pixels wide, no stray dark
# line and each picture as its drawing for that scale; at 1.25 and 1.5, frames, grid and
# groove in whole device pixels; and under openbox, boxes wide enough for their title.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb-lib.sh"
. "$here/look-lib.sh"

shadow=128,128,128 highlight=255,255,255 sky=166,202,240 face=212,208,200 dark=64,64,64
white=255,255,255 lavender=204,204,255 selection=10,36,106 lime=0,255,0
red='r > 0.6 && g < 0.4 && b < 0.4'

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
# A reply taller than its pane, so that its caret can be scrolled out of view.
gbk_file "$work/coll/doc/messages/12.html" "<html><body>
回复者：王芳:<p>
回复：如何让窗体总在最前:<p>
把 FormStyle 设为 fsStayOnTop 即可。<br>
$(for n in $(seq 60); do echo "回复第${n}行<br>"; done)
<hr width=75%>
Follow Ups:<br>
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

# The arrows: the classic 7 by 4 glyph on the list's scroll bar and the drop-down's button,
# moved by one pixel while the drop-down's button is held.
read -r wx wy _ _ < <(window_geometry)
xdotool mousemove $((wx + 422)) $((wy + 63)) mousedown 1 && sleep 0.4
window_shot "$work/held-drop-down.png"
xdotool mouseup 1 key Escape && sleep 0.3
for arrow in "list-bar-up window 415 85 16 16 7 4 4 6" \
  "drop-down window 415 55 16 18 7 4 4 7" "held-drop-down held-drop-down 415 55 16 18 7 4 5 8"; do
  read -r name picture x y w h aw ah ax ay <<<"$arrow"
  read -r gw gh gx gy < <(ink_box "$work/$picture.png" "$x" "$y" "$w" "$h")
  [ "$gw $gh $gx $gy" = "$aw $ah $ax $ay" ] ||
    fail "$name arrow: ${gw}x$gh at +$gx+$gy in its button, not ${aw}x$ah at +$ax+$ay"
done

# The caret blinks: of four grabs of the lower pane, half a flash time apart, some differ.
click 300 290
grabs=$(for _ in 1 2 3 4; do
  window_shot "$work/blink.png"
  convert "$work/blink.png" -crop 760x316+11+276 +repage -format '%#\n' info:
  sleep 0.45
done | sort -u | wc -l)
[ "$grabs" -ge 2 ] || fail "the caret stays as it is over four grabs half a flash time apart"

# The keyboard's menu with the caret scrolled out of view, above it and then below it: at
# the view's top-left corner, on the window, by Shift+F10 and by the Menu key alike.
keyboard_menus_at_the_view_corner() {
  local key mx my
  for key in shift+F10 Menu; do
    xdotool key "$key" && sleep 0.4
    read -r mx my _ _ < <(other_window) || true
    [ "$mx $my" = "$((wx + 11)) $((wy + 276))" ] ||
      fail "$key with the caret $1 opens the menu at '$mx $my', not at the view's corner"
    xdotool key Escape && sleep 0.2
  done
}
xdotool mousemove $((wx + 300)) $((wy + 400)) && sleep 0.1
xdotool $(printf 'click 5 %.0s' $(seq 10)) && sleep 0.4
keyboard_menus_at_the_view_corner "above the view"
click 300 560
xdotool $(printf 'click 4 %.0s' $(seq 10)) && sleep 0.4
keyboard_menus_at_the_view_corner "below the view"

click 600 150 3 # the upper pane's menu
sleep 0.5
other_shot menu
convert "$work/menu.png" -crop 100%x50% +repage "$work/menu-%d.png" # its two items
read -r m1w m1h < <(identify -format '%w %h\n' "$work/menu.png")
# An item's highlight as tall as a classic menu's, 18 pixels, and its text 3 to 6 pixels
# behind its picture.
read -r mx my _ _ < <(other_window)
xdotool mousemove $((mx + 60)) $((my + 8)) && sleep 0.3
other_shot menu-hover
tall=$(count_colour "$work/menu-hover.png" 60 0 1 "$m1h" "$selection")
[ "$tall" = 18 ] || fail "a menu item's highlight is $tall pixels tall, not 18"
convert -size 16x16 "xc:$(commonest "$work/menu-0.png")" "$QUILLMOOR_SOURCE/resources/imagelist-1.png" \
  -composite "$work/picture.png"
read -r px _ < <(found_at "$work/menu-0.png" "$work/picture.png" 0.02)
read -r tx _ < <(text_at "$work/menu-0.png" 全选)
gap=$((tx - px - 16))
[ "$gap" -ge 3 ] && [ "$gap" -le 6 ] || fail "a menu item's text stands $gap pixels behind its picture"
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
# Its OK button held down, drawn pushed in: inside the default button's black ring, dark
# shadow at the top and left and highlight at the bottom and right, where the button at rest
# has them the other way round. Released beside the button, so that the box stays.
read -r bw bh bx by < <(button_box "$work/error.png")
xdotool mousemove $((ex + bx + bw / 2)) $((ey + by + bh / 2)) mousedown 1 && sleep 0.3
other_shot held-error
xdotool mousemove $((ex + bx + bw / 2)) $((ey + by + bh + 20)) mouseup 1 && sleep 0.2
black=0,0,0
for side in "top $((bx + bw / 2)) $by 1 3" "left $bx $((by + bh / 2)) 3 1" \
  "bottom $((bx + bw / 2)) $((by + bh - 3)) 1 3 reversed" \
  "right $((bx + bw - 3)) $((by + bh / 2)) 3 1 reversed"; do
  read -r name x y w h turn <<<"$side"
  case $name in
  top | left) resting="$black*1 $face*1 $highlight*1" held="$black*1 $dark*1 $shadow*1" ;;
  *) resting="$black*1 $dark*1 $shadow*1" held="$black*1 $highlight*1 $face*1" ;;
  esac
  for state in resting held; do
    picture=error
    [ $state = held ] && picture=held-error
    drawn=$(runs "$work/$picture.png" "$x" "$y" "$w" "$h" $turn)
    [ "$drawn" = "${!state}" ] || fail "OK button $state, $name edge: $drawn, not ${!state}"
  done
done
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
xdotool key Escape
read -r gw gh gx gy < <(ink_box "$work/double.png" 830 110 32 36)
[ "$gw $gh $gx $gy" = "14 8 8 14" ] ||
  fail "the drop-down's arrow at twice the density: ${gw}x$gh at +$gx+$gy, not 14x8 at +8+14"
click 332 128 # 大陆, then its one item: the error box at twice the density
sleep 0.5
click 200 184
sleep 1
other_shot double-error
xdotool key Return


# check_drawn: each row of its input, a name, a picture, a rectangle ("-": all of it), and what
# the rectangle shows:
#   R,G,B, plain          a colour every pixel has (plain: the window's background)
#   blank                 no text: no pixel darker than grey
#   like:PICTURE[:X]      what PICTURE shows at the same place (or at X, on the same row)
#   text:T, caption:T     T as the sample draws it; a caption in the radio buttons' font, lime
#   entry:T               T as the drop-down's entries draw it, 宋体 at 12 pixels in black
#   picture:N             the image list's picture N
#   error-icon:T          an error icon, left of the text T
#   no-icon:T             nothing but the background left of the text T
#   title:T               a window whose title is T
#   ink:X,Y,W,H           Chinese ink mostly near-black, as dark as the Latin ink at X,Y,W,H
#   dither[:S]            the scroll bar's dotted groove, its dots S pixels square (the scale)
#   face-or-arrow         the button face with nothing but a black arrow on it
#   no-dark-line          no near-black pixel
#   drawing:FILE          the picture file FILE of resources/, pixel for pixel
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
    shows_text "$part" "${expected#caption:}" radio 16 '#00ff00' ||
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
  drawing:*)
    shows_drawing "$part" "$QUILLMOOR_SOURCE/resources/${expected#drawing:}" ||
      fail "$name: not ${expected#drawing:} pixel for pixel"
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
double-select-all-picture double-menu - - -  - drawing:imagelist-1-32.png
double-copy-picture   double-menu  -   -   -   - drawing:imagelist-0-32.png
double-row-picture    double  14 170 126  34 drawing:imagelist-2-32.png
double-exit-picture   double 1518 96  64  56 drawing:exit-64.png
double-error-icon     double-error -   -   -   - drawing:box-error-64.png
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

# The list's grid in the button face: the column lines after each column, 64 and 343 pixels
# wide, inside the list's two-pixel frame, and every row line across both columns, below the
# listed rows too.
grid=$(pixel "$work/window.png" 70 150)
[ "$grid" = "$face" ] || fail "the grid line after the first column is $grid"
row_lines=$(for y in $(seq 85 241); do
  [ "$(pixel "$work/window.png" 40 "$y")" != "$grid" ] || echo "$y"
done)
[ "$(echo "$row_lines" | wc -w)" -ge 7 ] || fail "row lines at $row_lines only"

# The radio marks drawn from whole pixels, in the classic colours alone; the captions in pure
# lime; the lower pane's text a pixel or two in from its frame.
for mark in "optHome 113 58" "optHK 185 58"; do
  read -r name x y <<<"$mark"
  others=$(convert "$work/window.png" -crop "12x12+$x+$y" +repage -depth 8 -format %c histogram:info:- |
    sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p' |
    grep -cvx "$sky\|$white\|$shadow\|0,0,0" || true)
  [ "$others" = 0 ] || fail "$name's mark has $others colours besides the classic ones"
  [ "$(count_colour "$work/window.png" $((x + 16)) $((y - 2)) 40 17 "$lime")" -ge 40 ] ||
    fail "$name's caption has few pure lime pixels"
done
read -r _ _ inset _ < <(ink_box "$work/selected.png" 11 277 40 14)
[ "$inset" -ge 1 ] && [ "$inset" -le 2 ] || fail "the lower pane's text starts $inset pixels in"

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

# At fractional scales each frame's rings are whole device pixels, as wide on each of its
# four sides (one device pixel here): the upper pane's and the list's two flat bevels, the
# lower pane's one, the top bar's lowered bevel; and the list's row lines all as wide.
# device X: where the toolkit puts layout pixel X's edge at the scale.
device() {
  awk -v x="$1" -v s="$scale" 'BEGIN { printf "%d", x * s + 0.5 }'
}
for scale in 1.25 1.5; do
  kill "$app_pid" && wait "$app_pid" || true
  start_xvfb 1400x1000
  start_app "$work/coll" QT_SCALE_FACTOR=$scale
  sleep 0.5
  window_shot "$work/scaled.png"
  for frame in "upper-pane 434 83 361 161 $shadow*1,$face*1 $shadow*1,$face*1" \
    "topic-list 5 83 428 161 $shadow*1,$face*1 $shadow*1,$face*1" \
    "lower-pane 10 275 780 318 $shadow*1 $shadow*1" "Bevel1 1 47 432 30 $shadow*1 $highlight*1"; do
    read -r name x y w h near far <<<"$frame"
    left=$(device "$x") top=$(device "$y") right=$(($(device $((x + w))) - 1))
    bottom=$(($(device $((y + h))) - 1))
    middle_x=$(((left + right) / 2)) middle_y=$(((top + bottom) / 2))
    for side in "top $middle_x $top 1 4 $near" "left $left $middle_y 4 1 $near" \
      "bottom $middle_x $((bottom - 3)) 1 4 $far reversed" \
      "right $((right - 3)) $middle_y 4 1 $far reversed"; do
      read -r edge ex ey ew eh rings turn <<<"$side"
      drawn=$(runs "$work/scaled.png" "$ex" "$ey" "$ew" "$eh" $turn | tr ' ' ,)
      case "$drawn," in
      "${rings},"*) ;;
      *) fail "$name at $scale, $edge edge: $drawn, not $rings then the inside" ;;
      esac
    done
  done
  row_lines=$(runs "$work/scaled.png" "$(device 300)" "$(device 85)" 1 "$(device 155)" | tr ' ' '\n' |
    grep "^$face\*" | sort -u)
  [ "$row_lines" = "$face*1" ] || fail "the list's row lines at $scale: $(echo $row_lines)"
  # the list's scroll bar groove: even dots of one device pixel, highlight and face by turns
  for row in 0 1 2 3; do
    dots=$(runs "$work/scaled.png" "$(device 417)" $(($(device 200) + row)) 12 1 | tr ' ' '\n' |
      sed 's/.*\*//' | sort -u)
    [ "$dots" = 1 ] || fail "the list's groove at $scale has dots $(echo $dots) pixels wide"
  done
done

# Under a window manager a box is wide enough for its whole title: openbox draws it as wide
# as on a window with room to spare, for the start-up box at scale 1 and at twice the
# density and for the error box of a missing page.
command -v openbox >/dev/null || fail "openbox (Debian package openbox) is needed for the boxes' titles"
kill "$app_pid" && wait "$app_pid" || true
start_xvfb 1400x1000
mkdir -p "$work/home"
HOME=$work/home openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 1
# drawn_title WINDOW: how wide openbox draws the window's title, read from the screen at
# the place its frame's extents give the title bar.
drawn_title() {
  local x y w _ left right top
  read -r x y w _ < <(geometry_of "$1")
  IFS=', ' read -r left right top _ < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //')
  screenshot "$work/screen.png"
  title_width "$work/screen.png" $((x - left)) $((y - top)) $((w + left + right)) "$top"
}
xmessage -title Quillmoor "a message wider than any title, so that the title has room" &
reference_pid=$!
sleep 1
reference=$(xdotool search --sync --name "^Quillmoor$" | head -n 1)
[ "$(xprop -id "$reference" WM_NAME)" = 'WM_NAME(STRING) = "Quillmoor"' ] || fail "no reference title"
full=$(drawn_title "$reference")
kill "$reference_pid"
[ "$full" -gt 30 ] || fail "openbox draws the title $full pixels wide with room to spare"
# box_title NAME: fails unless the box on the screen shows the whole title.
box_title() {
  local id
  for id in $(xdotool search --onlyvisible --class quillmoor); do
    [ "$id" = "${main_window:-}" ] && continue
    [ "$(xprop -id "$id" WM_NAME)" = 'WM_NAME(STRING) = "Quillmoor"' ] || fail "$1: titled otherwise"
    drawn=$(drawn_title "$id")
    [ "$drawn" -ge $((full - 1)) ] || fail "$1: its title drawn $drawn pixels wide of $full"
    return 0
  done
  fail "no $1"
}
rm "$work/coll/pic/background.jpg"
for scale in 2 1; do
  main_window=
  QT_SCALE_FACTOR=$scale "$work/coll/quillmoor" >"$work/app.log" 2>&1 &
  app_pid=$!
  sleep 2
  box_title "start-up box at scale $scale"
  xdotool key Return
  [ $scale = 1 ] && break
  kill "$app_pid" && wait "$app_pid" || true
done
wait_main_window
click 371 64 # the drop-down's list: 第6页, whose file is missing
sleep 0.3
xdotool key Down Down Down Down Down Return
sleep 1
box_title "error box"
xdotool key Return
kill "$wm_pid"
echo "ok: look"

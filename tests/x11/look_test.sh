#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillmoor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the program draws, read from the screen: the frames' edges to their last pixel and the
# radio buttons' colours and captions on a plain background, so that nothing hides a missing
# edge; and the Chinese of a menu, the hint, an error box and the start-up box in the window's
# Song mapping at the size of the text around it.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb-lib.sh"
. "$here/look-lib.sh"

make_collection "$work/coll"
convert -size 800x600 xc:'rgb(0,96,96)' "$work/coll/pic/background.jpg"
# One item whose text file is missing; its name wraps in the error box, so that whole lines
# of it start at a pixel's edge as the sample does.
gbk_file "$work/coll/doc/new/ActiveX技术/index1.txt" \
  "1,$(printf '错%.0s' $(seq 40))"$'\n摘要\nEND>'
start_xvfb 1024x768
start_app "$work/coll"
sleep 0.5
window_shot "$work/window.png"
plain=$(pixel "$work/window.png" 50 60) # inside Bevel1, where nothing is drawn

click 600 150 3 # the upper pane's menu
sleep 0.5
other_shot menu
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
xdotool key Return

# Without its background the program says so before it shows the window.
kill "$app_pid" && wait "$app_pid" || true
rm "$work/coll/pic/background.jpg"
"$work/coll/quillmoor" >"$work/app.log" 2>&1 &
app_pid=$!
for _ in $(seq 50); do
  [ -n "$(other_window)" ] && break
  sleep 0.1
done
other_shot start-up

shadow=128,128,128 highlight=255,255,255 sky=166,202,240
# name, picture, rectangle ("-": all of it), what it shows: a colour every pixel has
# ("plain": the background), a text as the sample draws it, or a caption in 隶书 at 16 pixels
# and lime.
while read -r name picture x y w h expected; do
  file=$work/$picture.png
  [ "$x" = - ] || { crop "$file" "$x" "$y" "$w" "$h" "$work/part.png" && part=$work/part.png; }
  case $expected in
  text:*)
    shows_text "$file" "${expected#text:}" || fail "$name: '${expected#text:}' drawn otherwise"
    ;;
  caption:*)
    shows_text "$part" "${expected#caption:}" 隶书 16 '#00ff00' ||
      fail "$name: '${expected#caption:}' drawn otherwise"
    ;;
  *)
    [ "$expected" = plain ] && expected=$plain
    others=$(($w * $h - $(count_colour "$file" "$x" "$y" "$w" "$h" "$expected")))
    [ "$others" = 0 ] || fail "$name: $others pixels of ${w}x$h+$x+$y are not $expected"
    ;;
  esac
done <<EOF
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
EOF
echo "ok: look"

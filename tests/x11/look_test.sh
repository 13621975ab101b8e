#!/usr/bin/env bash
# What the window draws, read from the screen: the frames' edges to their last pixel and the
# radio buttons' colours, on a plain background so that nothing hides a missing edge.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb-lib.sh"
. "$here/look-lib.sh"

make_collection "$work/coll"
convert -size 800x600 xc:'rgb(0,96,96)' "$work/coll/pic/background.jpg"
start_xvfb 1024x768
start_app "$work/coll"
sleep 0.5
shot=$work/window.png
window_shot "$shot"
plain=$(pixel "$shot" 50 60) # inside Bevel1, where nothing is drawn

shadow=128,128,128 highlight=255,255,255 sky=166,202,240
# name, x, y, colour ("plain": the background shows)
while read -r name x y colour; do
  [ "$colour" = plain ] && colour=$plain
  got=$(pixel "$shot" "$x" "$y")
  [ "$got" = "$colour" ] || fail "$name at ($x, $y) is $got, expected $colour"
done <<EOF
Bevel1-top-left        1   47 $shadow
Bevel1-top           300   47 $shadow
Bevel1-left            1   70 $shadow
Bevel1-right-column  432   60 $highlight
Bevel1-bottom-row    200   76 $highlight
Bevel1-bottom-right  432   76 $highlight
beside-Bevel1        433   60 plain
below-Bevel1         200   77 plain
Bevel2-top-left      434   47 $shadow
Bevel2-right-column  795   60 $highlight
Bevel2-bottom-row    600   77 $highlight
beside-Bevel2        796   60 plain
below-Bevel2         600   78 plain
optHome-top-left     112   56 $sky
optHome-bottom-right 168   72 $sky
optHome-top-right    168   56 $sky
optHome-bottom-left  112   72 $sky
optHK-top-left       184   56 $sky
optHK-bottom-right   240   72 $sky
beside-optHK         241   64 plain
comPage-frame-top    311   54 $shadow
comPage-frame-corner 431   73 $shadow
EOF

# The captions are lime on both buttons (their glyphs' edges are blended with the sky blue).
for left in 129 201; do
  lime=$(count_where "$shot" "$left" 56 40 17 'r < 0.2 && g > 0.95 && b < 0.3')
  [ "$lime" -gt 15 ] || fail "caption at x $left has $lime lime pixels"
done
echo "ok: look"

# SPDX-FileCopyrightText: 2026 The Quillmoor developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Helpers for the tests that look at what the program draws: pixels and crops of the main
# window, in window coordinates, and the program's other windows (open lists, boxes).

# window_shot FILE: the main window as drawn on the screen.
window_shot() {
  read -r wx wy ww wh < <(window_geometry)
  import -window root -crop "${ww}x${wh}+${wx}+${wy}" +repage "$1"
}

# pixel FILE X Y: "R,G,B" of one pixel.
pixel() {
  convert "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- |
    sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

# count_colour FILE X Y W H R,G,B: how many pixels of the rectangle have exactly that colour.
count_colour() {
  convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- | grep -c "($6[,)]" || true
}

# count_where FILE X Y W H EXPRESSION: how many pixels of the rectangle satisfy an fx
# expression over r, g and b (from 0 to 1).
count_where() {
  convert "$1" -crop "$4x$5+$2+$3" +repage -fx "$6 ? 1 : 0" -format '%[fx:round(mean*w*h)]' info:
}

# crop FILE X Y W H OUT
crop() {
  convert "$1" -crop "$4x$5+$2+$3" +repage "$6"
}

# same_pixels A B [FUZZ]: whether two pictures are the same, each pixel within FUZZ (a
# percentage, 0 by default).
same_pixels() {
  [ "$(compare -fuzz "${3:-0}%" -metric AE "$1" "$2" null: 2>&1)" = 0 ]
}

# other_window: "X Y WIDTH HEIGHT" of the program's one visible window besides the main one.
other_window() {
  local w
  for w in $(xdotool search --onlyvisible --class quillmoor 2>/dev/null || true); do
    [ "$w" = "$main_window" ] && continue
    geometry_of "$w"
    return 0
  done
}

# other_shot NAME: the program's other window as drawn on the screen, in $work/NAME.png.
other_shot() {
  local x y w h
  read -r x y w h < <(other_window)
  [ -n "$x" ] || fail "no $1 window"
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$work/$1.png"
}

# shows_text FILE TEXT [FAMILY PIXELS COLOUR]: whether FILE shows TEXT somewhere just as the
# glyph sample draws it on FILE's commonest colour.
shows_text() {
  local file=$1 text=$2 background rmse
  shift 2
  background=$(convert "$file" -format %c histogram:info:- | sort -rn |
    sed -n '1s/.*\(#[0-9A-Fa-f]\{6\}\).*/\1/p')
  "$QUILLMOOR_GLYPH_SAMPLE" "$text" "$background" "$work/sample.png" "$@" 2>/dev/null
  convert "$work/sample.png" -trim +repage "$work/sample.png"
  rmse=$(compare -metric RMSE -subimage-search "$file" "$work/sample.png" null: 2>&1 |
    sed -n 's/.*(\([0-9.e+-]*\)).*/\1/p')
  [ -n "$rmse" ] && awk -v d="$rmse" 'BEGIN { exit !(d < 0.05) }'
}

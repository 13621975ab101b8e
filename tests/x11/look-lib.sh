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

# other_shot NAME: the program's other window as drawn on the screen, in $work/NAME.png, and
# its title as the window manager reads it, in $work/NAME.title.
other_shot() {
  local x y w h id
  read -r x y w h < <(other_window)
  [ -n "$x" ] || fail "no $1 window"
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$work/$1.png"
  for id in $(xdotool search --onlyvisible --class quillmoor 2>/dev/null || true); do
    [ "$id" = "$main_window" ] || xprop -id "$id" WM_NAME | sed -n 's/^WM_NAME([A-Z_]*) = "\(.*\)"$/\1/p'
  done | head -n 1 >"$work/$1.title"
}

# commonest FILE: the colour most of FILE's pixels have, as #RRGGBB.
commonest() {
  convert "$1" -format %c histogram:info:- | sort -rn |
    sed -n '1s/.*\(#[0-9A-Fa-f]\{6\}\).*/\1/p'
}

# found_at FILE PART LIMIT: "X Y" where PART lies in FILE, when it is drawn there with an RMSE
# below LIMIT (from 0 to 1).
found_at() {
  compare -metric RMSE -subimage-search "$1" "$2" null: 2>&1 |
    awk -v limit="$3" '{ gsub(/[(),@]/, " ") } NF == 4 && $2 < limit { print $3, $4 }'
}

# text_at FILE TEXT [FAMILY PIXELS COLOUR]: "X Y" where FILE shows TEXT just as the glyph
# sample draws it on FILE's commonest colour, or nothing.
text_at() {
  local file=$1 text=$2
  shift 2
  "$QUILLMOOR_GLYPH_SAMPLE" "$text" "$(commonest "$file")" "$work/sample.png" "$@" 2>/dev/null
  convert "$work/sample.png" -trim +repage "$work/sample.png"
  found_at "$file" "$work/sample.png" 0.05
}

# shows_text FILE TEXT [FAMILY PIXELS COLOUR]: whether FILE shows TEXT somewhere so.
shows_text() {
  [ -n "$(text_at "$@")" ]
}

# shows_picture FILE INDEX: whether FILE shows the image list's picture INDEX, drawn with its
# mask on FILE's commonest colour.
shows_picture() {
  convert -size 16x16 "xc:$(commonest "$1")" "$QUILLMOOR_SOURCE/resources/imagelist-$2.png" \
    -composite "$work/picture.png"
  [ -n "$(found_at "$1" "$work/picture.png" 0.02)" ]
}

# dark_ink_share FILE X Y W H: of the rectangle's ink (pixels clearly darker than a light
# background), the percentage that is near-black.
dark_ink_share() {
  local luma='(0.299 * r + 0.587 * g + 0.114 * b)' ink dark
  ink=$(count_where "$1" "$2" "$3" "$4" "$5" "$luma < 0.55")
  dark=$(count_where "$1" "$2" "$3" "$4" "$5" "$luma < 0.2")
  [ "$ink" -gt 0 ] || { echo 0; return; }
  echo $((dark * 100 / ink))
}

# within_a_quarter A B: whether two percentages differ by at most a quarter of the larger.
within_a_quarter() {
  local larger=$(($1 > $2 ? $1 : $2)) difference=$(($1 > $2 ? $1 - $2 : $2 - $1))
  [ $((difference * 4)) -le "$larger" ]
}

# centred NAME "X Y W H" CX CY: fails unless the rectangle's middle is within a pixel of CX CY.
centred() {
  local x y w h
  read -r x y w h <<<"$2"
  local dx=$((2 * x + w - 2 * $3)) dy=$((2 * y + h - 2 * $4))
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] ||
    fail "$1: middle at ($((x + w / 2)), $((y + h / 2))), not at the window's ($3, $4)"
}

# plain_button FILE: whether a box's one button, the only thing in the box's bottom rows,
# stands as far from the left edge as from the right one and is drawn in the button's
# colours alone (no icon); the fault in plain_button_fault otherwise.
plain_button() {
  local width height top w h x y right others
  read -r width height < <(identify -format '%w %h\n' "$1")
  top=$((height - 35))
  read -r w h x y < <(convert "$1" -crop "${width}x35+0+$top" +repage -trim \
    -format '%w %h %X %Y\n' info: | tr -d +)
  right=$((width - x - w))
  if [ $((x - right)) -gt 1 ] || [ $((right - x)) -gt 1 ]; then
    plain_button_fault="button $x px from the left edge and $right px from the right one"
    return 1
  fi
  # face, its inverse (the dotted focus cue), highlight, shadow, dark shadow and black
  others=$(count_where "$1" "$x" $((top + y)) "$w" "$h" "hypot(r - 212/255, hypot(g - 208/255, \
    b - 200/255)) > 0.01 && hypot(r - 43/255, hypot(g - 47/255, b - 55/255)) > 0.01 && \
    (r != g || g != b || (abs(r - 64/255) > 0.01 && abs(r - 128/255) > 0.01 && r > 0.01 && \
    r < 0.99))")
  [ "$others" = 0 ] || { plain_button_fault="$others pixels on the button in other colours"; return 1; }
}

# runs FILE X Y W H [reversed]: the colours along a line one pixel wide or high, from its
# start (from its end when reversed), as runs "R,G,B*LENGTH" separated by spaces.
runs() {
  local turn=()
  [ "${6:-}" = reversed ] && turn=(-rotate 180)
  convert "$1" -crop "$4x$5+$2+$3" +repage "${turn[@]}" -depth 8 txt:- |
    sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p' |
    uniq -c | awk '{ printf "%s%s*%d", (NR > 1 ? " " : ""), $2, $1 } END { print "" }'
}

# ink_box FILE X Y W H: "W H X Y" of the near-black pixels of the rectangle, X and Y from
# its corner.
ink_box() {
  convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace gray -threshold 20% -negate -trim \
    -format '%w %h %X %Y\n' info: | tr -d +
}

# shows_drawing FILE PNG: whether FILE shows the picture file PNG pixel for pixel, drawn
# with its transparency on FILE's commonest colour; a FILE smaller than the picture, the
# picture's top-left part as large as FILE.
shows_drawing() {
  local dw dh fw fh
  read -r dw dh < <(identify -format '%w %h\n' "$2")
  read -r fw fh < <(identify -format '%w %h\n' "$1")
  convert -size "${dw}x$dh" "xc:$(commonest "$1")" "$2" -composite \
    -crop "$((fw < dw ? fw : dw))x$((fh < dh ? fh : dh))+0+0" +repage "$work/drawing.png"
  [ -n "$(found_at "$1" "$work/drawing.png" 0.01)" ]
}

# title_width FILE X Y W H: how wide openbox drew a title: the light text in the title bar
# at X Y W H between the window's icon and its three buttons.
title_width() {
  convert "$1" -crop "$(($4 - 72))x$5+$(($2 + 24))+$3" +repage -colorspace gray -threshold 85% \
    -trim -format '%w\n' info: 2>/dev/null
}

# button_box FILE: "W H X Y" of a box's one button, its default ring included: what stands in
# the box's bottom rows on the button face, below the text.
button_box() {
  local width height top w h x y
  read -r width height < <(identify -format '%w %h\n' "$1")
  top=$((height - 40))
  read -r w h x y < <(convert "$1" -crop "${width}x35+0+$top" +repage -trim \
    -format '%w %h %X %Y\n' info: | tr -d +)
  echo "$w $h $x $((top + y))"
}

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillmoor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up by where the program is installed, under strace: installed where the system can
# give its path, it reads the collection beside it; installed deeper than the system reports
# a path (over 4095 bytes), it shows the start-up error and opens nothing of a collection,
# neither beside it nor under the system's root, not even when the user then chooses a
# category and an item.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb-lib.sh"
. "$here/look-lib.sh"

segment=$(printf 'd%.0s' $(seq 200))

# into DIR DEPTH: enters DIR and DEPTH folders of 200 bytes below it, one at a time, so that
# no call is given the whole path.
into() {
  cd "$1"
  for _ in $(seq "$2"); do
    mkdir -p "$segment"
    cd "$segment"
  done
}

# A visible window of the program whose width matches; sets main_window for the 800 one.
wait_window() {
  local w
  for _ in $(seq 100); do
    for w in $( (xdotool search --onlyvisible --class quillmoor 2>/dev/null || true)); do
      if xwininfo -id "$w" | grep -q "Width: $1\$"; then
        [ "$1" = 800 ] && main_window=$w
        return 0
      fi
    done
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended early: $(cat "$work/app.log")"
    sleep 0.1
  done
  fail "$name: no window of width $1 appeared"
}

start_xvfb 1024x768
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" # the leak checker cannot run traced

# name, folders of 200 bytes below the work folder, what start-up shows
while read -r name depth shows; do
  mkdir -p "$work/$name"
  (into "$work/$name" "$depth" && make_collection .)
  trace=$work/$name.trace
  (into "$work/$name" "$depth" &&
    exec strace -f -qq -y -o "$trace" -e trace=open,openat,openat2 ./quillmoor >"$work/app.log" 2>&1) &
  app_pid=$!
  main_window=
  if [ "$shows" = start-up-error ]; then
    wait_window '[0-9]*'
    sleep 0.5
    other_shot "$name-box"
    shows_text "$work/$name-box.png" 初始化错误 || fail "$name: no start-up error drawn"
    xdotool key Return
  fi
  wait_window 800
  sleep 0.5
  click 166 64 # 大陆, then its first item
  sleep 0.3
  click 100 92
  sleep 0.3
  click 775 64
  wait_exit 10 || fail "$name: the program ended with status $?"

  # Every open of a path of the collection, wherever it lies: its doc or pic folder.
  opened=$(grep -E 'open(at2?)?\(' "$trace" | grep -E '(/|")(doc|pic)(/|"|>)' || true)
  case $shows in
  window) [ -n "$opened" ] || fail "$name: the collection was never opened" ;;
  *) [ -z "$opened" ] || fail "$name: opened
$opened" ;;
  esac
done <<EOF
sound-install    0  window
over-4095-bytes  22 start-up-error
EOF
echo "ok: install paths"

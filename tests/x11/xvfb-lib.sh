# SPDX-FileCopyrightText: 2026 The Quillmoor developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the real-window tests: a private X server, a fixture collection beside a copy of
# the program (it finds its collection from its own path), and a few window helpers.
set -euo pipefail

: "${QUILLMOOR_EXE:?path of the built program}"
: "${QUILLMOOR_SOURCE:?source folder}"
: "${QUILLMOOR_FORUM_PAGE_WRITER:?path of the forum page writer}"

work=$(mktemp -d /tmp/quillmoor-x11-XXXXXX)
# No session bus but one a test starts itself (dbus-run-session), whatever the machine runs.
unset DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# start_xvfb WIDTHxHEIGHT: starts a server on a free display and exports DISPLAY. The server
# runs under the command in xvfb_wrapper if one is set, with xvfb_options (without -noreset it
# resets whenever its last client leaves); what it says goes to $work/xvfb.log.
xvfb_wrapper=()
xvfb_options=(-noreset)
start_xvfb() {
  local size=$1
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
  exec 3>"$work/display"
  "${xvfb_wrapper[@]}" Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp \
    "${xvfb_options[@]}" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$work/display")"
}

# gbk_file PATH UTF8TEXT: writes UTF-8 text as code page 936 with CR LF line ends.
gbk_file() {
  mkdir -p "$(dirname "$1")"
  printf '%s' "$2" | sed 's/$/\r/' | iconv -f UTF-8 -t GBK >"$1"
}

# forum_page PATH PAGE TOPIC...: writes forum index page PAGE in code page 936, each TOPIC
# "QUESTION-ID:REPLY-ID:TITLE" in UTF-8.
forum_page() {
  local path=$1
  shift
  mkdir -p "$(dirname "$path")"
  "$QUILLMOOR_FORUM_PAGE_WRITER" "$@" | iconv -f UTF-8 -t GBK >"$path"
}

# make_collection DIR: the program and a one-page collection with one answered topic.
make_collection() {
  local dir=$1
  mkdir -p "$dir/doc/messages" "$dir/pic"
  cp "$QUILLMOOR_EXE" "$dir/quillmoor"
  cp "$QUILLMOOR_SOURCE/sample/pic/background.jpg" "$dir/pic/background.jpg"
  forum_page "$dir/doc/1.htm" 1 '11:12:如何让窗体总在最前'
  gbk_file "$dir/doc/messages/11.html" '<html><body>
提问者：李明，2001-05-06:<p>
怎样让一个窗体总是显示在其他窗口上面？<br>
最好不用定时器。
<hr width=75%>
Follow Ups:<br>
</body></html>'
  gbk_file "$dir/doc/messages/12.html" '<html><body>
回复者：王芳:<p>
回复：如何让窗体总在最前:<p>
把 FormStyle 设为 fsStayOnTop 即可。<br>
也可以调用 SetWindowPos。
<hr width=75%>
Follow Ups:<br>
</body></html>'
}

# start_app DIR [env...]: starts the program, under the command in app_wrapper if one is
# set, and waits for its main window.
app_wrapper=()
start_app() {
  local dir=$1
  shift
  env "$@" "${app_wrapper[@]}" "$dir/quillmoor" >"$work/app.log" 2>&1 &
  app_pid=$!
  wait_main_window
}

# wait_main_window: waits for the running program's main window, in $main_window.
wait_main_window() {
  for _ in $(seq 100); do
    main_window=$( (xdotool search --onlyvisible --class quillmoor 2>/dev/null || true) |
      while read -r w; do
        if xwininfo -id "$w" | grep -q 'Width: \(800\|1000\|1200\|1600\)$'; then echo "$w"; fi
      done | head -n 1)
    [ -n "$main_window" ] && return 0
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended early: $(cat "$work/app.log")"
    sleep 0.1
  done
  fail "no main window appeared"
}

# geometry_of WINDOW: "X Y WIDTH HEIGHT" of a window on the screen.
geometry_of() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# window_geometry: the same of the main window.
window_geometry() {
  geometry_of "$main_window"
}

screenshot() {
  mkdir -p "$(dirname "$1")"
  xwd -root -silent | convert xwd:- "$1"
}

# click X Y [BUTTON]: a click at a point of the main window, the left button by default.
click() {
  read -r wx wy _ _ < <(window_geometry)
  xdotool mousemove $((wx + $1)) $((wy + $2)) click "${3:-1}"
}

# wait_exit SECONDS: waits for the program to end and gives its status.
wait_exit() {
  for _ in $(seq $(($1 * 10))); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
      wait "$app_pid"
      local status=$?
      app_pid=
      return $status
    fi
    sleep 0.1
  done
  fail "the program did not end"
}

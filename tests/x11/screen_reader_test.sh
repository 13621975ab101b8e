#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillmoor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real window as a screen reader hears it: the desktop's accessibility bus on a private
# session bus, under a window manager, read through its Python client as real keys are
# pressed (screen_reader_test.py says what is checked). Accessibility is switched on before
# the program starts and, in a session of its own, after; each session has a home of its
# own, so no setting left by an earlier run plays a part.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb-lib.sh"

# Debian python3-pyatspi, at-spi2-core, dbus-daemon and openbox, which tools/setup installs.
missing=
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=" python3-pyatspi"
[ -x /usr/libexec/at-spi-bus-launcher ] || missing+=" at-spi2-core"
command -v dbus-run-session >/dev/null || missing+=" dbus-daemon"
command -v openbox >/dev/null || missing+=" openbox"
if [ -n "$missing" ]; then
  echo "SKIP: the screen-reader test needs the Debian packages$missing"
  exit 77
fi

# Three answered topics and more titles beyond them.
make_collection "$work/coll"
forum_page "$work/coll/doc/1.htm" 1 '11:12:如何让窗体总在最前' '21:22:Q2 第二个问题' \
  '31:32:Q3 第三个问题' '41:42:Q4' '51:52:Q5'
for n in 2 3; do
  gbk_file "$work/coll/doc/messages/${n}1.html" "<html><body>
提问者：张:<p>
第${n}个问题的正文，
共两行。
<hr width=75%>
</body></html>"
  gbk_file "$work/coll/doc/messages/${n}2.html" "<html><body>
回复者：李:<p>
回复：Q$n:<p>
第${n}个回答。
<hr width=75%>
</body></html>"
done

start_xvfb 1024x768
HOME=$work/home openbox >/dev/null 2>&1 &
wm_pid=$!
trap 'kill $wm_pid 2>/dev/null; cleanup' EXIT
sleep 0.5
export QUILLMOOR_COLLECTION=$work/coll
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
for order in reader-first program-first; do
  echo "== $order"
  export HOME=$work/home-$order
  mkdir -p "$HOME"
  dbus-run-session -- /usr/bin/python3 "$here/screen_reader_test.py" "$order" 2>"$work/bus.log" ||
    fail "$order: what the screen reader heard is above; the program said: $(grep -v -E "^dbus-daemon|SpiRegistry" "$work/bus.log" || true)"
done

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillmoor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the desktop's screen reader, Orca, really says as a blind user does a whole task by
# keys: find the list, move through rows, show a topic, choose pages, switch source, show an
# item, read the panes, select all and copy, and leave by the exit picture. Orca runs with
# its debug log under a window manager on a private session bus, with a private home; speech
# goes through speech-dispatcher, whose generic module appends each utterance to a file, with
# libao's null driver for sound (orca_test.py says what is checked at each step).
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb-lib.sh"

# Debian orca, speech-dispatcher, python3-pyatspi, at-spi2-core, dbus-daemon, openbox and
# xclip, which tools/setup installs.
missing=
command -v orca >/dev/null || missing+=" orca"
command -v speech-dispatcher >/dev/null && [ -x /usr/lib/speech-dispatcher-modules/sd_generic ] ||
  missing+=" speech-dispatcher"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=" python3-pyatspi"
[ -x /usr/libexec/at-spi-bus-launcher ] || missing+=" at-spi2-core"
command -v dbus-run-session >/dev/null || missing+=" dbus-daemon"
command -v openbox >/dev/null || missing+=" openbox"
command -v xclip >/dev/null || missing+=" xclip"
if [ -n "$missing" ]; then
  echo "SKIP: the Orca test needs the Debian packages$missing"
  exit 77
fi

# Every forum page, the first with answered topics; one category with an item file.
make_collection "$work/coll"
forum_page "$work/coll/doc/1.htm" 1 '11:12:如何让窗体总在最前' '21:22:Q2 第二个问题' \
  '31:32:Q3 第三个问题' '41:42:Q4'
for page in $(seq 2 18); do
  forum_page "$work/coll/doc/$page.htm" "$page" "${page}1:${page}2:第${page}页的问题" '9:9:末'
done
gbk_file "$work/coll/doc/messages/21.html" '<html><body>
提问者：张:<p>
第二个问题的正文。
<hr width=75%>
</body></html>'
gbk_file "$work/coll/doc/messages/22.html" '<html><body>
回复者：李:<p>
回复：Q2:<p>
第二个回答。
<hr width=75%>
</body></html>'
gbk_file "$work/coll/doc/new/ActiveX技术/index1.txt" '1,控件注册
用 regsvr32 注册控件
END>
2,控件卸载
用 regsvr32 /u 卸载
END>'
gbk_file "$work/coll/doc/new/ActiveX技术/控件注册.txt" '第一行
第二行'

# A home of its own: speech-dispatcher's configuration, its log folder (without which it
# does not start), libao's null driver.
export HOME=$work/home LANG=C.UTF-8
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME SPEECHD_ADDRESS SPEECHD_SOCKET
speech=$HOME/.config/speech-dispatcher
mkdir -p "$speech/modules" "$work/speech-log"
cat >"$speech/speechd.conf" <<CONF
LogLevel 3
LogDir "$work/speech-log"
AudioOutputMethod "libao"
AddModule "file" "sd_generic" "file.conf"
DefaultModule "file"
CONF
cat >"$speech/modules/file.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \'\$DATA\' >> $work/spoken"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "zh" "zh" "utf-8"
AddVoice "en" "MALE1" "en"
AddVoice "zh" "MALE1" "zh"
CONF
echo "default_driver=null" >"$HOME/.libao"
: >"$work/spoken"

start_xvfb 1024x768
openbox >/dev/null 2>&1 &
wm_pid=$!
trap 'kill $wm_pid 2>/dev/null; cleanup' EXIT
sleep 0.5
export QUILLMOOR_COLLECTION=$work/coll QUILLMOOR_SPOKEN=$work/spoken QUILLMOOR_WORK=$work
# Orca's debug log of a failed run is kept beside the screenshots.
keep_debug_log() {
  [ -n "${QUILLMOOR_SCREENSHOTS:-}" ] || return 0
  mkdir -p "$QUILLMOOR_SCREENSHOTS" && cat "$work"/debug-*.out >"$QUILLMOOR_SCREENSHOTS/orca-debug.out" 2>/dev/null
  echo "Orca's debug log: $QUILLMOOR_SCREENSHOTS/orca-debug.out"
}
dbus-run-session -- /usr/bin/python3 "$here/orca_test.py" 2>"$work/bus.log" || {
  keep_debug_log
  fail "what Orca said is above; the program said: $(grep -v -E "^dbus-daemon|SpiRegistry" "$work/bus.log" | tail -n 20 || true)"
}

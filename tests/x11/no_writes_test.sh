#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillmoor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole session under strace, without a session bus: the program must create, open for
# writing, rename or remove no file, start no bus that outlives it, leave the home folder
# empty, and the collection must be byte for byte as before.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb-lib.sh"

make_collection "$work/coll"
gbk_file "$work/coll/doc/new/ActiveX技术/index1.txt" '1,注册控件
用 regsvr32 注册。
END>
2,卸载控件
用 regsvr32 /u 卸载。
END>'
gbk_file "$work/coll/doc/new/ActiveX技术/注册控件.txt" '在命令行运行 regsvr32 控件.ocx 即可。'
gbk_file "$work/coll/doc/new/ActiveX技术/卸载控件.txt" '{\rtf1\ansi\ansicpg936 {\b regsvr32 /u} \u21368?\u36733?\par}'
before=$(cd "$work/coll" && find . -printf '%p %s %T@ %m\n' | sort && find . -type f -exec sha256sum {} + | sort)

# Where the toolkit may keep its own files; everything else must stay untouched.
export HOME="$work/home" XDG_CACHE_HOME="$work/cache"
mkdir -p "$HOME"

start_xvfb 1024x768
trace="$work/trace"
# The leak checker cannot run under a tracer; the other real-window tests check for leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
# One file per thread (-ff), so that no call is split around another thread's.
strace -ff -qq -y -o "$trace" -e trace=open,openat,openat2,creat,rename,renameat,renameat2,unlink,unlinkat,rmdir,mkdir,mkdirat,link,linkat,symlink,symlinkat,truncate,chmod,fchmodat \
  "$work/coll/quillmoor" >"$work/app.log" 2>&1 &
app_pid=$!
for _ in $(seq 100); do
  main_window=$( (xdotool search --onlyvisible --class quillmoor 2>/dev/null || true) |
    while read -r w; do if xwininfo -id "$w" | grep -q 'Width: 800$'; then echo "$w"; fi; done | head -n 1)
  [ -n "$main_window" ] && break
  sleep 0.2
done
[ -n "$main_window" ] || fail "no main window appeared"
sleep 0.5

step() { "$@"; sleep 0.3; }
step click 100 92                # a forum topic
step click 600 150               # the upper pane
step xdotool key ctrl+a ctrl+c
step click 600 150 3             # its pop-up menu, and its first item
step click 630 160
step click 140 64                # 大陆: the categories
step click 100 92                # an item in plain text
step click 100 110               # an item in rich text
step click 400 400
step xdotool key ctrl+a ctrl+c
step click 370 64                # the drop-down list, then the next category
step xdotool key Down Return
step click 212 64                # 港台: back to the forum
step click 370 64
step xdotool key Down Down Return
step click 775 64                # the exit picture
wait_exit 10 || fail "the program ended with status $?"
cat "$trace".* >"$trace"

# Lines that write: an open for writing or creating, or a call that changes the tree.
writes=$(grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|creat\(|rename|unlink|rmdir|mkdir|link\(|linkat|symlink|truncate|chmod' "$trace" |
  grep -v -E '= -1 E' || true)
# The only places a write may go, all the toolkit's: its per-user runtime folder (sockets
# and locks), the user's cache folder (fontconfig refreshes its cache there when the
# system's is stale), shared memory for pictures sent to the X server, and /dev/null, which
# a library opens read-write to stand in for a missing standard stream.
unexpected=$(printf '%s\n' "$writes" | grep -v -E "\"($XDG_RUNTIME_DIR|$XDG_CACHE_HOME)/|\"/dev/shm/|\"/dev/null\"" | grep -v '^$' || true)
[ -z "$unexpected" ] || fail "the program wrote:
$unexpected"

# A path as strace prints it: bytes outside ASCII as octal escapes.
escaped() {
  printf '%s' "$1" | perl -pe 's/([\x80-\xff])/sprintf("\\%03o", ord $1)/ge'
}

# The session did what it says: each file was read on its way, or looked for where it is
# missing. An open relative to its folder names the file only in the path strace gives the
# descriptor it returned (-y), or, where it fails, as the rest of the path beside the
# descriptor of its collection folder.
for read in doc/messages/11.html doc/messages/12.html "doc/new/ActiveX技术/index1.txt" \
  "doc/new/ActiveX技术/注册控件.txt" "doc/new/ActiveX技术/卸载控件.txt" doc/3.htm; do
  grep -q -F -e "$(escaped "$work/coll/$read")\"" -e "<$(escaped "$(realpath "$work/coll/$read")")>" \
    -e "<$(escaped "$(realpath "$work/coll/${read%%/*}")")>, \"$(escaped "${read#*/}")\"" "$trace" ||
    fail "the session never opened $read"
done

# A bus started for the program would live on with its environment (libdbus's autolaunch).
for pid in $(pgrep -x dbus-daemon; pgrep -x dbus-launch); do
  tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -q -x -F "HOME=$HOME" &&
    fail "a bus outlived the program: $(tr '\0' ' ' <"/proc/$pid/cmdline")"
done
[ -z "$(ls -A "$HOME")" ] || fail "the home folder holds: $(cd "$HOME" && find . -mindepth 1)"

after=$(cd "$work/coll" && find . -printf '%p %s %T@ %m\n' | sort && find . -type f -exec sha256sum {} + | sort)
[ "$before" = "$after" ] || fail "the collection changed"
echo "ok: no writes ($(printf '%s\n' "$writes" | grep -c . || true) writes in the toolkit's folders)"

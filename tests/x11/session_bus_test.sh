#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillmoor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A session bus the user has is kept, so that a screen reader can reach the window: named
# by DBUS_SESSION_BUS_ADDRESS, or the user's bus socket in the runtime folder, which libdbus
# finds by itself. (Without either the program starts none: no_writes_test.)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb-lib.sh"
command -v dbus-daemon >/dev/null || fail "dbus-daemon (Debian package dbus-daemon) is needed for this test"

make_collection "$work/coll"
start_xvfb 1024x768
bus_pid=
trap '[ -n "$bus_pid" ] && kill "$bus_pid"; cleanup' EXIT

# on_bus ADDRESS PID: whether process PID holds a connection to the bus at ADDRESS.
on_bus() {
  local name
  for name in $(dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.ListNames | grep -o '":[0-9.]*"' | tr -d '"'); do
    dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus / \
      org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
      grep -q "uint32 $2\$" && return 0
  done
  return 1
}

while IFS='|' read -r -u 3 name socket env; do
  name=$(sed 's/ *$//' <<<"$name") socket=$(eval echo "$socket")
  rm -f "$socket"
  bus_pid=$(dbus-daemon --session --address="unix:path=$socket" --fork --print-pid)
  eval "start_app \"\$work/coll\" $env"
  sleep 1
  on_bus "unix:path=$socket" "$app_pid" || fail "$name: the program is not on the user's bus"
  click 775 64
  wait_exit 10 || fail "$name: the program ended with status $?"
  kill "$bus_pid" && bus_pid=
  echo "ok: $name"
done 3<<ROWS
bus address set       | \$work/named-bus     | DBUS_SESSION_BUS_ADDRESS=unix:path=\$work/named-bus
bus in runtime folder | \$XDG_RUNTIME_DIR/bus |
ROWS

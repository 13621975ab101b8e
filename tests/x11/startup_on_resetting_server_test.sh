#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillmoor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as the first client of a fresh X server that resets when its last client leaves
# (Xvfb's default, a bare xinit session): every start keeps its window. The program, the server
# and a busy loop share one core, so that the toolkit connects just as a server would be
# resetting, had an earlier connection of the program's left it.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb-lib.sh"

starts=${QUILLMOOR_RESET_STARTS:-50}
make_collection "$work/coll"
cpu=$(taskset -pc $$ | sed 's/.*: //; s/[-,].*//')
taskset -c "$cpu" sh -c 'while :; do :; done' &
busy=$!
trap 'kill "$busy" 2>/dev/null || true; cleanup' EXIT
xvfb_wrapper=(taskset -c "$cpu")
xvfb_options=(-audit 4) # logs each client's connection with its process id
app_wrapper=(taskset -c "$cpu")

# connected_client PID: the server's number of a client of process PID still connected.
connected_client() {
  awk -v pid="pid=$1" '
    / connected from / && index($0, pid " )") { sub(/.*client /, ""); live[$1] = 1 }
    / disconnected$/ { sub(/.*client /, ""); delete live[$1] }
    END { for (c in live) { print c; exit } }' "$work/xvfb.log"
}

# wait_connected: waits, without a client of its own that would keep the server from
# resetting, until the program holds a connection to the server; fails when it ends first.
wait_connected() {
  for _ in $(seq 200); do
    [ -n "$(connected_client "$app_pid")" ] && return 0
    if ! kill -0 "$app_pid" 2>/dev/null; then
      local status=0
      wait "$app_pid" || status=$?
      app_pid=
      echo "start $1 ended with status $status: $(head -n 1 "$work/app.log")"
      return 1
    fi
    sleep 0.05
  done
  fail "start $1: the program never connected"
}

failed=0
for i in $(seq "$starts"); do
  start_xvfb 1024x768
  env "${app_wrapper[@]}" "$work/coll/quillmoor" >"$work/app.log" 2>&1 &
  app_pid=$!
  if wait_connected "$i"; then
    wait_main_window
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
  else
    failed=$((failed + 1))
  fi
done
[ "$failed" = 0 ] || fail "$failed of $starts starts lost their window"
echo "ok: $starts starts, each kept its window"

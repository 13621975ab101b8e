#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillmoor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# package_test.sh BUILD-DIR WORK-DIR: builds the Debian package from a build tree, unpacks it
# into a scratch root and checks what a system gets from it; lintian too, where it is found.
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
debs=("$work"/quillmoor_*_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "cpack made no single .deb"; ls "$work"; exit 1; }
deb=${debs[0]}

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Dependencies: the libraries the binary links, as dpkg-shlibdeps found them, and what it
# loads or maps to at run time.
depends=$(dpkg-deb -f "$deb" Depends)
for package in 'libqt6widgets6 ' 'libqt6gui6 ' 'libicu[0-9]+ ' 'libjpeg62-turbo ' 'libc6 ' \
  'qt6-qpa-plugins' 'fonts-arphic-uming' 'fonts-arphic-ukai' 'fonts-noto-cjk'; do
  grep -Eq "(^|, )$package" <<<"$depends" || fail "Depends lacks ${package% }: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = quillmoor ] || fail "the package is not named quillmoor"

root=$work/root
dpkg -x "$deb" "$root"

for path in usr/lib/quillmoor/quillmoor usr/lib/quillmoor/doc/1.htm usr/lib/quillmoor/doc/18.htm \
  usr/lib/quillmoor/pic/background.jpg usr/share/applications/quillmoor.desktop \
  usr/share/icons/hicolor/16x16/apps/quillmoor.png usr/share/icons/hicolor/32x32/apps/quillmoor.png \
  usr/share/icons/hicolor/48x48/apps/quillmoor.png usr/share/metainfo/org.quillmoor.quillmoor.metainfo.xml \
  usr/share/man/man1/quillmoor.1.gz usr/share/doc/quillmoor/copyright usr/share/doc/quillmoor/changelog.gz; do
  [ -f "$root/$path" ] || fail "$path is missing"
done
# The whole sample, as the build wrote it.
diff -r "$build/bin/doc" "$root/usr/lib/quillmoor/doc" >/dev/null || fail "usr/lib/quillmoor/doc differs from the built sample"
[ "$(readlink "$root/usr/bin/quillmoor")" = ../lib/quillmoor/quillmoor ] ||
  fail "usr/bin/quillmoor is not a link to ../lib/quillmoor/quillmoor"
file -b "$root/usr/lib/quillmoor/quillmoor" | grep -q ', stripped' || fail "the program is not stripped"
# Nothing outside /usr, nothing the system writes later.
outside=$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$outside" ] || fail "files outside /usr: $outside"
[ -z "$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -Ev '^\./(control|md5sums)?$')" ] ||
  fail "maintainer scripts or conffiles in the package: nothing should run at install or removal"

# The packaged program starts from the launcher and finds its collection.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/bin/quillmoor" >"$work/run.log" 2>&1 || status=$?
[ $status -eq 124 ] || { fail "the packaged program ended with $status instead of running"; cat "$work/run.log"; }

if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root/usr/share/metainfo/org.quillmoor.quillmoor.metainfo.xml" >"$work/appstream.log" 2>&1 ||
    { fail "appstreamcli validate"; cat "$work/appstream.log"; }
fi

# Errors and warnings that are not overridden (with their reasons) in the package.
if command -v lintian >/dev/null; then
  lintian "$deb" >"$work/lintian.log" 2>&1 || true
  if grep -E '^[EW]: ' "$work/lintian.log"; then
    fail "lintian reports errors or warnings"
  fi
else
  echo "lintian not found: not run"
fi

if [ $failures -ne 0 ]; then
  echo "$failures failure(s); the package is $deb"
  exit 1
fi
rm -rf "$work"
echo "package $(basename "$deb") is right"

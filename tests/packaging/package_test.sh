#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillmoor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# package_test.sh WORK-DIR: builds the Debian package twice with dpkg-buildpackage, in two
# scratch folders, once running the build's tests and once with nocheck, and checks that the
# builds are equal, what a system gets from the package, what lintian and the software-centre
# tools say, that every package it depends on is opened or linked by a whole session of the
# packaged program, and that its autopkgtest tests pass on this machine (--- null: they
# install the package here, so this runs as root; it is purged again if it was not installed).
# Needs QUILLMOOR_SOURCE and what tests/x11/xvfb-lib.sh needs.
set -euo pipefail
out=$1
rm -rf "$out"
mkdir -p "$out"
source=$QUILLMOOR_SOURCE
. "$source/tests/x11/xvfb-lib.sh"

failures=0
check() { echo "FAIL: $*"; failures=$((failures + 1)); }

[ "$(id -u)" = 0 ] || fail "autopkgtest installs the package on this machine, which needs root"

# Two whole builds, at two paths, so that neither the build path nor the time of the build
# reaches the package: the first runs the build's tests, the second is asked not to (nocheck),
# so the package is also the same with and without them. The two build side by side.
parallel=${DEB_BUILD_OPTIONS:-parallel=2}
DEB_BUILD_OPTIONS=$parallel "$source/tools/build-package" "$out/first" >"$out/first.log" 2>&1 &
first=$!
DEB_BUILD_OPTIONS="$parallel nocheck" "$source/tools/build-package" "$out/second" \
  >"$out/second.log" 2>&1 &
second=$!
failed=
wait $first || failed="$failed first"
wait $second || failed="$failed second"
for build in $failed; do tail -n 40 "$out/$build.log"; done
[ -z "$failed" ] || fail "dpkg-buildpackage failed in the build(s):$failed"
debs=("$out"/first/quillmoor_*_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single quillmoor .deb: $(ls "$out/first")"
deb=${debs[0]}
for built in "$out"/first/*.deb; do
  cmp -s "$built" "$out/second/$(basename "$built")" ||
    check "$(basename "$built") differs between two builds of the same source"
done
# ctest's summary of the tests that need no display, and of nothing else; none with nocheck.
ran=$(sed -nE 's/^100% tests passed, 0 tests failed out of ([0-9]+)$/\1/p' "$out/first.log")
[ -n "$ran" ] && [ "$ran" -gt 0 ] || check "the build ran no tests, or not all passed"
grep -Eq "^headless += .*\($ran tests\)" "$out/first.log" ||
  check "the build's tests are not the $ran labelled headless"
! grep -Eq 'tests passed|tests failed|Test +#' "$out/second.log" ||
  check "the build with nocheck ran tests"

# What the package is made of: the program in /usr/lib, its collection in /usr/share, and
# beside the program links to the collection's folders.
root=$out/root
dpkg -x "$deb" "$root"
home=usr/lib/quillmoor
data=usr/share/quillmoor
for path in $home/quillmoor $data/doc/1.htm $data/doc/18.htm $data/pic/background.jpg \
  usr/share/applications/quillmoor.desktop usr/share/icons/hicolor/scalable/apps/quillmoor.svg \
  usr/share/metainfo/org.quillmoor.quillmoor.metainfo.xml usr/share/man/man1/quillmoor.1.gz \
  usr/share/doc/quillmoor/copyright usr/share/doc/quillmoor/changelog.gz; do
  [ -f "$root/$path" ] || check "$path is missing"
done
for folder in doc pic; do
  [ -L "$root/$home/$folder" ] && [ "$(readlink "$root/$home/$folder")" = "../../share/quillmoor/$folder" ] ||
    check "$home/$folder is not a link to ../../share/quillmoor/$folder"
done
[ "$(ls "$root/$home")" = "$(printf 'doc\npic\nquillmoor')" ] ||
  check "$home holds $(ls "$root/$home" | xargs), not doc, pic and quillmoor"
for icon in "$source"/resources/icons/quillmoor-*.png; do
  size=${icon##*-}
  size=${size%.png}
  cmp -s "$icon" "$root/usr/share/icons/hicolor/${size}x$size/apps/quillmoor.png" ||
    check "the $size pixel icon is not installed as drawn"
done
diff -r "$out/first/quillmoor-"*/obj-*/bin/doc "$root/$data/doc" >/dev/null ||
  check "$data/doc differs from the built sample"
[ "$(readlink "$root/usr/bin/quillmoor")" = ../lib/quillmoor/quillmoor ] ||
  check "usr/bin/quillmoor is not a link to ../lib/quillmoor/quillmoor"
file -b "$root/$home/quillmoor" | grep -q ', stripped' || check "the program is not stripped"
outside=$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$outside" ] || check "files outside /usr: $outside"
[ -z "$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -Ev '^\./(control|md5sums)?$')" ] ||
  check "maintainer scripts or conffiles in the package: nothing should run at install or removal"

# The dependencies: what dpkg-shlibdeps found in the program, fonts for its look (which
# ones, the traced session below tells), and the fallback font only recommended.
depends=$(dpkg-deb -f "$deb" Depends)
names() { sed -E 's/\([^)]*\)//g; s/[|,]/\n/g' | sed -E 's/^ +| +$//g' | grep -v '^$'; }
for package in libqt6widgets6 libqt6gui6 libjpeg62-turbo libfontconfig1 'libicu[0-9]+' 'fonts-.*'; do
  names <<<"$depends" | grep -Eqx "$package" || check "Depends lacks $package: $depends"
done
for package in fonts-noto-cjk qt6-qpa-plugins; do
  names <<<"$depends" | grep -qx "$package" && check "Depends holds $package"
done
names <<<"$(dpkg-deb -f "$deb" Recommends)" | grep -qx fonts-noto-cjk ||
  check "fonts-noto-cjk is not recommended"
apt-get install -s "$deb" >"$out/apt.log" 2>&1 ||
  { cat "$out/apt.log"; check "apt-get install -s cannot install the package"; }

# The source tree as autopkgtest and a source package take it: without what the build left.
tree=$out/tree/quillmoor-$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
mkdir -p "$tree"
tar -C "$out"/first/quillmoor-*/ --exclude='./obj-*' --exclude=./debian/quillmoor \
  --exclude=./debian/.debhelper --exclude=./debian/files --exclude='./debian/*.substvars' \
  --exclude='./debian/*.debhelper.log' --exclude=./debian/debhelper-build-stamp -cf - . |
  tar -C "$tree" -xf -
(cd "$out/tree" && dpkg-source -b "$(basename "$tree")" >"$out/source.log" 2>&1) ||
  { cat "$out/source.log"; check "dpkg-source cannot build the source package"; }

# lintian, pedantic, on the source and on what the build made: nothing but what is overridden,
# and each override with its reason in a comment.
lintian --info --pedantic "$out"/tree/quillmoor_*.dsc "$out"/first/quillmoor_*.changes \
  >"$out/lintian.log" 2>&1 || true
grep -E '^[EWIPX]: ' "$out/lintian.log" && check "lintian reports what no override explains"
awk 'FNR == 1 { reason = 0 } /^# SPDX-/ { next } /^#/ { reason = 1; next } /^$/ { reason = 0; next }
  !reason { print FILENAME ": " $0 " has no reason"; bad = 1 } END { exit bad }' \
  "$source"/debian/*.lintian-overrides "$source"/debian/source/lintian-overrides ||
  check "a lintian override is not explained"

# The software centre: the metadata validates, and a catalogue composed from the package's
# tree holds the component with icons of 64 pixels and more.
appstreamcli validate --no-net "$root/usr/share/metainfo/org.quillmoor.quillmoor.metainfo.xml" \
  >"$out/validate.log" 2>&1 || { cat "$out/validate.log"; check "appstreamcli validate"; }
catalogue=$out/catalogue
appstreamcli compose --no-net --no-color --print-report=full --origin quillmoor \
  --result-root="$catalogue" "$root" >"$out/compose.log" 2>&1 ||
  { cat "$out/compose.log"; check "appstreamcli compose"; }
grep -E '^ *E:|error' "$out/compose.log" && check "appstreamcli compose reports errors"
xml=$(zcat "$catalogue"/usr/share/swcatalog/xml/quillmoor.xml.gz 2>/dev/null || true)
grep -q '<id>org.quillmoor.quillmoor</id>' <<<"$xml" || check "the catalogue lacks the component"
for size in 64 128; do
  grep -q "<icon type=\"cached\" width=\"$size\" height=\"$size\">" <<<"$xml" &&
    [ -f "$catalogue/usr/share/swcatalog/icons/quillmoor/${size}x$size/org.quillmoor.quillmoor.png" ] ||
    check "the catalogue lacks the $size pixel icon"
done

# A whole session of the packaged program, traced: every package it depends on must own a
# file that the session reads or a library that it loads. The toolkit opens every plugin
# of its folders to read its metadata, so a library counts only when mapped to be run.
export HOME="$out/home" XDG_RUNTIME_DIR="$out/runtime"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
start_xvfb 1024x768
trace=$out/trace/call
mkdir -p "$out/trace"
# A private session bus that ends with the session, not one the toolkit would launch and leave.
app_wrapper=(dbus-run-session -- strace -ff -qq -o "$trace" -y -e trace=open,openat,openat2,execve,mmap)
start_app "$root/$home"
sleep 0.5
step() { "$@"; sleep 0.3; }
step click 100 92       # a forum topic
step click 600 150 3    # the upper pane's pop-up menu, and its first item
step click 630 160
step click 140 64       # 大陆: the categories
step click 100 92       # an item
step click 370 64       # the drop-down list, then the next category
step xdotool key Down Return
step click 775 64       # the exit picture
wait_exit 10 || check "the packaged program ended with status $?"
# Regular files only, as fontconfig opens the font folders and the configuration snippets
# of every font package whether the session draws with it or not.
regular_files() {
  xargs -r -d '\n' realpath -e 2>/dev/null |
    while read -r path; do [ -f "$path" ] && echo "$path"; done |
    grep -Ev '^/etc/|/fontconfig/conf\.avail/' | sort -u || true
}
library='\.so(\.[0-9]+)*$'
{
  sed -nE 's/^(open|openat|openat2|execve)\([^"]*"([^"]+)".*\) = [0-9].*/\2/p' "$trace".* |
    grep -Ev "$library"
  sed -nE 's/^mmap\(.*PROT_EXEC.*, [0-9]+<([^>]+)>, .*/\1/p' "$trace".*
} | regular_files >"$out/opened"
for package in $(names <<<"$depends"); do
  dpkg -L "$package" 2>/dev/null | regular_files >"$out/owned"
  [ -n "$(comm -12 "$out/opened" "$out/owned")" ] ||
    check "Depends holds $package, but the session opens none of its files"
done

# autopkgtest, against the package installed on this machine; every test of
# debian/tests/control must pass, none skipped.
installed_before=$(dpkg-query -W -f='${Status}' quillmoor 2>/dev/null || true)
status=0
autopkgtest --summary-file="$out/autopkgtest.summary" "$deb" "$tree/" -- null \
  >"$out/autopkgtest.log" 2>&1 || status=$?
for name in $(sed -n 's/^Tests: *//p' "$source/debian/tests/control" | tr ',' ' '); do
  grep -Eq "^$name +PASS" "$out/autopkgtest.summary" 2>/dev/null ||
    check "autopkgtest: $name did not pass: $(grep "^$name " "$out/autopkgtest.summary" 2>/dev/null)"
done
[ $status = 0 ] || { tail -n 40 "$out/autopkgtest.log"; check "autopkgtest ended with status $status"; }
# Purged, it leaves nothing behind.
if [[ $installed_before != *'ok installed'* ]]; then
  dpkg --purge quillmoor >"$out/purge.log" 2>&1 || { cat "$out/purge.log"; check "dpkg --purge failed"; }
  for path in /usr/lib/quillmoor /usr/share/quillmoor /usr/bin/quillmoor /usr/share/doc/quillmoor; do
    [ ! -e "$path" ] && [ ! -L "$path" ] || check "$path is left after the purge"
  done
fi

if [ $failures -ne 0 ]; then
  echo "$failures failure(s); the package is $deb"
  exit 1
fi
echo "package $(basename "$deb") is right"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The .deb that `cpack -G DEB` builds: its files (dpkg-deb -c) against the expected layout, its
# control fields, no maintainer scripts, and lintian without errors (warnings are printed). The
# desktop entry, MIME package, AppStream metainfo and manual pages it ships pass their validators.
set -euo pipefail
build=${KOBBLE_BUILD_DIR:?}
source_dir=${KOBBLE_SOURCE_DIR:?}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log" >&2; fail "cpack -G DEB failed"; }
debs=("$tmp"/out/kobble_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "expected one kobble_*.deb, found: ${debs[*]}"
deb=${debs[0]}

# The layout: the fixed files, and under /usr/share/kobble exactly the build's pictures, sounds and font.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./|/|' | sort >"$tmp/actual.txt"
{
  grep -v '^#' "$source_dir/tests/fixtures/deb_layout.txt"
  (cd "$build/resources" && find . -type f ! -name '*.stamp' ! -name '*.LICENSE' ! -name manifest.txt) |
    sed 's|^\./|/usr/share/kobble/|'
} | sort >"$tmp/expected.txt"
diff "$tmp/expected.txt" "$tmp/actual.txt" >&2 || fail "the package's files differ from the expected layout (< expected, > packaged)"

# Control: the libraries found by dpkg-shlibdeps, SDL2_ttf (loaded at run time, written by hand), the
# panel's font, and nothing the programs do not use; no maintainer scripts.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libc6 libsdl2-2.0-0 libsdl2-ttf-2.0-0 libpng16-16 fonts-liberation; do
  [[ ", $depends" == *", $needed"* ]] || fail "Depends lacks $needed: $depends"
done
for unused in libsdl2-mixer libsdl2-image xdg-user-dirs; do
  [[ "$depends, $(dpkg-deb -f "$deb" Recommends)" != *"$unused"* ]] || fail "the package still asks for $unused"
done
control_files=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
[ "$control_files" = "control md5sums " ] || fail "the control archive holds more than control and md5sums: $control_files"

# One version everywhere: the package, the changelog's top entry, the metainfo's newest release and
# what the program says.
version=$(dpkg-deb -f "$deb" Version)
[ "$(dpkg-parsechangelog -l "$source_dir/data/deb/changelog" -S Version)" = "$version" ] ||
  fail "data/deb/changelog does not start with version $version"
grep -q "<release version=\"$version\"" "$source_dir/data/io.github.kobble.Kobble.metainfo.xml" ||
  fail "the metainfo has no release $version"
[ "$("$build/kobble" --version)" = "kobble (ZORTA Kobble PC) $version" ] ||
  fail "kobble --version does not say $version: $("$build/kobble" --version)"

# What the package ships for the desktop, software centres and man.
dpkg-deb -x "$deb" "$tmp/root"
share="$tmp/root/usr/share"
desktop-file-validate "$share/applications/kobble.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --explain "$share/metainfo/io.github.kobble.Kobble.metainfo.xml" ||
  fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$tmp/root" >/dev/null || fail "appstreamcli validate-tree (metainfo with its desktop entry)"
for page in man6/kobble.6.gz man1/kobble-tool.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/man/$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man --warnings $page: $warnings"
  lexgrog "$share/man/$page" >/dev/null || fail "lexgrog finds no NAME line in $page"
done

# Every screenshot of the metainfo is kept in data/screenshots with the size the metainfo gives.
grep -o '<image type="source" width="[0-9]*" height="[0-9]*">[^<]*' \
  "$source_dir/data/io.github.kobble.Kobble.metainfo.xml" | sed -E 's/.*width="([0-9]+)" height="([0-9]+)">.*\/(.*)/\1x\2 \3/' |
  while read -r size name; do
    file="$source_dir/data/screenshots/$name"
    [ -f "$file" ] || fail "screenshot $name is not in data/screenshots"
    [ "$(identify -format '%wx%h' "$file")" = "$size" ] || fail "screenshot $name is not $size"
  done

# lintian: no errors; its warnings and notes are printed for the record.
lintian --fail-on error --display-info "$deb" >"$tmp/lintian.txt" 2>&1 || { cat "$tmp/lintian.txt" >&2; fail "lintian reports errors"; }
cat "$tmp/lintian.txt"
echo "deb_package: $(basename "$deb") layout, control, validators and lintian passed"

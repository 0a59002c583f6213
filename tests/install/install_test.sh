#!/usr/bin/env bash
# An installation into a prefix with a blank in its name: the layout of a
# desktop program, a valid desktop entry that names the installed program,
# and the installed copy run read-only by another user keeps its settings in
# that user's configuration folder.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"
prefix="$work/Kelmo prefix"
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
sleep 0.05
touch "$work/installed"
manifest=$(cat "$build/install_manifest.txt")
for f in bin/Kelmo share/kelmo/H_index.htm share/kelmo/H_index_en.htm share/applications/kelmo.desktop \
  share/icons/hicolor/scalable/apps/kelmo.svg share/icons/hicolor/48x48/apps/kelmo.png \
  share/icons/hicolor/256x256/apps/kelmo.png; do
  grep -qxF "$prefix/$f" <<<"$manifest" || fail "$f is not in the install manifest"
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done
# The PNG header's width and height.
[ "$(od -An -tu1 -j18 -N6 "$prefix/share/icons/hicolor/48x48/apps/kelmo.png" | tr -s ' ')" = \
  " 0 48 0 0 0 48" ] || fail "the 48x48 icon has another size"

# What a desktop and a distribution expect beside the program.
for f in share/mime/packages/kelmo.xml share/metainfo/io.github.kelmo.Kelmo.metainfo.xml \
  share/man/man1/Kelmo.1.gz share/man/man1/kelmo-belt.1.gz share/bash-completion/completions/kelmo-belt \
  share/doc/kelmo/LICENSE share/doc/kelmo/README.md share/doc/kelmo/CHANGELOG.md \
  share/doc/kelmo/THIRD-PARTY-NOTICES.md share/doc/kelmo/copyright \
  share/doc/kelmo/examples/serpentine.csv share/doc/kelmo/examples/drive.kelmo; do
  grep -qxF "$prefix/$f" <<<"$manifest" || fail "$f is not in the install manifest"
  [ -s "$prefix/$f" ] || fail "$f was not installed"
done
gzip -t "$prefix"/share/man/man1/*.1.gz || fail "a manual page is not gzip"
for page in "$prefix"/share/man/man1/*.1.gz; do
  warnings=$(man --warnings -l "$page" 2>&1 >/dev/null) || fail "man cannot read $page"
  [ -z "$warnings" ] || fail "man warns on $page: $warnings"
done
appstreamcli validate --no-net "$prefix/share/metainfo/io.github.kelmo.Kelmo.metainfo.xml" >/dev/null ||
  fail "appstreamcli validate"
grep -q 'MIT' "$prefix/share/doc/kelmo/LICENSE" || fail "the licence"
# The MIME type is registered in the prefix: a layout file is known by its
# name and, renamed, by its content.
mime_ok=$(XDG_DATA_DIRS="$prefix/share" /usr/bin/python3 - "$prefix/share/mime" <<'PY'
import sys, os
cache = os.path.join(sys.argv[1], 'globs2')
print('yes' if os.path.exists(cache) and 'application/x-kelmo-layout:*.kelmo' in open(cache).read() else 'no')
PY
)
[ "$mime_ok" = yes ] || fail "the MIME type is not registered (globs2)"
grep -q 'x-kelmo-layout' "$prefix/share/mime/magic" || fail "the MIME magic is not registered"
# The content match reaches the marker where the shipped layouts have it.
/usr/bin/python3 - "$prefix/share/mime/packages/kelmo.xml" "$prefix/share/doc/kelmo/examples" <<'PY' ||
import os, re, sys
rule = re.search(r'value="([^"]+)" offset="(\d+):(\d+)"', open(sys.argv[1]).read())
marker = rule.group(1).replace('&quot;', '"').encode()
for name in os.listdir(sys.argv[2]):
    if name.endswith('.kelmo'):
        at = open(os.path.join(sys.argv[2], name), 'rb').read().find(marker)
        if not int(rule.group(2)) <= at <= int(rule.group(3)):
            sys.exit('%s: the marker at byte %d, the magic looks at %s to %s' %
                     (name, at, rule.group(2), rule.group(3)))
PY
  fail "the MIME magic misses a shipped layout"
# The completion offers the commands.
completions=$(bash -c 'source "$1"; COMP_WORDS=(kelmo-belt re); COMP_CWORD=1; _kelmo_belt; echo "${COMPREPLY[*]}"' _ \
  "$prefix/share/bash-completion/completions/kelmo-belt")
[ "$completions" = "report" ] || fail "the completion offers «$completions»"

entry="$prefix/share/applications/kelmo.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate"
grep -qx 'MimeType=application/x-kelmo-layout;text/csv;' "$entry" || fail "the entry's MimeType"
grep -q '^Exec=.* %f$' "$entry" || fail "the entry's Exec takes no file"
# Exec= as a desktop reads it: one quoted argument, backslash escapes undone.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
program=$(/usr/bin/python3 -c 'import shlex,sys; print(shlex.split(sys.argv[1].replace("\\\\","\\"))[0])' "$exec_line")
[ "$program" = "$prefix/bin/Kelmo" ] || fail "Exec names «$program»"
[ -x "$program" ] || fail "Exec's program is not executable"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$icon" ] || fail "Icon names «$icon»"

# Run by whoever runs this test (root in CI) with the installation writable:
# an installed copy keeps its settings in the user's folders all the same,
# and writes nothing beside itself.
own_home="$work/own home"
own_runtime="$work/own-run"
mkdir -p "$own_home" "$own_runtime"
chmod 700 "$own_runtime"
env -i PATH=/usr/bin:/bin HOME="$own_home" XDG_RUNTIME_DIR="$own_runtime" QT_QPA_PLATFORM=offscreen \
  "$prefix/bin/Kelmo" >"$work/own.log" 2>&1 &
kelmo=$!
for _ in $(seq 1 100); do
  compgen -G "$own_runtime/.Kelmo-*.lock" >/dev/null && break
  sleep 0.05
done
sleep 1
kill -TERM "$kelmo"
status=0
wait "$kelmo" || status=$?
[ "$status" -eq 0 ] || { cat "$work/own.log"; fail "the writable installation ended with $status"; }
[ -f "$own_home/.config/Kelmo/Kelmo.ini" ] || fail "a writable installation keeps no settings in the user's folder"
grep -q "$own_home/Kelmo.dxf" "$own_home/.config/Kelmo/Kelmo.ini" ||
  fail "a writable installation's drawing file is not in the user's folder"
[ -z "$(find "$prefix" -newer "$work/installed" -type f)" ] ||
  fail "a writable installation wrote into itself: $(find "$prefix" -newer "$work/installed" -type f)"

# Read-only for everybody, run by an ordinary user.
chmod -R a-w "$prefix"
user_home="$work/home"
runtime="$work/run"
mkdir -p "$user_home" "$runtime"
chmod 700 "$runtime"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$user_home" "$runtime"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
env -i PATH=/usr/bin:/bin HOME="$user_home" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen \
  "${as_user[@]}" "$prefix/bin/Kelmo" >"$work/run.log" 2>&1 &
kelmo=$!
for _ in $(seq 1 100); do
  compgen -G "$runtime/.Kelmo-*.lock" >/dev/null && break
  sleep 0.05
done
sleep 1  # past the start-up, to the event loop
kill -TERM "$kelmo"
status=0
wait "$kelmo" || status=$?
[ "$status" -eq 0 ] || { cat "$work/run.log"; fail "ended with $status after SIGTERM"; }
ini="$user_home/.config/Kelmo/Kelmo.ini"
[ -f "$ini" ] || { cat "$work/run.log"; fail "no settings file in the user's folder"; }
expected_dxf="$user_home/Kelmo.dxf"
[ -d "$user_home/Documents" ] && expected_dxf="$user_home/Documents/Kelmo.dxf"
printf '[DXF\x83t\x83@\x83C\x83\x8b\x82\xcc\x96\xbc\x91O]\r\n%s\r\n' "$expected_dxf" | cmp - "$ini" ||
  fail "settings file contents"
[ -z "$(find "$prefix" -newer "$work/installed" -type f)" ] || fail "something was written into the installation"

# A package made from the same build folder after the install: CPack's
# staging install rewrites CMake's install_manifest.txt with /usr paths, and
# the uninstall still removes the user's installation, and nothing else.
chmod -R u+w "$prefix"
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1) ||
  { tail -n 30 "$work/cpack.log"; fail "cpack"; }
grep -q '/_CPack_Packages/\|^/usr/' "$build/install_manifest.txt" ||
  fail "the package's staging did not touch install_manifest.txt (this test shows nothing)"
# A record that names a file outside its prefix is refused whole.
cp "$build/kelmo_installed.txt" "$work/record"
echo "/usr/bin/kelmo-belt" >>"$build/kelmo_installed.txt"
if cmake --build "$build" --target uninstall >"$work/refused.log" 2>&1; then
  fail "an uninstall record naming /usr/bin/kelmo-belt was carried out"
fi
grep -q "not in the installed prefix" "$work/refused.log" || { cat "$work/refused.log"; fail "the refusal's reason"; }
[ -x "$prefix/bin/Kelmo" ] || fail "a refused uninstall removed files"
cp "$work/record" "$build/kelmo_installed.txt"

# The uninstall removes everything it installed, the blank in the prefix
# notwithstanding, leaves no folder of its own and touches nothing elsewhere.
cmake --build "$build" --target uninstall >"$work/uninstall.log" 2>&1 ||
  { cat "$work/uninstall.log"; fail "the uninstall target failed"; }
left=$(find "$prefix" -mindepth 1 2>/dev/null | head -n 5)
[ -z "$left" ] || fail "the uninstall left: $left"
outside=$(grep -- '-- Removing ' "$work/uninstall.log" | grep -vF -- "-- Removing $prefix/" || true)
[ -z "$outside" ] || fail "the uninstall removed files outside the prefix: $outside"
# Once removed, nothing is left to remove.
if cmake --build "$build" --target uninstall >"$work/again.log" 2>&1; then
  fail "a second uninstall succeeded"
fi
grep -q "Nothing to uninstall" "$work/again.log" || { cat "$work/again.log"; fail "the second uninstall's reason"; }
echo "install test: passed"

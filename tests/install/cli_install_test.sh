#!/usr/bin/env bash
# kelmo-belt from an installed copy: installed beside Kelmo, and usable with
# no display, from another folder, reading standard input.
#   cli_install_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix with blank"
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
belt="$prefix/bin/kelmo-belt"
[ -x "$belt" ] || fail "kelmo-belt was not installed"
grep -qxF "$belt" "$build/install_manifest.txt" || fail "kelmo-belt is not in the install manifest"
cd "$work"
out=$(printf '0,0,10\n100,0,20\n' | env -u DISPLAY -u WAYLAND_DISPLAY "$belt" report -)
grep -q $'^ベルトの長さ\t 295.248615452249$' <<<"$out" || fail "report printed «$out»"
env -u DISPLAY "$belt" random 8 --seed 1 >layout.kelmo || fail "random"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$belt" svg layout.kelmo drive.svg || fail "svg without a display"
grep -q "<svg" drive.svg || fail "no SVG written"
"$belt" --version | grep -q "^kelmo-belt " || fail "--version"
echo "installed kelmo-belt: report, random and svg work"

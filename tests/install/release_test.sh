#!/usr/bin/env bash
# The README's Installing path on a Release build made as the README says:
# installed into a prefix with a blank, the installed programs run there,
# then the Debian package as cpack makes it, checked by lintian.
#   release_test.sh BUILD_DIR
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$build/CMakeCache.txt" || fail "$build is not a Release build"
prefix="$work/Kelmo prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null 2>&1
version=$("$prefix/bin/kelmo-belt" --version)
[ "$version" = "kelmo-belt $(sed -n 's/^project(Kelmo VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")" ] ||
  fail "the installed kelmo-belt says «$version»"
out=$(cd "$prefix/share/doc/kelmo/examples" && env -u DISPLAY LANG=C.UTF-8 "$prefix/bin/kelmo-belt" report serpentine.csv 2>/dev/null)
grep -q $'\t 951.856691869552$' <<<"$out" || fail "the installed kelmo-belt printed «$out»"
env -u DISPLAY "$prefix/bin/kelmo-belt" svg "$prefix/share/doc/kelmo/examples/drive.kelmo" "$work/drive.svg" 2>/dev/null ||
  fail "svg from the installed copy"
QT_QPA_PLATFORM=offscreen "$prefix/bin/Kelmo" --version | grep -q '^Kelmo ' || fail "the installed Kelmo"
"$here/package_test.sh" "$build"
echo "release test: passed"

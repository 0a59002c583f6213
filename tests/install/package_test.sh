#!/usr/bin/env bash
# The Debian package made by cpack: the files of an installation under /usr,
# and the dependencies a fresh Debian 12 needs to run it.
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1) ||
  { tail -n 30 "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/kelmo_*.deb)
[ -f "$deb" ] || fail "no package"
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/Kelmo ./usr/bin/kelmo-belt ./usr/share/kelmo/H_index.htm ./usr/share/kelmo/H_index_en.htm \
  ./usr/share/applications/kelmo.desktop ./usr/share/icons/hicolor/scalable/apps/kelmo.svg \
  ./usr/share/mime/packages/kelmo.xml ./usr/share/metainfo/io.github.kelmo.Kelmo.metainfo.xml \
  ./usr/share/man/man1/Kelmo.1.gz ./usr/share/man/man1/kelmo-belt.1.gz \
  ./usr/share/bash-completion/completions/kelmo-belt ./usr/share/doc/kelmo/LICENSE \
  ./usr/share/doc/kelmo/copyright ./usr/share/doc/kelmo/changelog.Debian.gz \
  ./usr/share/doc/kelmo/changelog.gz ./usr/share/doc/kelmo/examples/serpentine.csv; do
  grep -qxF "$f" <<<"$files" || fail "$f is not in the package"
done
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6svg6 libqt6network6 libdxflib3 libc6 fonts-ipafont-gothic qt6-qpa-plugins; do
  grep -q "$d" <<<"$depends" || fail "Depends lacks $d: $depends"
done
grep -q 'Exec=/usr/bin/Kelmo %f' <(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/kelmo.desktop) ||
  fail "the package's desktop entry does not name /usr/bin/Kelmo"
[ "$(dpkg-deb -f "$deb" Version)" = "$(sed -n 's/^kelmo_\(.*\)_[^_]*\.deb$/\1/p' <<<"$(basename "$deb")")" ] ||
  fail "the file name and the version differ"
grep -q -- '-[0-9]' <<<"$(dpkg-deb -f "$deb" Version)" || fail "no Debian revision"
# No maintainer scripts: the system's triggers register the MIME type, the
# desktop entry and the icons; the private module needs no ldconfig.
dpkg-deb -e "$deb" "$work/control"
for script in preinst postinst prerm postrm; do
  [ ! -e "$work/control/$script" ] || fail "the package has a $script"
done
# Debian's own check: no error and no warning.
command -v lintian >/dev/null || fail "lintian is not installed (Debian package lintian)"
lintian_status=0
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
grep -v '^running with root privileges' "$work/lintian.log" || true
[ "$lintian_status" -eq 0 ] || fail "lintian"
echo "package: $(basename "$deb"), $(wc -l <<<"$files") entries"
echo "package test: passed"

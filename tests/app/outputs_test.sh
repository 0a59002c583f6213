#!/usr/bin/env bash
# What both programs print on the terminal before any window: a write that
# fails (a full disk) is told and ends with status 2, and a command line
# Kelmo cannot take is told, with status 2, even where no display is.
#   outputs_test.sh BIN_DIR
set -uo pipefail
bin=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
for call in "Kelmo --help" "Kelmo --help-all" "Kelmo --version" "kelmo-belt --help" \
  "kelmo-belt --help-all" "kelmo-belt --version"; do
  read -r program option <<<"$call"
  err=$(QT_QPA_PLATFORM=offscreen "$bin/$program" "$option" 2>&1 >/dev/full)
  status=$?
  [ "$status" -eq 2 ] || fail "$call into /dev/full ended with $status"
  grep -qi "standard output" <<<"$err" || fail "$call into /dev/full said «$err»"
  out=$(QT_QPA_PLATFORM=offscreen "$bin/$program" "$option") || fail "$call ended with $?"
  [ -n "$out" ] || fail "$call printed nothing"
done
for args in "--bogus" "a.kelmo b.kelmo" "--language fr"; do
  # shellcheck disable=SC2086
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/Kelmo" $args 2>&1)
  status=$?
  [ "$status" -eq 2 ] || fail "Kelmo $args without a display ended with $status: $err"
  grep -q "Kelmo --help" <<<"$err" || fail "Kelmo $args said «$err»"
done
echo "outputs: every failed write and wrong command line told, status 2"

#!/usr/bin/env bash
# Every folder a test could read the machine's or the user's files from is
# one of the run's own, empty at its start.
#   hermetic_test.sh ROOT
set -euo pipefail
root=$1
for v in HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME XDG_CACHE_HOME XDG_CONFIG_DIRS XDG_DATA_DIRS; do
  value=${!v-}
  case "$value" in
    "$root"/*) ;;
    *) echo "FAIL: $v is «$value», not under $root" >&2; exit 1 ;;
  esac
done
[ -z "$(find "$root/xdg" -mindepth 2 -print -quit)" ] || { echo "FAIL: the system folders are not empty" >&2; exit 1; }
echo "hermetic: every folder the run's own"

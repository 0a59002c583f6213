#!/usr/bin/env bash
# Starts the built program under a virtual X display, optionally clicks
# through it with xdotool keys, and saves a screenshot of the whole screen.
#   tools/screenshot.sh OUT.png [xdotool key sequence ...]
# e.g. tools/screenshot.sh /tmp/main.png
#      tools/screenshot.sh /tmp/input.png alt+i
#      tools/screenshot.sh /tmp/typed.png alt+i type:5 Return   (type: types text)
#      tools/screenshot.sh /tmp/w.png alt+p window:周長 alt+c   (window: activates a window by title)
#      tools/screenshot.sh /tmp/r.png alt+r wait:5               (wait: pauses N seconds)
#      tools/screenshot.sh /tmp/d.png ctrl+b move:ベルト設計:0:0   (move: places a window)
# KELMO_SHOT_SIZE sets the screen (default 1024x768).
# Installs what it needs when it is missing (Debian packages xvfb, openbox,
# x11-utils, xdotool and imagemagick, whose `import` takes the picture).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?output file}
shift
. tools/install_missing.sh
install_missing xvfb openbox x11-utils xdotool imagemagick
work=$(mktemp -d)
kelmo="" wm=""
trap 'kill $kelmo $wm $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
# Xvfb picks a free display itself and names it once it is ready.
Xvfb -displayfd 3 -screen 0 "${KELMO_SHOT_SIZE:-1024x768}x24" -nolisten tcp 3>"$work/display" \
  >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 2; }
display=:$(cat "$work/display")
DISPLAY=$display openbox >/dev/null 2>&1 &
wm=$!
for _ in $(seq 1 100); do
  DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.05
done
DISPLAY=$display build/bin/Kelmo &
kelmo=$!
sleep 2
for keys in "$@"; do
  case "$keys" in
    type:*) DISPLAY=$display xdotool type --delay 60 -- "${keys#type:}" ;;
    window:*) DISPLAY=$display xdotool search --name "${keys#window:}" windowactivate --sync ;;
    wait:*) sleep "${keys#wait:}" ;;
    move:*)  # move:TITLE:X:Y
      spec=${keys#move:}
      DISPLAY=$display xdotool search --name "${spec%%:*}" windowmove $(echo "${spec#*:}" | tr : " ") ;;
    *) DISPLAY=$display xdotool key --delay 100 $keys ;;
  esac
  sleep 0.7
done
DISPLAY=$display import -window root "$out"
echo "saved $out"

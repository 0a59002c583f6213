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
# Needs xvfb, openbox, x11-apps (xwd), xdotool and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?output file}
shift
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 "${KELMO_SHOT_SIZE:-1024x768}x24" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $kelmo $wm $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5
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
DISPLAY=$display xwd -root -silent | convert xwd:- "$out"
echo "saved $out"

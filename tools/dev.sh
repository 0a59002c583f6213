#!/usr/bin/env bash
# Sets up a Debian 12 machine for Kelmo, builds it, then starts it or runs the tests.
#   tools/dev.sh run    build and start the program
#   tools/dev.sh test   build and run the whole test suite
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-run}

packages=(cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
  fonts-ipafont-gothic fonts-ipafont-mincho googletest libgtest-dev libbenchmark-dev
  xvfb xauth)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"

case "$what" in
  run)
    exec build/bin/Kelmo
    ;;
  test)
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs"
    ;;
  *)
    echo "usage: tools/dev.sh run|test" >&2
    exit 2
    ;;
esac

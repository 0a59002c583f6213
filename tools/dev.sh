#!/usr/bin/env bash
# Sets up a Debian 12 machine for Kelmo, builds it, then starts it or runs the tests.
#   tools/dev.sh run    build and start the program
#   tools/dev.sh test   build and run the whole test suite
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-run}

packages=(cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-l10n-tools libboost-dev libgl-dev
  libdxflib-dev fonts-ipafont-gothic fonts-ipafont-mincho qt6-translations-l10n googletest libgtest-dev
  libx11-dev)
[ "$what" = test ] && packages+=(clang clang-format clang-tidy libclang-rt-14-dev python3 python3-ezdxf desktop-file-utils xvfb openbox
  x11-utils appstream shared-mime-info man-db groff-base dpkg-dev lintian parallel poppler-utils)
. tools/install_missing.sh
install_missing "${packages[@]}"

jobs=$(nproc)
# The developers' build: every warning is an error here (and only here).
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELMO_WERROR=ON >/dev/null
cmake --build build -j "$jobs"

case "$what" in
  run)
    exec build/bin/Kelmo
    ;;
  test)
    export QT_QPA_PLATFORM=offscreen
    work=$(mktemp -d)
    servers=()  # the X servers and window managers started below
    trap 'kill "${servers[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT
    root=$PWD
    # A runtime folder of the tests' own: the single-instance locks live there,
    # apart from any Kelmo the user is running.
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR=$work/runtime
    # Real X displays with a window manager for the tests that need frames:
    # Xvfb picks a free display, openbox is ready once it names itself there.
    # One ordinary screen, and a small one that the tests use at scale 2.
    start_display() {  # SIZE FILE: the display's name goes into FILE
      Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$2" >/dev/null 2>&1 &
      servers+=($!)
      for _ in $(seq 1 100); do [ -s "$2" ] && break; sleep 0.05; done
      local display=:$(cat "$2")
      DISPLAY=$display openbox >/dev/null 2>&1 &
      servers+=($!)
      for _ in $(seq 1 100); do
        DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.05
      done
    }
    start_display 1280x1024 "$work/display"
    start_display 1366x768 "$work/small-display"
    # Two common laptop screens and a desktop one, for the design window's workspace.
    start_display 1280x720 "$work/display-720"
    start_display 1024x600 "$work/display-600"
    start_display 1920x1080 "$work/display-1080"
    export KELMO_DISPLAY=:$(cat "$work/display") KELMO_SMALL_DISPLAY=:$(cat "$work/small-display")
    export KELMO_DISPLAY_720=:$(cat "$work/display-720") KELMO_DISPLAY_600=:$(cat "$work/display-600")
    export KELMO_DISPLAY_1080=:$(cat "$work/display-1080")
    # 0. Every source as clang-format writes it, and the small clang-tidy set
    #    (.clang-tidy) with no finding, on the ordinary build's compile commands.
    git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
    echo "clang-format: every file as formatted"
    mapfile -t sources < <(git ls-files '*.cpp' | grep -E '^(geometry|random|design|system|files|messages|ui|app|cli)/')
    if ! run-clang-tidy -quiet -p build -j "$jobs" "${sources[@]}" >"$work/tidy.log" 2>&1 ||
      grep -qE '(warning|error):' "$work/tidy.log"; then
      grep -E -A3 '(warning|error):' "$work/tidy.log" | head -n 60
      echo "clang-tidy: FAILED"
      exit 1
    fi
    echo "clang-tidy: no finding in ${#sources[@]} files"
    # Commit subjects of at most 72 characters, from the commit that made it a rule.
    if git cat-file -e 6d09732^{commit} 2>/dev/null; then
      long=$(git log --format='%h %s' 6d09732..HEAD | awk '{ s = substr($0, index($0, " ") + 1) } length(s) > 72')
      [ -z "$long" ] || { echo "commit subjects over 72 characters:"; echo "$long"; exit 1; }
      echo "commit subjects: none over 72 characters"
    fi
    # 1. Fuzz targets (libFuzzer, clang): the seed corpus and a short bounded run of each.
    cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DKELMO_FUZZ=ON -DKELMO_BUILD_UI=OFF \
      -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELMO_WERROR=ON >/dev/null
    cmake --build build-fuzz -j "$jobs"
    for target in fuzz_val_num fuzz_count_text fuzz_red_ini fuzz_belt fuzz_layout \
      fuzz_drive_settings fuzz_batch fuzz_belts_file fuzz_profiles_file fuzz_in_place_copy \
      fuzz_dxf_sketch; do
      mkdir -p "$work/$target"
      if (cd "$work" && "$root/build-fuzz/tests/fuzz/$target" \
        -max_total_time=5 -max_len=1024 "$work/$target" "$root/tests/fuzz/corpus/$target" \
        >"$work/$target.log" 2>&1); then
        echo "fuzz $target: $(grep -o 'Done [0-9]* runs' "$work/$target.log"), no finding"
      else
        tail -n 40 "$work/$target.log"
        echo "fuzz $target: FAILED"
        exit 1
      fi
    done
    # 2. The whole suite under AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer
    #    (a failing test runs once more, as in step 4).
    cmake -S . -B build-asan -DKELMO_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELMO_WERROR=ON \
      >/dev/null
    cmake --build build-asan -j "$jobs"
    ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$root/tests/lsan.supp \
      UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir build-asan --output-on-failure -j "$jobs" --repeat until-pass:2
    # 3. The threads under ThreadSanitizer: the random layout's workers, and
    #    kelmo-belt's batch drawing pictures (SVG, datasheets) on every worker.
    cmake -S . -B build-tsan -DKELMO_TSAN=ON -DKELMO_BUILD_UI=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKELMO_WERROR=ON >/dev/null
    cmake --build build-tsan -j "$jobs" --target random_tests geometry_tests kelmo-belt kelmo-pictures
    TSAN_OPTIONS=halt_on_error=1 build-tsan/tests/random/random_tests --gtest_brief=1
    TSAN_OPTIONS=halt_on_error=1 build-tsan/tests/geometry/geometry_tests --gtest_brief=1
    mkdir "$work/pictures"
    /usr/bin/python3 - "$work/pictures" <<'PY'
import json, os, sys
rows = ['0,0,30\n120,0,20\n', '0,0,30\n120,0,20\n60,90,15\n',
        '0,0,40\n150,20,25\n80,-120,10\n-60,-90,18\n']
with open(os.path.join(sys.argv[1], 'lines.jsonl'), 'w') as f:
    for i in range(48):
        out = os.path.join(sys.argv[1], 's%d' % i)
        args = [['svg', '-', '-'], ['svg', '-', '-', '--white'], ['sheet', '-', out + '.pdf'],
                ['sheet', '-', out + '.html']][i % 4]
        f.write(json.dumps({'args': args, 'csv': rows[i % 3]}) + '\n')
PY
    TSAN_OPTIONS=halt_on_error=1 build-tsan/bin/kelmo-belt batch "$work/pictures/lines.jsonl" >/dev/null
    echo "thread sanitizer: random and geometry tests and a batch of pictures passed"
    # 4. The whole suite on the ordinary build. A test that fails runs once more
    #    (a real window manager under a full parallel run can be late with a
    #    frame); a fault that repeats still fails the run, and ctest shows both.
    ctest --test-dir build --output-on-failure -j "$jobs" --repeat until-pass:2
    # 5. The README's Installing path as a user and a packager meet it: the
    #    Release build as written (no -Werror, and yet no warning), installed
    #    into a prefix with a blank and run there, packaged and checked by lintian.
    cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build-release -j "$jobs" >"$work/release.log" 2>&1 ||
      { tail -n 40 "$work/release.log"; echo "release build: FAILED"; exit 1; }
    if grep -E -A5 'warning:' "$work/release.log" | head -n 40 | grep .; then
      echo "release build: warnings"
      exit 1
    fi
    echo "release build: built without a warning"
    tests/install/release_test.sh "$PWD/build-release"
    ;;
  *)
    echo "usage: tools/dev.sh run|test" >&2
    exit 2
    ;;
esac

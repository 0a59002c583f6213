#!/usr/bin/env bash
# kelmo-belt for many layouts: N separate `report` calls against one `batch`
# of the same N requests, side by side in one run, ROUNDS times alternating;
# and the start of `kelmo-belt --version` against an empty QtCore program.
#   bench/cli_batch_bench.sh BUILD_DIR [N] [ROUNDS]
set -euo pipefail
build=$1
n=${2:-10000}
rounds=${3:-3}
belt=$build/bin/kelmo-belt
empty=$build/bench/qtcore_empty
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 - "$work" "$n" <<'PY'
import json, os, random, sys
work, n = sys.argv[1], int(sys.argv[2])
rng = random.Random(31)
with open(os.path.join(work, 'lines.jsonl'), 'w') as lines:
    for i in range(n):
        k = rng.randint(2, 5)
        rows = []
        while len(rows) < k:
            x, y, r = rng.uniform(-300, 300), rng.uniform(-300, 300), rng.uniform(5, 40)
            if all(((x - a) ** 2 + (y - b) ** 2) ** 0.5 > (r + c) * 1.01 for a, b, c in rows):
                rows.append((x, y, r))
        name = os.path.join(work, 'l%05d.csv' % i)
        with open(name, 'w') as f:
            f.write(''.join('%.6f,%.6f,%.6f\n' % row for row in rows))
        lines.write(json.dumps({'args': ['report', name]}) + '\n')
PY
now() { date +%s.%N; }
separate=() batch=()
for round in $(seq "$rounds"); do
  t0=$(now)
  for f in "$work"/l*.csv; do "$belt" report "$f" >/dev/null 2>&1; done
  t1=$(now)
  "$belt" batch "$work/lines.jsonl" >"$work/out.jsonl"
  t2=$(now)
  separate+=("$(echo "$t1 - $t0" | bc -l)")
  batch+=("$(echo "$t2 - $t1" | bc -l)")
  printf 'round %d: %d separate calls %.2f s, one batch %.3f s, ratio %.0f\n' "$round" "$n" \
    "${separate[-1]}" "${batch[-1]}" "$(echo "${separate[-1]} / ${batch[-1]}" | bc -l)"
done
[ "$(wc -l <"$work/out.jsonl")" -eq "$n" ] || { echo "the batch gave another count of results"; exit 1; }

# Starts: 300 of each, alternating in blocks of 20.
starts() {  # PROGRAM ARGS...: seconds for 20 starts
  local t0 t1
  t0=$(now)
  for _ in $(seq 20); do "$@" >/dev/null; done
  t1=$(now)
  echo "$t1 - $t0" | bc -l
}
kb=() em=()
for _ in $(seq 15); do
  kb+=("$(starts "$belt" --version)")
  em+=("$(starts "$empty")")
done
/usr/bin/python3 - "${kb[*]}" "${em[*]}" <<'PY'
import statistics, sys
kb = [float(x) / 20 * 1000 for x in sys.argv[1].split()]
em = [float(x) / 20 * 1000 for x in sys.argv[2].split()]
r = [a / b for a, b in zip(kb, em)]
print('start, ms: kelmo-belt --version %.2f (median; %.2f to %.2f), empty QtCore program %.2f '
      '(%.2f to %.2f); ratio %.2f (%.2f to %.2f)' % (statistics.median(kb), min(kb), max(kb),
      statistics.median(em), min(em), max(em), statistics.median(r), min(r), max(r)))
PY

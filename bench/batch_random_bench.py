#!/usr/bin/env python3
"""A batch's random lines against the same batch without them: N mixed lines
(reports, JSON reports with a pitch, DXF to standard output, solves), then
the same lines with a `random K` line after every fifth, so one line in six
is random, side by side, ROUNDS times alternating. Prints each run's time,
and the ratio of the two with its spread.

    bench/batch_random_bench.py BUILD_DIR [N] [ROUNDS] [K]

N counts the lines of the stream with the random lines (default 10^6).
"""
import json, os, random, statistics, subprocess, sys, tempfile, time

from bench_layouts import clear_layout

build = sys.argv[1]
n = int(sys.argv[2]) if len(sys.argv) > 2 else 1000000
rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 3
pulleys = sys.argv[4] if len(sys.argv) > 4 else '4'
belt = os.path.join(build, 'bin', 'kelmo-belt')
rng = random.Random(41)


def layout(k):
    return clear_layout(rng, k)


shapes = [['report', '-'], ['report', '-', '--json', '--pitch', '2'], ['dxf', '-', '-', '--belt'],
          ['solve', '-', '--pulley', '2', '--direction', '30', '--length', '2000']]
others = [json.dumps({'args': shapes[i % len(shapes)], 'csv': layout(2 + i % 5)}) + '\n'
          for i in range(5000)]


def run(path):
    t0 = time.monotonic()
    with open(path, 'rb') as f:
        p = subprocess.run([belt, 'batch', '-'], stdin=f, stdout=subprocess.DEVNULL,
                           env=dict(os.environ, LANG='C'))
    return time.monotonic() - t0, p.returncode


with tempfile.TemporaryDirectory() as work:
    mixed, plain = os.path.join(work, 'mixed.jsonl'), os.path.join(work, 'plain.jsonl')
    count = 0
    with open(mixed, 'w') as m, open(plain, 'w') as p:
        for i in range(n):
            if i % 6 == 5:
                m.write(json.dumps({'args': ['random', pulleys, '--seed', str(i)]}) + '\n')
            else:
                line = others[count % len(others)]
                count += 1
                m.write(line)
                p.write(line)
    times = {'with': [], 'without': []}
    for r in range(rounds):
        for name, path in (('without', plain), ('with', mixed)) if r % 2 == 0 else \
                (('with', mixed), ('without', plain)):
            t, status = run(path)
            times[name].append(t)
            print('round %d: %s the random lines: %.2f s, status %d' % (r + 1, name, t, status))
    ratios = [a / b for a, b in zip(times['with'], times['without'])]
    print('%d lines, %d of them random %s: ratio %.2f (median; %.2f to %.2f over %d rounds); '
          'without them %.2f s (%.2f to %.2f), with them %.2f s (%.2f to %.2f)' % (
              n, n - count, pulleys, statistics.median(ratios), min(ratios), max(ratios), rounds,
              statistics.median(times['without']), min(times['without']), max(times['without']),
              statistics.median(times['with']), min(times['with']), max(times['with'])))

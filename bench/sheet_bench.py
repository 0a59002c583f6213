#!/usr/bin/env python3
"""The datasheet PDF: N sheets of the shipped drive.kelmo as one batch, ROUNDS
times, with each build given side by side (alternating), the time a sheet
and the file's size; with two builds, the ratio of the second to the first.

    bench/sheet_bench.py N ROUNDS BUILD_DIR [OTHER_BUILD_DIR]
"""
import json, os, statistics, subprocess, sys, tempfile, time

n, rounds, builds = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3:]
here = os.path.dirname(os.path.abspath(__file__))
drive = os.path.join(here, '..', 'examples', 'drive.kelmo')
times = {b: [] for b in builds}
sizes = {}
with tempfile.TemporaryDirectory() as work:
    lines = os.path.join(work, 'lines.jsonl')
    with open(lines, 'w') as f:
        for i in range(n):
            f.write(json.dumps({'args': ['sheet', drive, os.path.join(work, 's%d.pdf' % i)]}) + '\n')
    for r in range(rounds):
        for b in (builds if r % 2 == 0 else builds[::-1]):
            t0 = time.monotonic()
            subprocess.run([os.path.join(b, 'bin', 'kelmo-belt'), 'batch', lines], check=True,
                           stdout=subprocess.DEVNULL, env=dict(os.environ, LANG='C'))
            times[b].append((time.monotonic() - t0) / n * 1000)
            sizes[b] = os.path.getsize(os.path.join(work, 's0.pdf'))
for b in builds:
    v = times[b]
    print('%s: %.1f ms a sheet (median; %.1f to %.1f over %d rounds of %d), %d bytes' %
          (b, statistics.median(v), min(v), max(v), rounds, n, sizes[b]))
if len(builds) == 2:
    ratios = [a / b for a, b in zip(times[builds[1]], times[builds[0]])]
    print('ratio %s / %s: %.2f (%.2f to %.2f)' % (builds[1], builds[0], statistics.median(ratios),
                                                  min(ratios), max(ratios)))

#!/usr/bin/env python3
"""kelmo-belt batch as a stream: its peak memory for N mixed lines (reports,
JSON reports, DXF and SVG outputs to standard output, solves) fed through a
pipe, and the time from writing one line to reading its answer while the
input stays open, ROUNDS times each.

    bench/batch_stream_bench.py BUILD_DIR [N] [ROUNDS]
"""
import io, json, os, random, statistics, subprocess, sys, time

from bench_layouts import clear_layout

build = sys.argv[1]
n = int(sys.argv[2]) if len(sys.argv) > 2 else 100000
rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 3
belt = os.path.join(build, 'bin', 'kelmo-belt')
rng = random.Random(37)


def layout(k):
    return clear_layout(rng, k)


shapes = [['report', '-'], ['report', '-', '--json', '--pitch', '2'], ['dxf', '-', '-', '--belt'],
          ['svg', '-', '-'], ['solve', '-', '--pulley', '2', '--direction', '30', '--length', '2000']]
lines = [json.dumps({'id': i, 'args': shapes[i % len(shapes)], 'csv': layout(2 + i % 5)}) + '\n'
         for i in range(min(n, 5000))]

for round in range(rounds):
    t0 = time.monotonic()
    p = subprocess.Popen([belt, 'batch', '-'], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                         env=dict(os.environ, LANG='C'))
    for i in range(n):
        p.stdin.write(lines[i % len(lines)].encode())
    p.stdin.close()
    _, status, usage = os.wait4(p.pid, 0)  # this child's own peak
    p.returncode = os.waitstatus_to_exitcode(status)
    print('round %d: %d lines in %.1f s, status %d, peak resident %.1f MB' %
          (round + 1, n, time.monotonic() - t0, p.returncode, usage.ru_maxrss / 1024))

# The co-process: each answer read as soon as it is whole (a buffered reader:
# one read a byte would itself take 14 ms for an SVG of 14 kB).
waits = []  # (ms, round, line)
for round in range(rounds):
    p = subprocess.Popen([belt, 'batch', '-'], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                         env=dict(os.environ, LANG='C'), bufsize=0)
    answers = io.BufferedReader(p.stdout)
    for i in range(200):
        t0 = time.monotonic()
        p.stdin.write(lines[i].encode())
        answer = answers.readline()
        waits.append(((time.monotonic() - t0) * 1000, round, i))
        assert json.loads(answer)['id'] == i
    p.stdin.close()
    p.wait()


def spread(v):
    v = sorted(v)
    return 'median %.2f, 99 %% within %.2f, longest %.2f (%d lines)' % (
        statistics.median(v), v[min(len(v) - 1, int(0.99 * len(v)))], v[-1], len(v))


print('answer while the input stays open, ms: ' + spread([w for w, _, _ in waits]))
print('  the first line (the program\'s start included), by round: ' +
      ', '.join('%.1f' % w for w, _, i in waits if i == 0))
for k, shape in enumerate(shapes):
    print('  %s: %s; the first, by round: %s' % (
        ' '.join(shape), spread([w for w, _, i in waits if i % len(shapes) == k and i >= len(shapes)]),
        ', '.join('%.1f' % w for w, _, i in waits if i == k)))
longest = max(waits)
print('  the longest: line %d of round %d (%s)' % (longest[2] + 1, longest[1] + 1,
                                                 ' '.join(shapes[longest[2] % len(shapes)])))

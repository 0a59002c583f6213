#!/usr/bin/env bash
# A sweep split into chunks by GNU parallel --pipe, each chunk one
# `kelmo-belt batch -`, gives, joined by id, what one batch of the whole
# sweep gives: the same ids, each with the same status, output and messages.
#   parallel_split_test.sh KELMO_BELT
set -euo pipefail
belt=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work LANG=C
unset LC_ALL LC_MESSAGES

# 400 requests: two-pulley drives at growing centre distances (the first ones
# touch, so refused), some as JSON, some as belt DXF, ids of several kinds.
/usr/bin/python3 - "$work/sweep.jsonl" <<'PY'
import json, sys
with open(sys.argv[1], 'w') as f:
    for k in range(400):
        args = [['report', '-'], ['report', '-', '--json'], ['dxf', '-', '-', '--belt']][k % 3]
        ident = k if k % 2 else 'run-%d' % k
        f.write(json.dumps({'id': ident, 'args': args,
                            'csv': '0,0,40\n%.3f,0,60\n' % (90 + k * 0.5)}) + '\n')
PY

set +e
"$belt" batch - <"$work/sweep.jsonl" >"$work/one.jsonl"
one=$?
parallel --pipe -N 37 -j 4 "$belt" batch - <"$work/sweep.jsonl" >"$work/split.jsonl"
split=$?
set -e
# Both report the failed lines: the batch by its status 1, parallel by the
# number of chunks that had one (the first chunk: the pulleys touch).
[ "$one" -eq 1 ] || { echo "FAIL: one batch exited $one"; exit 1; }
[ "$split" -ge 1 ] && [ "$split" -le 11 ] || { echo "FAIL: parallel exited $split"; exit 1; }

/usr/bin/python3 - "$work/one.jsonl" "$work/split.jsonl" <<'PY'
import json, sys
def by_id(path):
    results = {}
    for line in open(path, encoding='utf-8'):
        r = json.loads(line)
        key = json.dumps(r['id'])
        assert key not in results, 'id %s twice in %s' % (key, path)
        del r['line']  # counted within each chunk
        results[key] = r
    return results
one, split = by_id(sys.argv[1]), by_id(sys.argv[2])
assert len(one) == 400, len(one)
assert one.keys() == split.keys(), 'the ids differ'
for key in one:
    assert one[key] == split[key], 'id %s: %r against %r' % (key, one[key], split[key])
failed = sum(r['status'] != 0 for r in one.values())
assert 0 < failed < 400, failed
print('400 requests in chunks of 37 through GNU parallel: the same results by id (%d refused)'
      % failed)
PY

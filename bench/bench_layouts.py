"""Layouts for the benchmarks: k pulleys placed at random, each clear of the
others by 1 %, as a CSV table."""


def clear_layout(rng, k):
    rows = []
    while len(rows) < k:
        x, y, r = rng.uniform(-300, 300), rng.uniform(-300, 300), rng.uniform(5, 40)
        if all(((x - a) ** 2 + (y - b) ** 2) ** 0.5 > (r + c) * 1.01 for a, b, c in rows):
            rows.append((x, y, r))
    return ''.join('%.6f,%.6f,%.6f\n' % row for row in rows)

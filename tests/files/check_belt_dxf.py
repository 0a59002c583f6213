#!/usr/bin/python3
"""Reads the belt-path DXF files that the C++ test wrote, with ezdxf as an
independent reader: no audit errors, the entities as the test expects them,
and the belt a closed chain of lines and arcs meeting end to end."""
import json
import math
import sys

import ezdxf

TOL = 1e-9


def ends(e):
    if e.dxftype() == "LINE":
        return [(e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)]
    if e.dxftype() == "ARC":
        c, r = e.dxf.center, e.dxf.radius
        return [(c.x + r * math.cos(math.radians(a)), c.y + r * math.sin(math.radians(a)))
                for a in (e.dxf.start_angle, e.dxf.end_angle)]
    return []


def check(case):
    doc = ezdxf.readfile(case["dxf"])
    auditor = doc.audit()
    if auditor.has_errors:
        return [f"audit: {[str(x.message) for x in auditor.errors]}"]
    problems = []
    if doc.header.get("$INSUNITS") != 4:
        problems.append(f"$INSUNITS {doc.header.get('$INSUNITS')!r}, not 4 (millimetres)")
    everything = list(doc.modelspace())
    msp = [e for e in everything if e.dxf.layer != "LOADS"]
    loads = [e for e in everything if e.dxf.layer == "LOADS"]
    # Each shaft load: an arrow from the centre along the load, and its figure.
    for w in case.get("loads", []):
        shafts = [e for e in loads if e.dxftype() == "LINE"
                  and math.dist((e.dxf.start.x, e.dxf.start.y), (w["x"], w["y"])) <= TOL * 1e3]
        if len(shafts) != 1:
            problems.append(f"load at {w['x']}, {w['y']}: {len(shafts)} arrows")
            continue
        e = shafts[0]
        dx, dy = e.dxf.end.x - e.dxf.start.x, e.dxf.end.y - e.dxf.start.y
        if abs(math.atan2(dy, dx) - math.atan2(w["dy"], w["dx"])) > 1e-9:
            problems.append(f"load at {w['x']}, {w['y']} points elsewhere")
        texts = [t.dxf.text for t in loads if t.dxftype() == "TEXT"]
        if w["text"] not in texts:
            problems.append(f"no text {w['text']!r} among {texts}")
    if "loads" not in case and loads:
        problems.append("a LOADS layer where no loads were given")
    got = []
    for e in msp:
        t = e.dxftype()
        d = {"type": t, "layer": e.dxf.layer}
        if t in ("CIRCLE", "ARC"):
            d.update(x=e.dxf.center.x, y=e.dxf.center.y, r=e.dxf.radius)
        if t == "ARC":
            # The turn from start to end, counter-clockwise as DXF arcs run.
            d.update(span=(e.dxf.end_angle - e.dxf.start_angle) % 360)
        if t == "LINE":
            d.update(x=e.dxf.start.x, y=e.dxf.start.y, x1=e.dxf.end.x, y1=e.dxf.end.y)
        got.append(d)
    want = case["entities"]
    if len(got) != len(want):
        return [f"{len(got)} entities, expected {len(want)}"]
    for g, w in zip(got, want):
        for key, value in w.items():
            if isinstance(value, str):
                if g.get(key) != value:
                    problems.append(f"{key}: {g.get(key)} != {value}")
            elif abs(g[key] - value) > TOL * max(1.0, abs(value)):
                problems.append(f"{w['type']} {key}: {g[key]!r} != {value!r}")
    # Each end of a belt piece meets an end of another piece.
    belt = [e for e in msp if e.dxf.layer == "BELT" and e.dxftype() in ("LINE", "ARC")]
    points = [(i, p) for i, e in enumerate(belt) for p in ends(e)]
    for i, p in points:
        if not any(j != i and math.dist(p, q) <= TOL * max(1.0, abs(p[0]), abs(p[1]))
                   for j, q in points):
            problems.append(f"belt end {p} of entity {i} meets nothing")
    return problems


def main():
    cases = json.load(open(sys.argv[1]))
    failed = 0
    for case in cases:
        problems = check(case)
        print(f"{case['name']}: {'ok' if not problems else problems[:5]}")
        failed += bool(problems)
    print(f"ezdxf {ezdxf.__version__}: {len(cases)} files, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Mutation testing for Kelmo, one planted fault at a time.

Each mutant changes one place of one source file in a scratch copy of the
tree (never in the tree itself), rebuilds what the tests need there, runs the
test stages in order and records the first that fails:

  killed        a stage failed or ran past its time
  survived      every stage passed
  build-failed  the mutant does not compile (not a test's merit)

The file is put back before the next mutant. Operators: relational flips
(< <=, <= <, > >=, >= >), == and != swapped, && and || swapped, true and
false swapped, std::min and std::max swapped, a numeric literal changed (an
integer +1, a decimal x1.1) and the value of a `return` in a bool function
negated.

  tools/mutate.py --layer design --sample 60
  tools/mutate.py --files design/sizing.cpp --lines 380-400 --list
  tools/mutate.py --layer cli --ops rel,eq,num --seed 3 --log cli.jsonl
  tools/mutate.py --layer cli --rerun cli.jsonl   # the survivors, after new tests

The scratch copy (default: this tree's path with "-mut" appended) gets the
tree's tracked and untracked files copied over when they differ, and a build
folder of its own configured as a developer's, with ccache.
"""

import argparse
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# The test binaries run as ctest runs them: each with a home and XDG folders of
# the run's own, the windows offscreen.
def _binary(name):
    return f"build/tests/{name}"


# Layer presets: the sources and the test stages, the cheap stage first. A
# stage is "targets:command": its targets are built just before it runs, so a
# mutant the first stage kills costs one small build.
# The random layout's timed tests fail now and then on a loaded machine: no kill of a
# design mutant.
DESIGN_WINDOW = ("ui_tests:" + _binary("ui/ui_tests") +
                 " --gtest_filter=-DesignWindow.ANamedPipe*:RandomCommand.*")
LAYERS = {
    "design": {
        "files": ["design/*.cpp"],
        "stages": [
            "design_tests:" + _binary("design/design_tests"),
            "files_tests:" + _binary("files/files_tests"),
            "cli_tests:" + _binary("cli/cli_tests"),
            DESIGN_WINDOW,
        ],
    },
    "cli": {
        "files": ["cli/*.cpp"],
        "stages": ["cli_tests:" + _binary("cli/cli_tests")],
    },
    "geometry": {
        "files": ["geometry/*.cpp"],
        "stages": [
            "geometry_tests:" + _binary("geometry/geometry_tests"),
            "random_tests:" + _binary("random/random_tests"),
            "design_tests:" + _binary("design/design_tests"),
            "cli_tests:" + _binary("cli/cli_tests"),
        ],
    },
    "random": {
        "files": ["random/*.cpp"],
        "stages": [
            "random_tests:" + _binary("random/random_tests"),
            "cli_tests:" + _binary("cli/cli_tests"),
        ],
    },
}

OPS = ("rel", "eq", "logic", "bool", "minmax", "num", "ret")


@dataclass
class Mutant:
    path: str  # relative to the tree
    line: int  # from 1
    col: int  # from 1, in the line
    op: str
    before: str
    after: str
    start: int = 0  # offset of the change in the file
    end: int = 0
    status: str = ""
    stage: str = ""
    seconds: float = 0.0
    note: str = field(default="")

    def where(self):
        return f"{self.path}:{self.line}:{self.col}"


# ---------------------------------------------------------------- finding


def code_mask(text):
    """For each character: True where it is code, False in a comment, a string
    or character literal, or a preprocessor line."""
    mask = [True] * len(text)
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c in " \t":
            i += 1
            continue
        if line_start and c == "#":
            j = text.find("\n", i)
            j = n if j < 0 else j
            while j > 0 and text[j - 1] == "\\" and j < n:
                k = text.find("\n", j + 1)
                j = n if k < 0 else k
            for k in range(i, j):
                mask[k] = False
            i = j
            continue
        line_start = c == "\n"
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            for k in range(i, j):
                mask[k] = False
            i = j
            continue
        if text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            for k in range(i, j):
                mask[k] = False
            i = j
            continue
        m = re.match(r'R"([^(\s]*)\(', text[i:i + 20])
        if m and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            close = ")" + m.group(1) + '"'
            j = text.find(close, i + m.end())
            j = n if j < 0 else j + len(close)
            for k in range(i, j):
                mask[k] = False
            i = j
            continue
        if c in "\"'":
            # A digit separator (1'000) is no character literal.
            if c == "'" and i > 0 and text[i - 1].isalnum():
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            for k in range(i, j):
                mask[k] = False
            i = j
            continue
        i += 1
    return mask


# Binary operators as clang-format writes them: a space on each side, which
# leaves out template brackets, shifts' halves and references.
REL = {"<": "<=", "<=": "<", ">": ">=", ">=": ">"}
EQ = {"==": "!=", "!=": "=="}
LOGIC = {"&&": "||", "||": "&&"}
BINARY = re.compile(r"(?<= )(<=|>=|==|!=|&&|\|\||<|>)(?= )")
BOOL = re.compile(r"\b(true|false)\b")
MINMAX = re.compile(r"\bstd::(min|max)\b")
# A literal on its own: not part of a name, an exponent or another literal.
NUMBER = re.compile(
    r"(?<![\w.])((?:\d+\.\d*|\.\d+|\d+)(?:[eE][+-]?\d+)?)([fFuUlL]*)(?![\w.])")
# A function whose result is a bool, its opening line; and a lambda's.
BOOL_FUNCTION = re.compile(r"^(?:static |inline |constexpr |\[\[nodiscard\]\] )*bool \w[\w:]*\(")
OTHER_FUNCTION = re.compile(r"^[A-Za-z_][\w:<>,*& ]* [\w:~]+\(.*")
RETURN = re.compile(r"\breturn ([^;]+);")


def number_mutant(literal):
    if re.fullmatch(r"\d+", literal):
        if len(literal) > 1 and literal.startswith("0"):
            return None  # octal; rare in this tree
        return str(int(literal) + 1)
    value = float(literal)
    if value == 0:
        return "0.1"
    out = repr(value * 1.1)
    # Keep it short and still a double literal.
    out = f"{value * 1.1:.6g}"
    if not re.search(r"[.eE]", out):
        out += ".0"
    return out


def find_mutants(relpath, text, ops, lines=None):
    mask = code_mask(text)
    found = []
    offsets = [0]
    for k, ch in enumerate(text):
        if ch == "\n":
            offsets.append(k + 1)

    def line_of(pos):
        lo, hi = 0, len(offsets) - 1
        while lo < hi:
            mid = (lo + hi + 1) // 2
            if offsets[mid] <= pos:
                lo = mid
            else:
                hi = mid - 1
        return lo + 1

    def add(op, start, end, after):
        if not all(mask[start:end]):
            return
        ln = line_of(start)
        if lines and not (lines[0] <= ln <= lines[1]):
            return
        col = start - offsets[ln - 1] + 1
        found.append(Mutant(relpath, ln, col, op, text[start:end], after, start, end))

    for m in BINARY.finditer(text):
        tok = m.group(1)
        if tok in REL and "rel" in ops:
            add("rel", m.start(1), m.end(1), REL[tok])
        elif tok in EQ and "eq" in ops:
            add("eq", m.start(1), m.end(1), EQ[tok])
        elif tok in LOGIC and "logic" in ops:
            add("logic", m.start(1), m.end(1), LOGIC[tok])
    if "bool" in ops:
        for m in BOOL.finditer(text):
            add("bool", m.start(1), m.end(1), "false" if m.group(1) == "true" else "true")
    if "minmax" in ops:
        for m in MINMAX.finditer(text):
            add("minmax", m.start(1), m.end(1), "max" if m.group(1) == "min" else "min")
    if "num" in ops:
        for m in NUMBER.finditer(text):
            before = text[max(0, m.start() - 12):m.start()]
            # An array's size or a template argument is a shape, not a value.
            if re.search(r"(std::array<[^,]*,\s*|\[)$", before):
                continue
            after = number_mutant(m.group(1))
            if after is not None:
                add("num", m.start(1), m.end(1), after)
    if "ret" in ops:
        in_bool = False
        pos = 0
        for raw in text.split("\n"):
            if BOOL_FUNCTION.match(raw):
                in_bool = True
            elif OTHER_FUNCTION.match(raw) and not raw.startswith(("namespace", "}")):
                in_bool = False
            if in_bool or "-> bool" in raw:
                for m in RETURN.finditer(raw):
                    value = m.group(1).strip()
                    if value in ("true", "false"):
                        continue  # the bool operator has it
                    add("ret", pos + m.start(1), pos + m.end(1), f"!({value})")
            pos += len(raw) + 1
    found.sort(key=lambda x: (x.start, x.op))
    return found


# ---------------------------------------------------------------- the copy


def listed_files(tree):
    out = subprocess.run(
        ["git", "ls-files", "-co", "--exclude-standard", "-z"],
        cwd=tree, check=True, capture_output=True).stdout
    return [p for p in out.decode().split("\0") if p]


def sync_copy(src, dst):
    """Bring dst's copy to the tree's working state, touching only what differs
    (so the build reuses what it made before)."""
    dst.mkdir(parents=True, exist_ok=True)
    changed = 0
    for rel in listed_files(src):
        a, b = src / rel, dst / rel
        if a.is_symlink():
            if not b.is_symlink() or os.readlink(a) != os.readlink(b):
                b.parent.mkdir(parents=True, exist_ok=True)
                if b.exists() or b.is_symlink():
                    b.unlink()
                os.symlink(os.readlink(a), b)
                changed += 1
            continue
        if not a.is_file():
            continue
        data = a.read_bytes()
        if b.is_file() and not b.is_symlink() and b.read_bytes() == data:
            continue
        b.parent.mkdir(parents=True, exist_ok=True)
        b.write_bytes(data)
        shutil.copymode(a, b)
        changed += 1
    return changed


def tests_at(commit, copy):
    """The copy's tests/ files as they were at `commit` (those since added stay,
    unused)."""
    names = subprocess.run(["git", "ls-tree", "-r", "-z", "--name-only", commit, "tests"],
                           cwd=ROOT, check=True, capture_output=True).stdout.decode().split("\0")
    changed = 0
    for rel in filter(None, names):
        data = subprocess.run(["git", "show", f"{commit}:{rel}"], cwd=ROOT, check=True,
                              capture_output=True).stdout
        target = copy / rel
        if not target.is_file() or target.read_bytes() != data:
            target.write_bytes(data)
            changed += 1
    return changed


def run(cmd, cwd, timeout, env=None):
    """(exit status or None past the time, output, seconds). A command past its
    time is stopped with all it started."""
    start = time.monotonic()
    p = subprocess.Popen(cmd, cwd=cwd, shell=True, env=env, stdout=subprocess.PIPE,
                         stderr=subprocess.STDOUT, start_new_session=True)
    try:
        out, _ = p.communicate(timeout=timeout)
        code = p.returncode
    except subprocess.TimeoutExpired:
        os.killpg(p.pid, signal.SIGKILL)
        out, _ = p.communicate()
        code = None
    return code, out.decode(errors="replace"), time.monotonic() - start


def hermetic_env(base):
    root = Path(tempfile.mkdtemp(prefix="kelmo-mut-home-"))
    env = dict(os.environ)
    folders = {
        "HOME": "home", "XDG_CONFIG_HOME": "home/.config", "XDG_DATA_HOME": "home/.local/share",
        "XDG_STATE_HOME": "home/.local/state", "XDG_CACHE_HOME": "home/.cache",
        "XDG_CONFIG_DIRS": "xdg/config", "XDG_DATA_DIRS": "xdg/share",
    }
    for var, sub in folders.items():
        (root / sub).mkdir(parents=True, exist_ok=True)
        env[var] = str(root / sub)
    env.pop("LANGUAGE", None)
    env["QT_QPA_PLATFORM"] = "offscreen"
    env.setdefault("CCACHE_BASEDIR", "/work")
    env.setdefault("CCACHE_NOHASHDIR", "1")
    return root, env


def configure(copy, env, werror):
    build = copy / "build"
    if not (build / "CMakeCache.txt").exists():
        code, out, _ = run(
            "cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "
            f"-DKELMO_WERROR={'ON' if werror else 'OFF'} -DCMAKE_CXX_COMPILER_LAUNCHER=ccache",
            copy, 600, env)
        if code != 0:
            sys.exit("configuring the copy failed:\n" + out[-3000:])


def build(copy, targets, jobs, timeout, env):
    cmd = f"cmake --build build -j {jobs} --target {' '.join(targets)}"
    return run(cmd, copy, timeout, env)


def split_stage(stage):
    targets, _, command = stage.partition(":")
    if not command:
        sys.exit(f"a stage is targets:command, not {stage!r}")
    return targets.replace(",", " ").split(), command


def run_stages(copy, stages, jobs, timeout, build_timeout, env):
    """(status, the stage that decided, why): killed at the first stage that
    fails, build-failed when a stage's targets do not build, else survived."""
    for stage in stages:
        targets, command = split_stage(stage)
        code, out, _ = build(copy, targets, jobs, build_timeout, env)
        if code != 0:
            return "build-failed", stage, "timeout" if code is None else "build"
        shutil.rmtree(env["HOME"], ignore_errors=True)
        Path(env["HOME"]).mkdir(parents=True)
        for var in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"):
            Path(env[var]).mkdir(parents=True, exist_ok=True)
        code, out, _ = run(command, copy, timeout, env)
        if code != 0:
            failed = re.findall(r"^\[  FAILED  \] (\S+)", out, re.M)
            why = "timeout" if code is None else (failed[0] if failed else f"exit {code}")
            return "killed", stage, why
    return "survived", "", ""


# ---------------------------------------------------------------- main


def parse_lines(text):
    m = re.fullmatch(r"(\d+)(?:-(\d+))?", text)
    if not m:
        raise argparse.ArgumentTypeError("a line range is N or N-M")
    lo = int(m.group(1))
    return lo, int(m.group(2) or lo)


def expand(patterns, tree):
    files = []
    for p in patterns:
        hits = sorted(tree.glob(p)) if any(c in p for c in "*?[") else [tree / p]
        for h in hits:
            if not h.is_file():
                sys.exit(f"no such file: {h}")
            rel = str(h.relative_to(tree))
            if rel not in files:
                files.append(rel)
    return files


def summary(mutants, out=sys.stdout):
    per = {}
    for m in mutants:
        row = per.setdefault(m.path, {"killed": 0, "survived": 0, "build-failed": 0, "seconds": 0.0})
        row[m.status] = row.get(m.status, 0) + 1
        row["seconds"] += m.seconds
    width = max([len(p) for p in per] + [4])
    print(f"\n{'file':<{width}}  mutants  killed  survived  build-failed  score  s/mutant", file=out)
    total = {"killed": 0, "survived": 0, "build-failed": 0, "seconds": 0.0}
    for path, row in per.items():
        for k in total:
            total[k] += row[k]
        print(line_of(path, row, width), file=out)
    if len(per) > 1:
        print(line_of("all", total, width), file=out)
    survivors = [m for m in mutants if m.status == "survived"]
    if survivors:
        print("\nsurvivors:", file=out)
        for m in survivors:
            print(f"  {m.where():<{width + 8}} {m.op:<6} {m.before!r} -> {m.after!r}", file=out)


def line_of(name, row, width):
    run_count = row["killed"] + row["survived"]
    count = run_count + row["build-failed"]
    score = f"{100 * row['killed'] / run_count:.0f}%" if run_count else "-"
    each = row["seconds"] / count if count else 0
    return (f"{name:<{width}}  {count:>7}  {row['killed']:>6}  {row['survived']:>8}  "
            f"{row['build-failed']:>12}  {score:>5}  {each:>8.1f}")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--layer", choices=sorted(LAYERS), help="a preset of files, targets and tests")
    ap.add_argument("--files", nargs="+", help="source files (globs) relative to the tree")
    ap.add_argument("--lines", type=parse_lines, help="only mutants on these lines: N or N-M")
    ap.add_argument("--near", metavar="REGEX",
                    help="only mutants on a line that matches, or up to 2 lines before one "
                    "(a refusal's condition before its `return fail(...)`)")
    ap.add_argument("--ops", default=",".join(OPS), help=f"operators, of {','.join(OPS)}")
    ap.add_argument("--sample", type=int, help="at most this many mutants, drawn at random")
    ap.add_argument("--per-file", action="store_true", help="--sample counts for each file")
    ap.add_argument("--seed", type=int, default=1, help="the draw's seed (default 1)")
    ap.add_argument("--list", action="store_true", help="list the mutants, build nothing")
    ap.add_argument("--copy", type=Path, help="the scratch copy (default: <tree>-mut)")
    ap.add_argument("--stage", action="append", dest="stages",
                    help="targets:command, built and run in the copy; repeat, cheap first")
    ap.add_argument("--jobs", type=int, default=4, help="build jobs (default 4)")
    ap.add_argument("--timeout", type=int, default=120, help="seconds per test stage (default 120)")
    ap.add_argument("--build-timeout", type=int, default=900, help="seconds per build")
    ap.add_argument("--no-werror", dest="werror", action="store_false",
                    help="configure a new copy without -Werror: a mutant that only draws a "
                    "warning (a || b && c) is then tested, not counted as build-failed; the "
                    "default shares the developers' compiler cache")
    ap.add_argument("--tests-from", metavar="COMMIT",
                    help="the copy's tests/ as at this commit: what the tests caught before")
    ap.add_argument("--summary", type=Path, nargs="+", metavar="LOG",
                    help="print the table of these logs and stop")
    ap.add_argument("--log", type=Path, help="append each result to this JSON-lines file")
    ap.add_argument("--rerun", type=Path,
                    help="only the survivors of this log (from --log), e.g. after new tests")
    args = ap.parse_args()

    if args.summary:
        done = []
        for log in args.summary:
            for row in log.read_text().splitlines():
                r = json.loads(row)
                done.append(Mutant(r["path"], r["line"], r["col"], r["op"], r["before"], r["after"],
                                   status=r["status"], stage=r["stage"], seconds=r["seconds"]))
        summary(done)
        return 0
    preset = LAYERS.get(args.layer, {})
    patterns = args.files or preset.get("files")
    if not patterns:
        ap.error("give --layer or --files")
    ops = set(args.ops.split(","))
    if not ops <= set(OPS):
        ap.error(f"unknown operator in {args.ops}")
    files = expand(patterns, ROOT)
    mutants = []
    for rel in files:
        text = (ROOT / rel).read_text()
        found = find_mutants(rel, text, ops, args.lines)
        if args.near:
            pattern = re.compile(args.near)
            hits = [n for n, line in enumerate(text.split("\n"), 1) if pattern.search(line)]
            near = {k for n in hits for k in range(n - 2, n + 1)}
            found = [m for m in found if m.line in near]
        mutants += found
    if args.rerun:
        survivors = set()
        for row in args.rerun.read_text().splitlines():
            r = json.loads(row)
            if r["status"] == "survived":
                survivors.add((r["path"], r["line"], r["col"], r["op"], r["after"]))
        mutants = [m for m in mutants if (m.path, m.line, m.col, m.op, m.after) in survivors]
    if args.sample:
        rng = random.Random(args.seed)
        groups = [[m for m in mutants if m.path == f] for f in files] if args.per_file else [mutants]
        mutants = []
        for g in groups:
            mutants += sorted(rng.sample(g, min(args.sample, len(g))), key=lambda m: m.start)
    if args.list:
        for m in mutants:
            print(f"{m.where()}  {m.op:<6} {m.before!r} -> {m.after!r}")
        print(f"{len(mutants)} mutants", file=sys.stderr)
        return 0

    stages = args.stages or preset.get("stages")
    if not stages:
        ap.error("give --stage (or a --layer)")
    copy = args.copy or ROOT.with_name(ROOT.name + "-mut")
    if copy.resolve() == ROOT:
        ap.error("the copy must not be the tree itself")
    home, env = hermetic_env(os.environ)
    # Stopped from outside (a background job ignores ^C): the file is put back first.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped"))
    signal.signal(signal.SIGINT, signal.default_int_handler)
    try:
        print(f"copy {copy}: {sync_copy(ROOT, copy)} files brought up to date", flush=True)
        if args.tests_from:
            print(f"tests as at {args.tests_from}: {tests_at(args.tests_from, copy)} files", flush=True)
        configure(copy, env, args.werror)
        status, stage, why = run_stages(copy, stages, args.jobs, args.timeout,
                                        args.build_timeout, env)
        if status != "survived":
            sys.exit(f"the unchanged copy is {status} at {stage}: {why}")
        print(f"baseline: built and passed; {len(mutants)} mutants", flush=True)
        log = args.log.open("a") if args.log else None
        for n, m in enumerate(mutants, 1):
            target = copy / m.path
            original = target.read_bytes()
            text = original.decode()
            assert text[m.start:m.end] == m.before, f"{m.where()} is not as listed"
            started = time.monotonic()
            try:
                target.write_text(text[:m.start] + m.after + text[m.end:])
                m.status, m.stage, m.note = run_stages(copy, stages, args.jobs, args.timeout,
                                                       args.build_timeout, env)
            finally:
                target.write_bytes(original)
            m.seconds = time.monotonic() - started
            print(f"[{n}/{len(mutants)}] {m.status:<12} {m.seconds:5.1f}s {m.where()} {m.op} "
                  f"{m.before!r} -> {m.after!r} {m.note}", flush=True)
            if log:
                rec = {k: getattr(m, k) for k in
                       ("path", "line", "col", "op", "before", "after", "status", "stage", "note", "seconds")}
                log.write(json.dumps(rec) + "\n")
                log.flush()
        summary(mutants)
    finally:
        shutil.rmtree(home, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

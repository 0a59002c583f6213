#!/usr/bin/python3
"""`kelmo_bench busy` on a real X server (Xvfb) with a window manager (openbox)
and an accessibility bus (AT-SPI), and the window's answers measured from
outside while it runs: a key sent through the X server every 10 ms (the
benchmark times it from the server's stamp to its window's thread), and a box's
text read over AT-SPI every 10 ms, as a screen reader would (timed here, from
the call to its answer), each idle and busy per way of scheduling.

    bench/busy_display.py BUILD_DIR [SECONDS RUNS ROUNDS] [--main] [--environment]

--main: only the window's thread gets the short slice (not every thread the
toolkit makes). --environment: the X server, the accessibility bus and
registry and this script's reader get the short slice too (they are not the
program's: what that changes is the machine's share, not the program's).
Needs Xvfb, openbox, dbus-x11, at-spi2-core, python3-pyatspi and python3-xlib.
"""
import ctypes, os, re, statistics, subprocess, sys, tempfile, threading, time

args = [a for a in sys.argv[1:] if not a.startswith('--')]
main_only = '--main' in sys.argv
environment = '--environment' in sys.argv
build = args[0]
busy_args = args[1:4] or ['2', '20', '3']
bench = os.path.join(build, 'bench', 'kelmo_bench')
SLICE_NS = 1000000


def short_slice(pid):
    """The short slice for every thread of `pid` (sched_setattr, SCHED_OTHER)."""
    libc = ctypes.CDLL(None, use_errno=True)
    attr = (ctypes.c_uint32 * 12)()
    attr[0] = 48  # size; policy 0, flags 0, nice 0, priority 0
    attr[6] = SLICE_NS & 0xffffffff  # sched_runtime, 64 bits from word 6
    attr[7] = SLICE_NS >> 32
    for tid in os.listdir('/proc/%d/task' % pid):
        if libc.syscall(314, int(tid), attr, 0) != 0:  # SYS_sched_setattr on x86-64
            print('sched_setattr %s: errno %d' % (tid, ctypes.get_errno()), file=sys.stderr)


def start_environment(work):
    procs = []
    r, w = os.pipe()
    xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(w), '-screen', '0', '1280x1024x24',
                             '-nolisten', 'tcp'], pass_fds=[w], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    os.close(w)
    procs.append(xvfb)
    display = ':' + os.read(r, 64).decode().strip()
    os.close(r)
    env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=work, HOME=work,
               XDG_CONFIG_HOME=os.path.join(work, 'config'))
    out = subprocess.run(['dbus-launch', '--sh-syntax'], env=env, capture_output=True,
                         text=True).stdout
    for key, value in re.findall(r"(DBUS_SESSION_BUS_\w+)='?([^';]*)'?;", out):
        env[key] = value
    procs.append(subprocess.Popen(['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'],
                                  env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    procs.append(subprocess.Popen(['openbox'], env=env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL))
    for _ in range(100):
        if b'window id' in subprocess.run(['xprop', '-root', '_NET_SUPPORTING_WM_CHECK'],
                                          env=env, capture_output=True).stdout:
            break
        time.sleep(0.05)
    return procs, env


def descendants(roots):
    """`roots` and every process started under them."""
    parent = {}
    for pid in os.listdir('/proc'):
        try:
            with open('/proc/%s/stat' % pid) as f:
                parent[int(pid)] = int(f.read().rsplit(')', 1)[1].split()[1])
        except (OSError, ValueError, IndexError):
            pass
    found, todo = set(), list(roots)
    while todo:
        pid = todo.pop()
        if pid not in found:
            found.add(pid)
            todo += [child for child, up in parent.items() if up == pid]
    return found & set(parent)


def summary(v):
    if not v:
        return 'none'
    v = sorted(v)
    return '%d, median %.1f, 99 %% within %.1f, longest %.1f' % (
        len(v), statistics.median(v), v[min(len(v) - 1, int(0.99 * len(v)))], v[-1])


def main():
    work = tempfile.mkdtemp()
    procs, env = start_environment(work)
    for key in ('DISPLAY', 'DBUS_SESSION_BUS_ADDRESS'):
        os.environ[key] = env[key]
    # The environment's processes (this script's own too, but not the
    # benchmark): the accessibility registry starts only once a program
    # registers, so this runs again when the box is found.
    def environment_slice():
        if environment:
            roots = [q.pid for q in procs] + [int(env.get('DBUS_SESSION_BUS_PID', '0'))]
            for pid in descendants(roots) | {os.getpid()}:
                short_slice(pid)

    environment_slice()
    import pyatspi
    from Xlib import X, XK, display
    from Xlib.ext import xtest

    p = subprocess.Popen([bench, 'busy'] + busy_args + (['main'] if main_only else []),
                         env=dict(env, QT_QPA_PLATFORM='xcb', QT_ACCESSIBILITY='1',
                                  QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1'),
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    phase = [None]
    done = threading.Event()

    def follow():  # the benchmark's turns, from its standard error
        for line in p.stderr:
            if line.startswith('turn '):
                phase[0] = tuple(line.split()[1:3])
            elif line.strip() == 'end':
                phase[0] = None
                done.set()
        done.set()

    def keys():  # Shift pressed and let go, every 10 ms: nothing typed
        x = display.Display(env['DISPLAY'])
        code = x.keysym_to_keycode(XK.string_to_keysym('Shift_L'))
        while not done.is_set():
            if phase[0]:
                xtest.fake_input(x, X.KeyPress, code)
                xtest.fake_input(x, X.KeyRelease, code)
                x.sync()
            time.sleep(0.01)

    threading.Thread(target=follow, daemon=True).start()
    threading.Thread(target=keys, daemon=True).start()
    box = None
    while box is None and not done.is_set():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == p.pid:
                    box = pyatspi.findDescendant(
                        app, lambda a: a.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
                        and a.getState().contains(pyatspi.STATE_SHOWING))
            except Exception:
                pass
        time.sleep(0.2)
    environment_slice()
    reads = {}
    while not done.is_set():
        at = phase[0]
        t0 = time.monotonic()
        try:
            box.queryText().getText(0, -1)
        except Exception:
            continue
        ms = (time.monotonic() - t0) * 1000
        if at and at == phase[0]:
            reads.setdefault(at, []).append(ms)
        time.sleep(0.01)
    out = p.stdout.read()
    p.wait()
    for proc in procs:
        proc.terminate()
    subprocess.run(['kill', env.get('DBUS_SESSION_BUS_PID', '0')], stderr=subprocess.DEVNULL)
    ways = [line.split('|')[1].strip() for line in out.splitlines()
            if line.startswith('| workers')][:4]
    print(out)
    print('A box read over AT-SPI, ms (reads, median, 99 %, longest):')
    for w, name in enumerate(ways):
        print('| %s | idle: %s | busy: %s |' % (name, summary(reads.get((str(w), 'idle'))),
                                                 summary(reads.get((str(w), 'busy')))))


main()

#!/usr/bin/env python3
"""The documents say what the programs do.

  docs_test.py SOURCE_DIR BUILD_DIR CHECK [--update]

CHECK is one of:
  sessions   every terminal session of the README ($ lines in a fenced block)
             is run on the shipped examples and prints what the README shows;
             --update writes what they print into the README instead
  examples   every command of the manual pages' EXAMPLES runs with status 0
  options    every command and option that --help lists is in the manual
             page, which also has an EXIT STATUS section; every option that a
             command's own --help lists names that command and is said for it
             in the manual page
  files      the README's table of installed files is one table and names
             every file an installation holds
  release    CHANGELOG, metainfo, manual pages and the build name one release
"""
import fnmatch
import os
import re
import shutil
import subprocess
import sys
import tempfile

source, build, check = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3]
update = '--update' in sys.argv[4:]
readme_path = os.path.join(source, 'README.md')
failures = []


def fail(text):
    failures.append(text)


def environment():
    env = dict(os.environ)
    env['PATH'] = os.path.join(build, 'bin') + os.pathsep + env.get('PATH', '')
    for name in ('LC_ALL', 'LC_MESSAGES', 'LANGUAGE'):
        env.pop(name, None)
    env['LANG'] = 'ja_JP.UTF-8'  # the README's sessions are in Japanese
    env.pop('DISPLAY', None)
    return env


def run_in_examples(commands):
    """Runs the commands one after another in a folder holding the examples."""
    results = []
    with tempfile.TemporaryDirectory() as work:
        for name in os.listdir(os.path.join(source, 'examples')):
            shutil.copy(os.path.join(source, 'examples', name), work)
        for command in commands:
            p = subprocess.run(['bash', '-c', command], cwd=work, env=environment(),
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
            results.append((p.returncode, p.stdout.decode('utf-8', 'replace')))
    return results


def sessions():
    text = open(readme_path, encoding='utf-8').read()
    lines = text.split('\n')
    out, i, count = [], 0, 0
    while i < len(lines):
        out.append(lines[i])
        if lines[i].startswith('```') and i + 1 < len(lines) and lines[i + 1].startswith('$ '):
            end = next(j for j in range(i + 1, len(lines)) if lines[j].startswith('```'))
            block = lines[i + 1:end]
            commands = [l[2:] for l in block if l.startswith('$ ')]
            expected, current = [], None
            for l in block:
                if l.startswith('$ '):
                    current = []
                    expected.append(current)
                else:
                    current.append(l)
            results = run_in_examples(commands)
            for command, want, (status, got) in zip(commands, expected, results):
                count += 1
                got_lines = got.rstrip('\n').split('\n') if got else []
                out.append('$ ' + command)
                out.extend(got_lines)
                if got_lines != want:
                    fail('README: «$ %s» prints\n%s\ninstead of\n%s' %
                         (command, '\n'.join(got_lines), '\n'.join(want)))
            i = end
            continue
        i += 1
    if update:
        open(readme_path, 'w', encoding='utf-8').write('\n'.join(out))
        failures.clear()
    if count == 0:
        fail('README: no terminal session found')
    return count


def man_pages():
    return sorted(os.path.join(source, 'man', n) for n in os.listdir(os.path.join(source, 'man'))
                  if n.endswith('.1'))


def roff_text(line):
    return line.replace('\\-', '-').replace('\\(em', '—')


def examples():
    count = 0
    for page in man_pages():
        text = open(page, encoding='utf-8').read()
        m = re.search(r'^\.SH EXAMPLES\n(.*?)(?=^\.SH )', text, re.S | re.M)
        if not m:
            continue
        commands = [roff_text(l) for l in m.group(1).split('\n')
                    if l and not l.startswith('.') and re.match(r'(kelmo-belt|Kelmo) ', roff_text(l))]
        for command, (status, got) in zip(commands, run_in_examples(commands)):
            count += 1
            if status != 0:
                fail('%s: «%s» ends with %d:\n%s' % (os.path.basename(page), command, status, got))
    if count == 0:
        fail('no manual page has an example')
    return count


def help_text(program, command=None):
    env = environment()
    env['LANG'] = 'C.UTF-8'
    env['QT_QPA_PLATFORM'] = 'offscreen'
    args = [os.path.join(build, 'bin', program)] + ([command] if command else []) + ['--help']
    return subprocess.run(args, env=env, stdout=subprocess.PIPE, check=True).stdout.decode()


def help_options(text):
    """The options a help text lists, each with its description joined into one line."""
    options, current = {}, None
    for line in text.split('\n'):
        m = re.match(r'^  (?:-\w, )?(--[\w-]+)(?: <[^>]*>)?\s+(.*)$', line)
        if m:
            current = m.group(1)
            options[current] = m.group(2)
        elif current and re.match(r'^\s{6,}\S', line):
            options[current] += ' ' + line.strip()
        else:
            current = None
    return options


def man_entries(man, section):
    """The .TP entries of a manual page's section: (first line, the rest)."""
    m = re.search(r'^\.SH %s\n(.*?)(?=^\.SH )' % section, man, re.S | re.M)
    entries = []
    for block in (m.group(1) if m else '').split('.TP\n')[1:]:
        head, _, rest = block.partition('\n')
        entries.append((head, rest))
    return entries


def words(roff):
    return set(re.findall(r'[\w-]+', roff.replace('"', ' ')))


def command_options(man, commands):
    """Every option a command's own --help lists is said for that command: its description
    names the command, and the manual page has it in an OPTIONS entry that names the command
    (an entry naming some commands names all that take it) or else in the command's synopsis
    or entry."""
    count = 0
    synopsis = re.search(r'^\.SH SYNOPSIS\n(.*?)(?=^\.SH )', man, re.S | re.M).group(1)
    said = {}
    for head, rest in man_entries(man, 'COMMANDS'):
        said.setdefault(head.split()[-1], '')
        said[head.split()[-1]] += rest
    for line in synopsis.split('.br\n'):
        m = re.match(r'\.B kelmo-belt (\w+)', line)
        if m:
            said[m.group(1)] = said.get(m.group(1), '') + line
    by_option = {}
    for head, rest in man_entries(man, 'OPTIONS'):
        first = rest.split('\n', 1)[0]
        named = words(first) if first.startswith('.BR') or first.startswith('.B ') else set()
        for option in re.findall(r'(--[\w-]+)', head):
            by_option.setdefault(option, set()).update(named if named.intersection(commands)
                                                       else commands)
    for command in commands:
        for option, description in help_options(help_text('kelmo-belt', command)).items():
            if option in ('--help', '--help-all'):
                continue
            count += 1
            if not re.search(r'\b%s\b' % command, description.split('.')[0] + description):
                fail('kelmo-belt %s --help: %s is described without %s: %s' %
                     (command, option, command, description))
            if option in by_option:
                # An OPTIONS entry that names its commands names them all.
                if command not in by_option[option]:
                    fail('kelmo-belt.1: %s takes %s, its entry under OPTIONS does not name it' %
                         (command, option))
                continue
            if not re.search(re.escape(option) + r'(?![\w-])', said.get(command, '')):
                fail('kelmo-belt.1: %s takes %s, the manual page says it neither under the '
                     'command nor in an option naming it' % (command, option))
    return count


def options():
    count = 0
    for program, page in (('kelmo-belt', 'kelmo-belt.1'), ('Kelmo', 'Kelmo.1')):
        man = roff_text(open(os.path.join(source, 'man', page), encoding='utf-8').read())
        if not re.search(r'^\.SH "?EXIT STATUS"?$', man, re.M):
            fail('%s has no EXIT STATUS section' % page)
        listed = set(re.findall(r'^\s+(?:-\w, )?(--[\w-]+)', help_text(program), re.M))
        for option in sorted(listed):
            count += 1
            if not re.search(re.escape(option) + r'\b', man):
                fail('%s: %s lists %s, the manual page does not' % (page, program, option))
        if program == 'kelmo-belt':
            synopsis = re.search(r'^\.SH SYNOPSIS\n(.*?)(?=^\.SH )', man, re.S | re.M).group(1)
            m = re.search(r'^\s+command\s+(.*(?:\n\s{6,}\S.*)*)', help_text(program), re.M)
            commands = re.findall(r'[a-z]+', m.group(1).replace(' or ', ', ')) if m else []
            if not commands:
                fail('kelmo-belt --help names no commands')
            for command in commands:
                count += 1
                if not re.search(r'^\.B kelmo-belt %s\b' % command, synopsis, re.M):
                    fail('kelmo-belt.1: the SYNOPSIS lacks %s' % command)
            count += command_options(man, [c for c in commands if c != 'batch'])
    return count


def files():
    text = open(readme_path, encoding='utf-8').read()
    m = re.search(r'^\| file \| where \|\n\|---\|---\|\n((?:\|.*\|\n)+)', text, re.M)
    if not m:
        fail('README: no table of installed files')
        return 0
    after = text[m.end():]
    if after.startswith('\n|'):
        fail('README: the table of installed files is broken by a blank line')
    patterns = re.findall(r'`PREFIX/([^`]+)`', m.group(1))
    with tempfile.TemporaryDirectory() as work:
        prefix = os.path.join(work, 'prefix')
        subprocess.run(['cmake', '--install', build, '--prefix', prefix], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        count = 0
        for root, _, names in os.walk(prefix):
            for name in names:
                path = os.path.relpath(os.path.join(root, name), prefix)
                if path.startswith('share/mime/') and not path.startswith('share/mime/packages/'):
                    continue  # the MIME cache that update-mime-database makes
                count += 1
                if not any(fnmatch.fnmatch(path, p.replace('SIZE', '*')) or
                           (p.endswith('/') and path.startswith(p)) for p in patterns):
                    fail('README: the table does not name the installed %s' % path)
    return count


def release():
    version = re.search(r'project\(Kelmo VERSION ([\d.]+)',
                        open(os.path.join(source, 'CMakeLists.txt')).read()).group(1)
    date = re.search(r'set\(KELMO_RELEASE_DATE ([\d-]+)',
                     open(os.path.join(source, 'cmake', 'package.cmake')).read()).group(1)
    top = re.search(r'^## (\S+), (.*)$', open(os.path.join(source, 'CHANGELOG.md')).read(), re.M)
    if not top or top.group(1) != version or top.group(2) != date:
        fail('CHANGELOG: the newest entry is «%s», not «%s, %s»' %
             (top.group(0) if top else '', version, date))
    meta = open(os.path.join(source, 'resources', 'io.github.kelmo.Kelmo.metainfo.xml')).read()
    first = re.search(r'<release version="([^"]+)" date="([^"]+)"', meta)
    if not first or first.groups() != (version, date):
        fail('metainfo: the newest release is %s, not %s of %s' %
             (first.groups() if first else None, version, date))
    for page in man_pages():
        th = re.search(r'^\.TH \S+ 1 "([^"]+)" "Kelmo ([^"]+)"', open(page).read(), re.M)
        if not th or th.group(2) != version:
            fail('%s: .TH names another version' % os.path.basename(page))
    return 1


count = {'sessions': sessions, 'examples': examples, 'options': options, 'files': files,
         'release': release}[check]()
for f in failures:
    print('FAIL: ' + f)
print('%s: %d checked, %d failed' % (check, count, len(failures)))
sys.exit(1 if failures else 0)

#!/usr/bin/env python3
"""Brings a translation file up to date with the texts of the program.

Usage: tools/ts_update.py TS_FILE LANGUAGE [SOURCE...]
Collects every kelmo::tr("...") of the sources and every KELMO_TEXT("...")
(a text the geometry layer writes itself, translated where it is shown by its
constant), adjacent literals joined, escapes undone; keeps the translations
the file already has, adds the new texts as unfinished and drops the ones no
source uses any more. Without SOURCE, the program's sources: the windows' and
kelmo-belt's, as SOURCES names them (run from the top of the source tree)."""
import glob, re, sys
import xml.etree.ElementTree as ET

# The sources, in the order their texts go into the file: kelmo-belt's and
# the message table's first, then every source of the layers that show
# texts (a new file is collected without being named here).
SOURCES = """
messages/messages.cpp geometry/clearance.h files/count_message.cpp cli/commands.cpp cli/drive_command.cpp cli/stock_command.cpp
cli/sheet_command.cpp files/stock_file.cpp cli/main.cpp cli/batch.cpp files/layout_file.cpp
files/dxf.cpp files/user_file.cpp messages/sizing_messages.cpp cli/size_command.cpp
cli/pair_command.cpp files/profile_file.cpp cli/standard_output.cpp cli/options.cpp
cli/solve_command.cpp cli/report_command.cpp cli/teeth_command.cpp cli/dxf_command.cpp
cli/svg_command.cpp cli/random_command.cpp cli/import_command.cpp messages/sketch_messages.cpp
files/dxf_import.cpp messages/tensioner_messages.cpp cli/tensioner_command.cpp files/text_file.cpp
messages/axis_messages.cpp cli/open_command.cpp
geometry/*.h messages/*.cpp files/*.cpp cli/*.cpp system/*.cpp system/*.h
ui/platform/*.cpp ui/shared/*.cpp ui/frm_Mnu/*.cpp ui/frm_Input/*.cpp ui/frm_fig/*.cpp
ui/frm_DXFOUT/*.cpp ui/frm_Design/*.cpp ui/sketch_dialog/*.cpp ui/*/*.cpp ui/*/*.h
app/*.cpp app/*.h
""".split()


def program_sources():
    paths = []
    for pattern in SOURCES:
        for path in sorted(glob.glob(pattern)):
            if path not in paths:
                paths.append(path)
    return paths

CALL = re.compile(r'(?:kelmo::tr|KELMO_TEXT)\(((?:\s*"(?:[^"\\]|\\.)*")+)\s*\)')
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')


ESCAPES = {'n': '\n', 'r': '\r', 't': '\t', '"': '"', '\\': '\\'}


def unescape(text):
    return re.sub(r'\\(.)', lambda m: ESCAPES.get(m.group(1), m.group(0)), text)


def sources(paths):
    seen = []
    for path in paths:
        for call in CALL.finditer(open(path, encoding='utf-8').read()):
            text = ''.join(unescape(m.group(1)) for m in LITERAL.finditer(call.group(1)))
            if text not in seen:
                seen.append(text)
    return seen


def main():
    ts, language, paths = sys.argv[1], sys.argv[2], sys.argv[3:] or program_sources()
    known = {}
    try:
        for m in ET.parse(ts).getroot().iter('message'):
            t = m.find('translation')
            if t is not None and t.text and t.get('type') != 'unfinished':
                known[m.find('source').text] = t.text
    except (FileNotFoundError, ET.ParseError):
        pass
    root = ET.Element('TS', version='2.1', language=language, sourcelanguage='ja')
    context = ET.SubElement(root, 'context')
    ET.SubElement(context, 'name').text = 'kelmo'
    for text in sources(paths):
        m = ET.SubElement(context, 'message')
        ET.SubElement(m, 'source').text = text
        t = ET.SubElement(m, 'translation')
        if text in known:
            t.text = known[text]
        else:
            t.set('type', 'unfinished')
    ET.indent(root)
    body = ET.tostring(root, encoding='unicode').replace('\r', '&#xd;')
    with open(ts, 'w', encoding='utf-8') as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + '\n')


if __name__ == '__main__':
    main()

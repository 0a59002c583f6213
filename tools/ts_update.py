#!/usr/bin/env python3
"""Brings a translation file up to date with the texts of kelmo-belt.

Usage: tools/ts_update.py TS_FILE LANGUAGE SOURCE...
Collects every kelmo::tr("...") of the sources (adjacent literals joined,
escapes undone), keeps the translations the file already has, adds the new
texts as unfinished and drops the ones no source uses any more."""
import re, sys
import xml.etree.ElementTree as ET

CALL = re.compile(r'kelmo::tr\(((?:\s*"(?:[^"\\]|\\.)*")+)\s*\)')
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
    ts, language, paths = sys.argv[1], sys.argv[2], sys.argv[3:]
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

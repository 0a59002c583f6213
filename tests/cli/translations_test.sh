#!/usr/bin/env bash
# The translation file as tools/ts_update.py would write it from the sources
# today is the one in the repository: no text was added or changed without
# it. And every text in Japanese has its English: the windows in English show
# no Japanese text, and no translation is left of a text no source has.
#   translations_test.sh SOURCE_DIR
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$src/cli/translations/kelmo-belt_en.ts" "$work/en.ts"
cd "$src"
/usr/bin/python3 tools/ts_update.py "$work/en.ts" en
diff -u "$src/cli/translations/kelmo-belt_en.ts" "$work/en.ts" ||
  { echo "FAIL: run tools/ts_update.py and translate the new texts"; exit 1; }
/usr/bin/python3 - "$work/en.ts" <<'PY'
import re, sys
import xml.etree.ElementTree as ET
missing = []
for m in ET.parse(sys.argv[1]).getroot().iter('message'):
    source, t = m.find('source').text or '', m.find('translation')
    english = '' if t.get('type') == 'unfinished' else (t.text or '')
    # Kept as written only where there is no Japanese to translate.
    if re.search(r'[^\x00-\x7f]', source) and not english:
        if re.search(r'[\u3000-\u30ff\u4e00-\u9fff\uff00-\uffef]', source):
            missing.append(source)
    if re.search(r'[\u3000-\u30ff\u4e00-\u9fff\uff00-\uffef]', english):
        missing.append(source + '  (its English has Japanese in it)')
for text in missing:
    print('FAIL: no English for: ' + text.replace('\r\n', ' / '))
sys.exit(1 if missing else 0)
PY
unfinished=$(grep -c 'type="unfinished"' "$work/en.ts" || true)
echo "translations: every text is in the file and in English ($unfinished kept as written)"

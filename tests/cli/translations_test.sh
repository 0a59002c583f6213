#!/usr/bin/env bash
# The translation file as tools/ts_update.py would write it from the sources
# today is the one in the repository: no text was added or changed without it.
#   translations_test.sh SOURCE_DIR
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$src/cli/translations/kelmo-belt_en.ts" "$work/en.ts"
cd "$src"
/usr/bin/python3 tools/ts_update.py "$work/en.ts" en messages/messages.cpp cli/commands.cpp \
  cli/drive_command.cpp cli/stock_command.cpp cli/sheet_command.cpp files/stock_file.cpp \
  cli/main.cpp cli/batch.cpp files/layout_file.cpp files/dxf.cpp files/user_file.cpp \
  messages/sizing_messages.cpp cli/size_command.cpp cli/pair_command.cpp files/profile_file.cpp \
  cli/standard_output.cpp cli/options.cpp cli/solve_command.cpp \
  cli/report_command.cpp cli/teeth_command.cpp cli/dxf_command.cpp cli/svg_command.cpp \
  cli/random_command.cpp cli/import_command.cpp messages/sketch_messages.cpp files/dxf_import.cpp \
  messages/tensioner_messages.cpp cli/tensioner_command.cpp files/text_file.cpp \
  messages/axis_messages.cpp cli/open_command.cpp messages/datasheet.cpp messages/sheet_order.cpp \
  ui/frm_Design/drive_panel.cpp ui/frm_Design/drive_view.cpp ui/frm_Design/exports_panel.cpp \
  ui/frm_Design/files_panel.cpp ui/frm_Design/fit_panel.cpp ui/frm_Design/frm_Design.cpp \
  ui/frm_Design/frm_Design_files.cpp ui/frm_Design/frm_Design_fit.cpp \
  ui/frm_Design/frm_Design_sheet.cpp ui/frm_Design/frm_Design_undo.cpp \
  ui/frm_Design/lengths_panel.cpp ui/frm_Design/open_panel.cpp ui/frm_Design/sheet_panel.cpp \
  ui/frm_Design/sizing_panel.cpp ui/frm_Design/stock_panel.cpp ui/frm_Design/teeth_panel.cpp \
  ui/frm_Design/tensioner_panel.cpp ui/frm_Design/workspace.cpp ui/frm_Design/language_menu.cpp \
  ui/sketch_dialog/sketch_dialog.cpp system/translate.h
diff -u "$src/cli/translations/kelmo-belt_en.ts" "$work/en.ts" ||
  { echo "FAIL: run tools/ts_update.py and translate the new texts"; exit 1; }
unfinished=$(grep -c 'type="unfinished"' "$work/en.ts" || true)
echo "translations: every text is in the file ($unfinished kept as written)"

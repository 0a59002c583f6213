// The design window's files: layout files opened and saved, the drive and
// its picture exported.
#include <QDir>
#include <QFileInfo>

#include "files/belt_dxf.h"
#include "files/dxf_import.h"
#include "files/layout_file.h"
#include "geometry/open_belt.h"
#include "messages/messages.h"
#include "messages/sketch_messages.h"
#include "pictures/belt_picture.h"
#include "system/seams.h"
#include "system/translate.h"
#include "ui/frm_Design/drive_panel.h"
#include "ui/frm_Design/exports_panel.h"
#include "ui/frm_Design/files_panel.h"
#include "ui/frm_Design/fit_panel.h"
#include "ui/frm_Design/frm_Design.h"
#include "ui/frm_Design/lengths_panel.h"
#include "ui/frm_Design/open_panel.h"
#include "ui/frm_Design/recent_files.h"
#include "ui/frm_Design/sizing_panel.h"
#include "ui/frm_Design/window_texts.h"
#include "ui/shared/file_filters.h"
#include "ui/shared/input_rows.h"
#include "ui/shared/program.h"
#include "ui/sketch_dialog/sketch_dialog.h"

namespace kelmo {

namespace {

void tell_Write(WriteError e, const QString& file) {
  if (e == WriteError::None) return;
  msg_Box(MsgKind::Critical, e == WriteError::NotAFile ? msg::not_A_File(file)
                                                       : msg::write_Failed(file, write_Reason()));
}

// Title, filter, suffix, suggestion: as a file dialog takes them.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
QString ask_File(QWidget* owner, const QString& title, const QString& filter, const QString& suffix,
                 const QString& suggested) {
  FileDialogRequest request;
  request.title = title;
  request.filters = {filter, all_Files_Filter()};
  request.defaultSuffix = suffix;
  request.save = true;
  if (QFileInfo(suggested).isAbsolute()) request.folder = folder_Of(suggested);
  request.name = QFileInfo(suggested).fileName();
  return show_File_Dialog(owner, request);
}

Background background(bool white) { return white ? Background::White : Background::Black; }

}  // namespace

void FrmDesign::export_As(const QString& title, const QString& filter, const QString& suffix,
                          const std::function<WriteError(const QString&)>& write) {
  ref_Design();
  if (!drive_) return;
  const QString file = ask_File(this, title, filter, suffix, suggested(suffix));
  if (file.isEmpty()) return;
  const WriteError e = write(file);
  tell_Write(e, file);
  exports_->show_Written(e == WriteError::None
                             ? kelmo::tr("書き出しました: %1").arg(QDir::toNativeSeparators(file))
                             : QString());
}

void FrmDesign::cmd_Dxf_Click() {
  export_As(kelmo::tr("ベルトの経路のDXFを保存"), dxf_Filter(), "dxf", [this](const QString& file) {
    // The open belt when the picture shows it: its clamps' pieces, no loads.
    if (const auto axis = shown_Axis()) {
      const Drive chain = open_Chain(axis->input.pulleys, axis->input.a, axis->input.b);
      return wrt_Lines(file, belt_Dxf_Lines(chain, chain_Path(chain)));
    }
    return wrt_Lines(
        file, belt_Dxf_Lines(*drive_, design_.path, analysis_ ? &analysis_->pulleys : nullptr));
  });
}

void FrmDesign::cmd_Svg_Click() {
  export_As(kelmo::tr("図をSVGで保存"), kelmo::tr("SVGファイル (*.[Ss][Vv][Gg])"), "svg",
            [this](const QString& file) {
              if (const auto axis = shown_Axis()) {
                return wrt_Svg(file, axis->input.pulleys, picture_Path(axis->design.path),
                               background(exports_->white()));
              }
              return wrt_Svg(file, *drive_, design_.path, background(exports_->white()));
            });
}

void FrmDesign::cmd_Png_Click() {
  export_As(kelmo::tr("図をPNGで保存"), kelmo::tr("PNGファイル (*.[Pp][Nn][Gg])"), "png",
            [this](const QString& file) {
              if (const auto axis = shown_Axis()) {
                return wrt_Png(file, axis->input.pulleys, picture_Path(axis->design.path),
                               background(exports_->white()));
              }
              return wrt_Png(file, *drive_, design_.path, background(exports_->white()));
            });
}

DesignSettings FrmDesign::design_Settings() const {
  DesignSettings d;
  d.beltType = belt_Type();
  d.pitch = lengths_->pitch_Text();
  d.pulley = std::max(fitPanel_->pulley(), 0) + 1;
  d.direction = fitPanel_->direction_Text();
  d.byTeeth = fitPanel_->by_Teeth();
  d.length = fitPanel_->target_Text();
  d.teeth = fitPanel_->chosen_Teeth();
  d.drive = drivePanel_->settings();
  d.sizing = sizingPanel_->settings();
  d.minIdlerWrap = drivePanel_->idler_Wrap();
  d.open = openPanel_->settings();
  // The marks of pulleys the rows still have.
  const int rows = drive_ ? drive_->count() : kMaxPulleys;
  for (const int k : lengths_->smooth()) {
    if (k <= rows) d.smooth.push_back(k);
  }
  return d;
}

void FrmDesign::set_Design_Settings(const DesignSettings& d) {
  lengths_->set_Belt_Type(d.beltType, d.pitch);
  lengths_->set_Smooth(d.smooth);
  fitPanel_->set_Question(d.direction, d.length, d.teeth);
  // A layout without a tooth target is offered the counts of its own belt.
  teethSet_ = d.teeth > 0;
  ref_Design();
  fitPanel_->set_Pulley(d.pulley - 1);
  fitPanel_->set_By_Teeth(d.byTeeth);
  drivePanel_->set_Settings(d.drive);
  sizingPanel_->set_Settings(d.sizing);
  drivePanel_->set_Idler_Wrap(d.minIdlerWrap);
  openPanel_->set_Settings(d.open);
  ref_Design();
}

void FrmDesign::cmd_Open_Click() {
  FileDialogRequest request;
  request.title = open_Layout_Title();
  request.filters = {layout_Filter(), kelmo::tr("CSV ファイル (*.csv *.txt)"),
                     kelmo::tr("DXF ファイル (*.[Dd][Xx][Ff])"), all_Files_Filter()};
  request.folder = folder_Of(layoutFile_);
  const QString file = show_File_Dialog(this, request);
  if (!file.isEmpty()) open_File(file);
}

void FrmDesign::open_File(const QString& file) {
  if (file.endsWith(QStringLiteral(".dxf"), Qt::CaseInsensitive)) {
    open_Sketch(file);
    return;
  }
  const LayoutRead read = red_Layout(file);
  if (!read.layout) {
    beep();
    msg_Box(MsgKind::Critical, read.problem);
    return;
  }
  const Layout before = layout_Now();
  emit program().layoutOpened(*read.layout);
  set_Design_Settings(read.layout->design);
  calculate_If_Clear();
  record(kelmo::tr("%1 を開く").arg(QFileInfo(file).fileName()), before);
  remember(file);
  opened_.reset();
  savedJson_ = layout_Json(layout_Now());
  if (read.bytes.trimmed().startsWith('{')) opened_ = Opened{savedJson_, read.bytes};
  show_Title();
}

void FrmDesign::show_Title() {
  const QString title = window_Title();
  if (layoutFile_.isEmpty()) {
    setWindowTitle(title);
    return;
  }
  const bool changed = layout_Json(layout_Now()) != savedJson_;
  setWindowTitle(QStringLiteral("%1%2 - %3")
                     .arg(changed ? QStringLiteral("*") : QString(),
                          QFileInfo(layoutFile_).fileName(), title));
}

void FrmDesign::open_Sketch(const QString& file) {
  const DxfSketch sketch = red_Dxf_Sketch(file);
  if (sketch.problem != DxfProblem::None) {
    beep();
    msg_Box(MsgKind::Critical, msg::dxf_Problem(file, sketch.problem));
    return;
  }
  // Opened without a loop of its own: the choice is applied when it is accepted.
  auto* dialog = new SketchDialog(this, QFileInfo(file).fileName(), sketch);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::accepted, this, [this, dialog, name = QFileInfo(file).fileName()] {
    const std::optional<Layout> layout = dialog->layout();
    if (!layout) return;
    const Layout before = layout_Now();
    emit program().layoutOpened(*layout);
    calculate_If_Clear();
    record(kelmo::tr("%1 の円を読む").arg(name), before);
  });
  dialog->open();
}

QString FrmDesign::suggested(const QString& suffix) const {
  if (layoutFile_.isEmpty()) return QStringLiteral("belt.") + suffix;
  const QFileInfo layout(layoutFile_);
  return layout.dir().filePath(layout.completeBaseName() + QLatin1Char('.') + suffix);
}

void FrmDesign::tell_Kept_File(WriteError e, const QString& file) {
  static QStringList told;
  if (e == WriteError::None || e == WriteError::Unencodable || told.contains(file)) return;
  told << file;
  QString text = e == WriteError::NotAFile
                     ? kelmo::tr(
                           "%1\r\nは通常のファイルではないため（装置、パイプ、フォルダなど）、"
                           "保存しませんでした。")
                           .arg(file)
                     : kelmo::tr("%1\r\nを保存できませんでした。").arg(file);
  if (e == WriteError::Io) text += write_Reason_Line(write_Reason());
  msg_Box(MsgKind::Critical, text);
}

void FrmDesign::remember(const QString& file) {
  layoutFile_ = QFileInfo(file).absoluteFilePath();
  tell_Kept_File(add_Recent_File(file), recent_List_File());
  files_->show_Recent([this](const QString& f) { open_File(f); });
}

void FrmDesign::cmd_Save_Click() {
  const QString file =
      ask_File(this, save_Layout_Title(), layout_Filter(), "kelmo",
               layoutFile_.isEmpty() ? QStringLiteral("drive.kelmo") : layoutFile_);
  if (file.isEmpty()) return;
  Layout l = layout_Of(InputRows());
  l.design = design_Settings();
  // A layout that 開く would refuse is not saved.
  if (const QString problem = layout_Problem(l); !problem.isEmpty()) {
    beep();
    msg_Box(MsgKind::Critical,
            kelmo::tr("配置ファイルに保存できません。\r\n%1\r\n%2").arg(file, problem));
    return;
  }
  // A layout saved as it was opened keeps the file's own bytes: its layout
  // of lines and the keys it left out.
  const bool unchanged = opened_ && opened_->shown == layout_Json(l);
  const WriteError e = unchanged ? wrt_Bytes(file, opened_->bytes) : wrt_Layout(file, l);
  tell_Write(e, file);
  if (e == WriteError::None) {
    remember(file);
    savedJson_ = layout_Json(l);
    show_Title();
  }
}

}  // namespace kelmo

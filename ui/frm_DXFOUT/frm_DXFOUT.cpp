#include "ui/frm_DXFOUT/frm_DXFOUT.h"

#include <limits>

#include "files/dxf.h"
#include "files/globals.h"
#include "system/translate.h"
#include "ui/shared/file_filters.h"
#include "ui/shared/input_rows.h"
#include "ui/shared/program.h"

namespace kelmo {

FrmDxfOut::FrmDxfOut() : Form("frm_DXFOUT") {
  setWindowTitle(kelmo::tr("DXFファイルの出力"));
  set_Inner(1065, 3240, 5670, 2580);

  cmd_DXFOUT_B = new_Button(this, "cmd_DXFOUT_B", kelmo::tr("参照(&B)"));
  place(cmd_DXFOUT_B, 4320, 840, 1215, 495);
  cmd_DXFOUT_Y = new_Button(this, "cmd_DXFOUT_Y", kelmo::tr("出力する(&Y)"));
  place(cmd_DXFOUT_Y, 1320, 1920, 1215, 495);
  cmd_DXFOUT_N = new_Button(this, "cmd_DXFOUT_N", kelmo::tr("やめる(&N)"));
  place(cmd_DXFOUT_N, 2880, 1920, 1215, 495);
  txt_DXFOUT = new_TextBox(this, "txt_DXFOUT", Qt::AlignLeft);
  place(txt_DXFOUT, 240, 840, 3855, 495);
  txt_DXFOUT->setMaxLength(std::numeric_limits<int>::max());  // no length limit
  txt_DXFOUT->setAccessibleName(kelmo::tr("DXFファイルの名前"));
  lbl_DXFOUT = new Label(this, false);
  lbl_DXFOUT->setObjectName("lbl_DXFOUT");
  lbl_DXFOUT->setAlignment(Qt::AlignCenter);
  lbl_DXFOUT->setWordWrap(true);
  place(lbl_DXFOUT, 240, 120, 5175, 615);
  lbl_DXFOUT->set_Caption(kelmo::tr("下記ファイル名にDXF出力します。"));

  for (QWidget* w :
       std::initializer_list<QWidget*>{cmd_DXFOUT_B, cmd_DXFOUT_Y, cmd_DXFOUT_N, txt_DXFOUT}) {
    tab_Append(w);
  }
  apply_Tabs();
  cmd_DXFOUT_B->setFocus();

  connect(cmd_DXFOUT_B, &QPushButton::clicked, this, &FrmDxfOut::cmd_DXFOUT_B_Click);
  connect(cmd_DXFOUT_Y, &QPushButton::clicked, this, &FrmDxfOut::cmd_DXFOUT_Y_Click);
  connect(cmd_DXFOUT_N, &QPushButton::clicked, this, &FrmDxfOut::cmd_DXFOUT_N_Click);
}

void FrmDxfOut::form_Load() { set_Text(txt_DXFOUT, fil_Dxf); }

void FrmDxfOut::cmd_DXFOUT_B_Click() {
  FileDialogRequest request;
  request.title = kelmo::tr("DXFの名前を指定");
  request.filters = {dxf_Filter(), all_Files_Filter()};
  request.defaultSuffix = QStringLiteral("dxf");
  request.createPrompt = true;
  // Beside the file in the box; the name box stays empty.
  request.folder = folder_Of(txt_DXFOUT->text());
  const QString name = show_File_Dialog(this, request);
  if (!name.isEmpty()) set_Text(txt_DXFOUT, name);
}

void FrmDxfOut::cmd_DXFOUT_Y_Click() {
  fil_Dxf = txt_DXFOUT->text();
  emit program().dxfOutputRunning(true);
  // A file that could not be written keeps the dialog open to mend the path.
  if (out_Dxf(InputRows())) hide();
  emit program().dxfOutputRunning(false);
}

void FrmDxfOut::cmd_DXFOUT_N_Click() { hide(); }

}  // namespace kelmo

#include "ui/frm_Mnu/frm_Mnu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QShortcut>
#include <QTimer>
#include <cmath>

#include "files/count_message.h"
#include "files/globals.h"
#include "files/settings.h"
#include "geometry/belt.h"
#include "geometry/clearance.h"
#include "geometry/globals.h"
#include "geometry/number_text.h"
#include "messages/messages.h"
#include "random/random_layout.h"
#include "system/seams.h"
#include "system/services.h"
#include "system/translate.h"
#include "ui/shared/input_rows.h"
#include "ui/shared/language.h"
#include "ui/shared/program.h"

namespace kelmo {

namespace {

void critical(const QString& text) {
  beep();
  msg_Box(MsgKind::Critical, text);
}

InputRows rows;

// The findings behind msg_Chk, so that the box words them in the windows'
// language; not current once the random command has put another try's lines
// there (events run at the end of the check).
std::vector<ClashPair> clashes_Chk;
bool clashesCurrent = false;

// int_Cnt := the count from the count box; loads the input window if needed.
void take_Count() { int_Cnt = cnv_Int(val_Num(rows.countText())); }

}  // namespace

FrmMnu::FrmMnu() : Form("frm_Mnu") {
  setWindowTitle(kelmo::tr("周長計算（2-9個）"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  resize(to_Px(4080), to_Px(1785));

  txt_Res = new_TextBox(this, "txt_Res", Qt::AlignRight);
  place(txt_Res, 960, 120, 3015, 375);
  txt_Res->setAccessibleName(kelmo::tr("計算結果"));
  const struct {
    QPushButton** button;
    const char* name;
    QString caption;
    double l, t, w, h;
  } buttons[] = {
      {&cmd_Input, "cmd_Input", kelmo::tr("座標入力(&I)"), 120, 600, 1215, 495},
      {&cmd_disp, "cmd_disp", kelmo::tr("プーリ表示(&P)"), 1440, 600, 1215, 495},
      {&cmd_Cal, "cmd_Cal", kelmo::tr("計算(&C)"), 2760, 600, 1215, 495},
      {&mk_DXF, "mk_DXF", kelmo::tr("&DXF出力"), 120, 1200, 1215, 495},
      {&cmd_rnd, "cmd_rnd", kelmo::tr("ランダム(&R)"), 1440, 1200, 1215, 495},
      {&cmd_About, "cmd_About", QStringLiteral("&About"), 2760, 1200, 615, 495},
      {&cmd_HLP, "cmd_HLP", QStringLiteral("&Help"), 3480, 1200, 495, 495},
  };
  tab_Append(txt_Res);
  for (const auto& b : buttons) {
    *b.button = new_Button(this, b.name, b.caption);
    place(*b.button, b.l, b.t, b.w, b.h);
    tab_Append(*b.button);
  }
  cmd_About->setAccessibleName(kelmo::tr("バージョン情報"));
  cmd_HLP->setAccessibleName(kelmo::tr("ヘルプ"));
  lbl_Res = new Label(this, true);
  lbl_Res->setObjectName("lbl_Res");
  place(lbl_Res, 120, 120, 720, 180);
  lbl_Res->set_Caption(kelmo::tr("計算結果"));
  apply_Tabs();

  connect(cmd_Input, &QPushButton::clicked, this, &FrmMnu::cmd_Input_Click);
  connect(cmd_disp, &QPushButton::clicked, this, &FrmMnu::cmd_disp_Click);
  connect(cmd_Cal, &QPushButton::clicked, this, &FrmMnu::cmd_Cal_Click);
  connect(mk_DXF, &QPushButton::clicked, this, &FrmMnu::mk_DXF_Click);
  connect(cmd_rnd, &QPushButton::clicked, this, &FrmMnu::cmd_rnd_Click);
  connect(cmd_About, &QPushButton::clicked, this, &FrmMnu::cmd_About_Click);
  connect(cmd_HLP, &QPushButton::clicked, this, &FrmMnu::cmd_HLP_Click);
  // F1 asks for the help in every window of the program, as the button does.
  auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
  helpKey->setObjectName("key_Help");
  helpKey->setContext(Qt::ApplicationShortcut);
  connect(helpKey, &QShortcut::activated, this, &FrmMnu::cmd_HLP_Click);
}

void FrmMnu::form_Load() {
  const auto centre = [this] {
    set_Left((screen_Width() - Width()) / 2);
    set_Top((screen_Height() - Height()) / 2);
  };
  centre();
  set_Top(lbl_Res, Top(txt_Res) + (Height(txt_Res) - Height(lbl_Res)) / 2);
  show();
  centre();  // the frame is known only once the window is shown
}

bool FrmMnu::chk_Belt() {
  const bool clear = kelmo::chk_Belt(rows, int_Cnt, msg_Chk, do_Events, &clashes_Chk);
  if (!clear) clashesCurrent = true;
  return clear;
}

// A command that lets events run: a close of the main window meanwhile waits
// for it to end, so that nothing it uses is unloaded under it.
class FrmMnu::Busy {
 public:
  explicit Busy(FrmMnu& m) : m_(m) { ++m_.busy_; }
  ~Busy() {
    if (--m_.busy_ == 0 && m_.closePending_) {
      m_.closePending_ = false;
      m_.close();
    }
  }

 private:
  FrmMnu& m_;
};

void FrmMnu::cmd_Input_Click() { emit program().inputRequested(); }

void FrmMnu::cmd_disp_Click() {
  take_Count();
  emit program().showPulleysRequested();
}

void FrmMnu::cmd_Cal_Click() {
  const Busy busy(*this);
  take_Count();
  const auto countRefused = [] {
    const auto problem = cnt_Problem(int_Cnt, rows.rowsPresent(), false);
    if (problem) critical(count_Refusal(*problem));
    return problem.has_value();
  };
  if (countRefused()) return;
  if (!chk_Belt()) {
    critical(clashesCurrent ? msg::clash_Lines(clashes_Chk) : QString::fromStdString(msg_Chk));
    return;
  }
  // Events at the end of the check may have changed the count or the rows.
  if (countRefused()) return;
  const AngleTable table = cal_Angles(rows, int_Cnt);
  emit program().drawBeltRequested(table.open, table.cross);
  const double total = cal_Sum(rows, table, [] { critical(msg::no_Case()); });
  if (!std::isfinite(total)) {
    critical(msg::out_Of_Range());
    return;
  }
  set_Text(txt_Res, QString::fromStdString(shw_Num(total)));
}

void FrmMnu::draw_And_Calculate() {
  emit program().drawPulleysRequested();
  cmd_Cal_Click();
}

void FrmMnu::mk_DXF_Click() { emit program().dxfDialogRequested(); }

void FrmMnu::cmd_rnd_Click() {
  const Busy busy(*this);
  cmd_rnd->setEnabled(false);
  take_Count();
  rnd_Seed_Clock();

  // Escape in any window of the program ends the run after the current try.
  stop_Rnd_ = false;
  qApp->installEventFilter(this);
  bool busyCursor = false;  // shown once the run lasts long enough to let events run
  QElapsedTimer sincePump;
  sincePump.start();
  unsigned tries = 0;
  RndHooks hooks;
  hooks.count = [] { return static_cast<int>(int_Cnt); };
  hooks.pumpDue = [&] {
    // Events run at least every 10 ms; the clock is read every 64 tries.
    if ((++tries & 63) != 0 || sincePump.elapsed() < kRndPumpMs) return false;
    sincePump.restart();
    return true;
  };
  hooks.pumpEvents = [&busyCursor] {
    if (!busyCursor) QApplication::setOverrideCursor(Qt::BusyCursor);
    busyCursor = true;
    do_Events();
  };
  hooks.checkRows = [this] { return chk_Belt(); };
  hooks.stopRequested = [this] { return stop_Rnd_; };
  hooks.setMsg = [](const std::string& m) {
    msg_Chk = m;
    clashesCurrent = false;
  };
  if (!search_ || search_->threads() != rnd_Workers()) {
    search_ = std::make_unique<RndSearch>(rnd_Workers());
  }
  hooks.search = search_.get();
  const RndEnd end = fil_Rnd(rows, hooks);
  if (busyCursor) QApplication::restoreOverrideCursor();
  qApp->removeEventFilter(this);

  if (end != RndEnd::Stopped) draw_And_Calculate();
  cmd_rnd->setEnabled(true);
}

bool FrmMnu::eventFilter(QObject* watched, QEvent* event) {
  // Escape in a modal box closes the box, as everywhere else.
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
      !QApplication::activeModalWidget()) {
    stop_Rnd_ = true;
    return true;
  }
  return Form::eventFilter(watched, event);
}

void FrmMnu::cmd_About_Click() {
  // A program folder that cannot be written keeps the settings elsewhere: say where.
  const QString settings = fil_Ini.isEmpty() || QFileInfo(fil_Ini).absolutePath() ==
                                                    QFileInfo(app_Path()).absoluteFilePath()
                               ? QString()
                               : kelmo::tr("\r\n\r\n設定ファイル\r\n\"%1\"").arg(fil_Ini);
  const QString text = kelmo::tr("%1 Version %2.%3.%4\r\n\r\nフォルダ\r\n\"%5\"%8\r\n\r\n%6\r\n%7")
                           .arg(app_EXEName())
                           .arg(app_Major())
                           .arg(app_Minor())
                           .arg(app_Revision())
                           .arg(app_Path(), app_CompanyName(), app_LegalCopyright(), settings);
  msg_Box(MsgKind::Plain, text, QStringLiteral("About ") + app_Title());
}

void FrmMnu::cmd_HLP_Click() {
  // The help document in the windows' language.
  const QString help =
      help_Path(run_Language() == Language::English ? QStringLiteral("H_index_en.htm")
                                                    : QStringLiteral("H_index.htm"));
  if (is_File(help)) {
    // Told when the opener has ended without showing it (no browser).
    open_Doc(help, [help] {
      msg_Box(MsgKind::Critical,
              kelmo::tr("ヘルプを開けませんでした。\r\n%1\r\n"
                        "HTMLファイルを表示するプログラム（ブラウザ）があるか確かめてください。")
                  .arg(help));
    });
  } else {
    msg_Box(MsgKind::Critical, kelmo::tr("ヘルプファイル(H_index.htm)が見つかりません"));
  }
}

void FrmMnu::closeEvent(QCloseEvent* event) {
  if (busy_ > 0) {
    closePending_ = true;
    stop_Rnd_ = true;
    event->ignore();
    return;
  }
  wrt_Ini();
  emit program().mainClosing();
  Form::closeEvent(event);  // the main window unloads itself
  emit program().mainClosed();
  QCoreApplication::quit();
}

void close_From_Outside() {
  if (!frm_Mnu.loaded()) return;
  // A box's handler must return before the windows it belongs to go.
  if (QWidget* modal = QApplication::activeModalWidget()) {
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    } else {
      modal->close();
    }
  }
  if (QApplication::activeModalWidget() || modal_Depth() > 0) {
    QTimer::singleShot(20, close_From_Outside);
    return;
  }
  // No one will click a box now: what the close has to say goes to standard error.
  set_Unattended(true);
  frm_Mnu().close();
}

}  // namespace kelmo

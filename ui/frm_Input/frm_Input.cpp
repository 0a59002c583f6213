#include "ui/frm_Input/frm_Input.h"

#include <QKeyEvent>
#include <QTimer>
#include <algorithm>

#include "geometry/number_text.h"
#include "system/seams.h"
#include "system/translate.h"
#include "ui/shared/language.h"

namespace kelmo {

namespace {

QLineEdit* row_Box(QWidget* parent) { return new_TextBox(parent, "", Qt::AlignRight); }

CheckBox* cross_Box(QWidget* parent) {
  auto* c = new CheckBox(parent);
  QPalette p = c->palette();
  p.setColor(QPalette::WindowText, Qt::white);
  c->setPalette(p);
  return c;
}

Label* row_Label(QWidget* parent) { return new Label(parent, true); }

Label* header(QWidget* parent, const char* name, const QString& caption, double l, double t,
              double w, double h) {
  auto* lbl = new Label(parent, true);
  lbl->setObjectName(name);
  lbl->setAlignment(Qt::AlignCenter);
  place(lbl, l, t, w, h);
  lbl->set_Caption(caption);
  return lbl;
}

std::string str(const QLineEdit* box) { return box->text().toStdString(); }

// A row's label ends 200 twips before its X box. The English "Pulley 10" is
// longer than the room the Japanese has there: it starts at the window's
// edge instead of before it (the Japanese as it always was).
double row_Label_Left(const QWidget* box, const QWidget* label) {
  const double left = Left(box) - 200 - Width(label);
  return run_Language() == Language::English ? std::max(left, 60.0) : left;
}

// The backup store's last slot.
constexpr int kLastSlot = 20;

}  // namespace

FrmInput::FrmInput()
    : Form("frm_Input"),
      txt_X("txt_X", row_Box),
      txt_Y("txt_Y", row_Box),
      txt_R("txt_R", row_Box),
      chk_Crs("chk_Crs", cross_Box),
      lbl_Input("lbl_Input", row_Label) {
  setWindowTitle(kelmo::tr("座標、径の入力"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  set_Inner(2325, 5040, 4665, 1785);
  set_Fixed_Border();

  txt_Num = new_TextBox(this, "txt_Num", Qt::AlignRight);
  place(txt_Num, 1080, 120, 375, 375);
  set_Text(txt_Num, "3");
  txt_Num->setAccessibleName(kelmo::tr("プーリの数"));

  cmd_Num_Input = new_Button(this, "cmd_Num_Input", kelmo::tr("入力(&I)"));
  place(cmd_Num_Input, 1560, 120, 855, 375);

  chk_Rev = new CheckBox(this);
  chk_Rev->setObjectName("chk_Rev");
  chk_Rev->setText(kelmo::tr("スタート逆(&R)"));
  place(chk_Rev, 120, 600, 1455, 495);

  QLineEdit* x0 = txt_X.element0(this);
  place(x0, 960, 1320, 855, 270);
  QLineEdit* y0 = txt_Y.element0(this);
  place(y0, 1920, 1320, 855, 270);
  QLineEdit* r0 = txt_R.element0(this);
  place(r0, 2880, 1320, 855, 270);
  for (QLineEdit* b : {x0, y0, r0}) set_Text(b, "0");
  CheckBox* c0 = chk_Crs.element0(this);
  place(c0, 3960, 1320, 255, 255);
  Label* l0 = lbl_Input.element0(this);
  place(l0, 120, 1320, 705, 180);
  l0->set_Caption(QStringLiteral("lbl_input0"));

  lbl_Num = header(this, "lbl_Num", kelmo::tr("プーリの数"), 120, 120, 840, 180);
  lbl_Num->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  lbl_X = header(this, "lbl_X", QStringLiteral("X"), 960, 1080, 855, 180);
  lbl_Y = header(this, "lbl_Y", QStringLiteral("Y"), 1920, 1080, 735, 180);
  lbl_R = header(this, "lbl_R", kelmo::tr("半径"), 2760, 1080, 855, 180);
  Label1 = header(this, "Label1", kelmo::tr("クロス"), 3840, 1080, 615, 180);

  cmd_OK = new_Button(this, "cmd_OK", QStringLiteral("OK"));
  place(cmd_OK, 2520, 120, 975, 375);
  cmd_Can = new_Button(this, "cmd_Can", kelmo::tr("キャンセル"));
  place(cmd_Can, 3600, 120, 975, 375);

  for (QWidget* w : std::initializer_list<QWidget*>{txt_Num, cmd_Num_Input, chk_Rev, x0, y0, r0, c0,
                                                    cmd_OK, cmd_Can}) {
    tab_Append(w);
  }
  apply_Tabs();
  name_Row(0);

  txt_Num->installEventFilter(this);
  connect(txt_Num, &QLineEdit::textChanged, &rows_News(), &RowsNews::changed);
  for (QLineEdit* b : {x0, y0, r0}) watch_Box(b);
  watch_Flag(chk_Rev);
  watch_Flag(c0);
  connect(cmd_Num_Input, &QPushButton::clicked, this, &FrmInput::cmd_Num_Input_Click);
  connect(cmd_OK, &QPushButton::clicked, this, &FrmInput::cmd_OK_Click);
  connect(cmd_Can, &QPushButton::clicked, this, &FrmInput::cmd_Can_Click);
}

void FrmInput::form_Load() {
  ini_Frm();
  set_Left(chk_Crs[0], Left(txt_R[0]) + Width(txt_R[0]) + 100);
  cmd_Num_Input_Click();
  put_Bak();
}

void FrmInput::ini_Frm() {
  QLineEdit *x0 = txt_X[0], *y0 = txt_Y[0], *r0 = txt_R[0];
  for (QLineEdit* b : {y0, r0}) {
    set_Width(b, Width(x0));
    set_Height(b, Height(x0));
    set_Top(b, Top(x0));
  }
  set_Left(y0, Left(x0) + Width(x0) + 100);
  set_Left(r0, Left(y0) + Width(y0) + 100);
  const std::pair<Label*, QLineEdit*> columns[] = {{lbl_X, x0}, {lbl_Y, y0}, {lbl_R, r0}};
  for (const auto& [lbl, box] : columns) {
    set_Left(lbl, Left(box));
    set_Width(lbl, Width(box));
  }
  Label* l0 = lbl_Input[0];
  l0->set_Caption(kelmo::tr("プーリ1"));
  set_Left(l0, row_Label_Left(x0, l0));
  set_Top(l0, Top(x0) + (Height(x0) - Height(l0)) / 2);
  set_Top(chk_Crs[0], Top(x0) + (Height(x0) - Height(chk_Crs[0])) / 2);
  set_Top(lbl_Num, Top(txt_Num) + (Height(txt_Num) - Height(lbl_Num)) / 2);
}

void FrmInput::cmd_Num_Input_Click() {
  const std::string text = str(txt_Num);
  if (!is_Num(text)) {
    beep();
    msg_Box(MsgKind::Critical, kelmo::tr("数値を入力してください。"));
    return;
  }
  const int n = cnv_Int(val_Num(text));
  if (n < kMinPulleys || n > kMaxPulleys) {
    beep();
    msg_Box(MsgKind::Critical,
            kelmo::tr("入力範囲を超えています。\r\n 2以上 10以下で入力してください"));
    return;
  }
  const int m = rowsPresent();
  for (int i = n; i < m; ++i) {
    lbl_Input.unload(i);
    txt_X.unload(i);
    txt_Y.unload(i);
    txt_R.unload(i);
    chk_Crs.unload(i);
  }
  for (int j = m; j < n; ++j) {
    for (ControlArray<QLineEdit>* column : {&txt_X, &txt_Y, &txt_R}) {
      QLineEdit* box = column->load(j);
      const QLineEdit* above = (*column)[j - 1];
      set_Top(box, Top(above) + Height(above) + 100);
      set_Text(box, "0");
      tab_Append(box);
      watch_Box(box);
    }
    QLineEdit* x = txt_X[j];
    CheckBox* c = chk_Crs.load(j);
    set_Top(c, Top(x) + (Height(x) - Height(c)) / 2);
    set_Left(c, Left(txt_R[j]) + Width(txt_R[j]) + 100);
    c->set_Value(0);
    tab_Append(c);
    watch_Flag(c);
    Label* l = lbl_Input.load(j);
    // The accessible names' "プーリ%1 " (a capital "Pulley" in English), not
    // the messages' lower-case one.
    l->set_Caption(kelmo::tr("プーリ%1 ").arg(j + 1).trimmed());
    set_Left(l, row_Label_Left(x, l));
    set_Top(l, Top(x) + (Height(x) - Height(l)) / 2);
    name_Row(j);
  }
  for (int j = m; j < n; ++j) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{txt_X[j], txt_Y[j], txt_R[j], chk_Crs[j], lbl_Input[j]}) {
      w->show();
    }
  }
  set_TabIndex(cmd_OK, 100);
  set_TabIndex(cmd_Can, tab_Index(cmd_OK) + 1);
  apply_Tabs();
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  set_Height(Top(txt_X[0]) + (Height(txt_X[0]) + 100) * (n + 1));
  setFixedSize(size());  // a fixed single border: only the program sizes it
  if (n != m) emit rows_News().changed();
}

void FrmInput::cmd_OK_Click() {
  cmd_Num_Input_Click();
  hide();
  put_Bak();
}

void FrmInput::cmd_Can_Click() {
  get_Bak();
  hide();
}

int FrmInput::bak_Last() const {
  // The saved count less one, but only rows present and slots that exist.
  const int k = cnv_Int(val_Num(bak_Num.toStdString()) - 1);
  return std::min({k, rowsPresent() - 1, kLastSlot});
}

void FrmInput::put_Bak() {
  bak_Num = txt_Num->text();
  bak_Rev = static_cast<int16_t>(chk_Rev->value());
  const int last = bak_Last();
  for (int i = 0; i <= last; ++i) {
    bak_X[i] = txt_X[i]->text();
    bak_Y[i] = txt_Y[i]->text();
    bak_R[i] = txt_R[i]->text();
    bak_Crs[i] = static_cast<int16_t>(chk_Crs[i]->value());
  }
}

void FrmInput::get_Bak() {
  set_Text(txt_Num, bak_Num);
  cmd_Num_Input_Click();
  chk_Rev->set_Value(bak_Rev);
  const int last = bak_Last();
  for (int i = 0; i <= last; ++i) {
    set_Text(txt_X[i], bak_X[i]);
    set_Text(txt_Y[i], bak_Y[i]);
    set_Text(txt_R[i], bak_R[i]);
    chk_Crs[i]->set_Value(bak_Crs[i]);
  }
}

void FrmInput::name_Row(int row) {
  const QString p = kelmo::tr("プーリ%1 ").arg(row + 1);
  txt_X[row]->setAccessibleName(p + "X");
  txt_Y[row]->setAccessibleName(p + "Y");
  txt_R[row]->setAccessibleName(p + kelmo::tr("半径"));
  chk_Crs[row]->setAccessibleName(p + kelmo::tr("クロス"));
}

void FrmInput::watch_Box(QLineEdit* box) {
  box->installEventFilter(this);
  connect(box, &QLineEdit::textChanged, &rows_News(), &RowsNews::changed);
}

void FrmInput::watch_Flag(CheckBox* box) {
  connect(box, &QCheckBox::stateChanged, &rows_News(), &RowsNews::changed);
}

bool FrmInput::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box && event->type() == QEvent::FocusIn) {
    box->selectAll();
    // A click that gave the focus would place the caret after this; select again.
    if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
      QTimer::singleShot(0, box, [b = QPointer<QLineEdit>(box)] {
        if (b) b->selectAll();
      });
    }
  }
  if (watched == txt_Num && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    int code = key == Qt::Key_Return || key == Qt::Key_Enter ? 13 : key == Qt::Key_Delete ? 46 : -1;
    if (code > 0) {
      txt_Num_KeyDown(code);
      if (code == 0) return true;
    }
  }
  return Form::eventFilter(watched, event);
}

void FrmInput::txt_Num_KeyDown(int& keyCode) {
  if (keyCode == 13) cmd_Num_Input_Click();
  if (keyCode == 46 && !txt_Num->text().isEmpty()) {
    const QString text = txt_Num->text();
    if (!txt_Num->hasSelectedText()) {
      const int caret = txt_Num->cursorPosition();
      txt_Num->setText(text.left(text.size() - 1));
      txt_Num->setCursorPosition(std::min(caret, static_cast<int>(txt_Num->text().size())));
    } else {
      const int start = txt_Num->selectionStart();
      const int length = static_cast<int>(txt_Num->selectedText().size());
      set_Text(txt_Num, text.left(start) + text.mid(start + length));
    }
    keyCode = 0;
  }
}

std::string FrmInput::countText() const { return str(txt_Num); }
int FrmInput::startReverse() const { return chk_Rev->value(); }
int FrmInput::rowsPresent() const { return txt_X.ubound() + 1; }
std::string FrmInput::textX(int row) const { return str(txt_X[row]); }
std::string FrmInput::textY(int row) const { return str(txt_Y[row]); }
std::string FrmInput::textR(int row) const { return str(txt_R[row]); }
int FrmInput::cross(int row) const { return chk_Crs[row]->value(); }
void FrmInput::setTextX(int row, const std::string& t) {
  set_Text(txt_X[row], QString::fromStdString(t));
}
void FrmInput::setTextY(int row, const std::string& t) {
  set_Text(txt_Y[row], QString::fromStdString(t));
}
void FrmInput::setTextR(int row, const std::string& t) {
  set_Text(txt_R[row], QString::fromStdString(t));
}

void FrmInput::take_Layout(const Layout& l) {
  // As the user would type it: the rows first, by the count's apply step,
  // then the texts and flags, then the count box as it was kept.
  set_Text(txt_Num, QString::number(l.rows.size()));
  cmd_Num_Input_Click();
  for (int i = 0; i < static_cast<int>(l.rows.size()); ++i) {
    set_Text(txt_X[i], l.rows[i].x);
    set_Text(txt_Y[i], l.rows[i].y);
    set_Text(txt_R[i], l.rows[i].r);
    chk_Crs[i]->set_Value(l.rows[i].cross);
  }
  chk_Rev->set_Value(l.startReverse);
  set_Text(txt_Num, l.count);
}

}  // namespace kelmo

#include "ui/platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScreen>
#include <QTreeView>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <limits>

#include "files/seams.h"
#include "files/services.h"
#include "ui/window_frame.h"

// --- Twips -------------------------------------------------------------------
double tw_Per_Px() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
  return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

int to_Px(double twips) {
  // Far-away points (huge coordinates in the table) stay within what a
  // widget position can hold.
  const double px = twips / tw_Per_Px();
  return std::isfinite(px) ? static_cast<int>(std::lround(std::clamp(px, -1e6, 1e6))) : 0;
}
double to_Tw(int px) { return px * tw_Per_Px(); }

namespace {
double tw_Prop(const QWidget* w, const char* name, int px) {
  const QVariant v = w->property(name);
  return v.isValid() ? v.toDouble() : to_Tw(px);
}
}  // namespace

double Left(const QWidget* w) { return tw_Prop(w, "twLeft", w->x()); }
double Top(const QWidget* w) { return tw_Prop(w, "twTop", w->y()); }
double Width(const QWidget* w) { return tw_Prop(w, "twWidth", w->width()); }
double Height(const QWidget* w) { return tw_Prop(w, "twHeight", w->height()); }

void set_Left(QWidget* w, double t) {
  w->setProperty("twLeft", t);
  w->move(to_Px(t), w->y());
}
void set_Top(QWidget* w, double t) {
  w->setProperty("twTop", t);
  w->move(w->x(), to_Px(t));
}
void set_Width(QWidget* w, double t) {
  w->setProperty("twWidth", t);
  w->resize(to_Px(t), w->height());
}
void set_Height(QWidget* w, double t) {
  w->setProperty("twHeight", t);
  w->resize(w->width(), to_Px(t));
}
void place(QWidget* w, double left, double top, double width, double height) {
  set_Left(w, left);
  set_Top(w, top);
  set_Width(w, width);
  set_Height(w, height);
}

QRect available_Area() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

double screen_Width() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? to_Tw(s->geometry().width()) : 0;
}
double screen_Height() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? to_Tw(s->geometry().height()) : 0;
}

// --- Controls ----------------------------------------------------------------
CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) { setTristate(true); }

int CheckBox::value() const {
  switch (checkState()) {
    case Qt::Checked:
      return 1;
    case Qt::PartiallyChecked:
      return 2;
    default:
      return 0;
  }
}

void CheckBox::set_Value(int v) {
  setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::nextCheckState() {
  setCheckState(checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
}

Label::Label(QWidget* parent, bool autoSize) : QLabel(parent), autoSize_(autoSize) {}

void Label::set_Caption(const QString& caption) {
  setText(caption);
  if (!autoSize_) return;
  adjustSize();
  // The size now comes from the caption, not from the layout.
  setProperty("twWidth", QVariant());
  setProperty("twHeight", QVariant());
}

void set_Text(QLineEdit* box, const QString& text) {
  box->setText(text);
  box->setCursorPosition(0);
}

QLineEdit* new_TextBox(QWidget* parent, const char* name, Qt::Alignment align) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  // The boxes take any text; Qt's default would cut a long paste silently.
  box->setMaxLength(std::numeric_limits<int>::max());
  box->setAlignment(align | Qt::AlignVCenter);
  return box;
}

QPushButton* new_Button(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

void copy_Settings(const QWidget* from, QWidget* to) {
  to->setFont(from->font());
  to->setPalette(from->palette());
  to->setStyleSheet(from->styleSheet());
  to->setAttribute(Qt::WA_TranslucentBackground, from->testAttribute(Qt::WA_TranslucentBackground));
  to->setAutoFillBackground(from->autoFillBackground());
  if (auto* a = qobject_cast<const QLineEdit*>(from)) {
    qobject_cast<QLineEdit*>(to)->setAlignment(a->alignment());
  }
  if (auto* a = qobject_cast<const QLabel*>(from)) {
    qobject_cast<QLabel*>(to)->setAlignment(a->alignment());
  }
  place(to, Left(from), Top(from), Width(from), Height(from));
}

// --- Windows -----------------------------------------------------------------
Form::Form(const char* name) {
  setObjectName(name);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(app_Icon());
}

QMargins Form::frame() const {
  const QRect f = frameGeometry(), g = geometry();
  const QMargins actual(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                        f.bottom() - g.bottom());
  if (!actual.isNull()) return actual;
  // Not framed yet: the frame the window manager will put on, asked once.
  // Outer sizes hold from the first showing.
  if (!expectedKnown_) {
    expected_ = wm_Frame_Extents(this, fixedBorder_);
    expectedKnown_ = true;
  }
  return expected_;
}

// move() places the frame's corner (the window manager honours the gravity),
// so the outer position needs no frame; the outer size does.
double Form::Left() const { return to_Tw(frameGeometry().x()); }
double Form::Top() const { return to_Tw(frameGeometry().y()); }
double Form::Width() const {
  const QMargins m = frame();
  return to_Tw(width() + m.left() + m.right());
}
double Form::Height() const {
  const QMargins m = frame();
  return to_Tw(height() + m.top() + m.bottom());
}
void Form::set_Left(double t) { move(to_Px(t), frameGeometry().y()); }
void Form::set_Top(double t) { move(frameGeometry().x(), to_Px(t)); }
void Form::set_Height(double t) {
  const QMargins m = frame();
  resize(width(), to_Px(t) - m.top() - m.bottom());
  if (isVisible()) fit_On_Screen();
}

void Form::fit_On_Screen() {
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!s) return;
  const QRect avail = s->availableGeometry();
  const QMargins m = frame();
  const QRect outer(frameGeometry().topLeft(),
                    QSize(width() + m.left() + m.right(), height() + m.top() + m.bottom()));
  // The least move that brings it inside; a window larger than the area
  // keeps its title bar (top left) on the screen.
  int x = std::min(outer.x(), avail.x() + avail.width() - outer.width());
  int y = std::min(outer.y(), avail.y() + avail.height() - outer.height());
  x = std::max(x, avail.x());
  y = std::max(y, avail.y());
  if (x != outer.x() || y != outer.y()) move(x, y);
}

void Form::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Where a window's own place would leave part of it off the screen (a
  // small or scaled screen), the first showing moves it the least needed.
  if (!shownOnce_) {
    shownOnce_ = true;
    fit_On_Screen();
  }
}
double Form::ScaleWidth() const { return to_Tw(width()); }
double Form::ScaleHeight() const { return to_Tw(height()); }
void Form::set_Inner(double left, double top, double w, double h) {
  setGeometry(to_Px(left), to_Px(top), to_Px(w), to_Px(h));
}

Form::State Form::state() const {
  if (isMinimized()) return Minimized;
  if (isMaximized()) return Maximized;
  return Normal;
}

void Form::tab_Append(QWidget* w) { tabs_.emplace_back(w); }

void Form::tab_Remove(QWidget* w) {
  std::erase_if(tabs_, [w](const QPointer<QWidget>& p) { return p.isNull() || p == w; });
}

int Form::tab_Index(const QWidget* w) const {
  for (size_t i = 0; i < tabs_.size(); ++i) {
    if (tabs_[i] == w) return static_cast<int>(i);
  }
  return -1;
}

void Form::set_TabIndex(QWidget* w, int index) {
  tab_Remove(w);
  const size_t at = std::min(static_cast<size_t>(std::max(index, 0)), tabs_.size());
  tabs_.insert(tabs_.begin() + static_cast<std::ptrdiff_t>(at), w);
}

void Form::apply_Tabs() {
  std::erase_if(tabs_, [](const QPointer<QWidget>& p) { return p.isNull(); });
  for (size_t i = 1; i < tabs_.size(); ++i) QWidget::setTabOrder(tabs_[i - 1], tabs_[i]);
}

void Form::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  outer_ = frameGeometry().size();
  form_Resize();
}

void Form::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  // The frame arrives with the window manager after the window is shown: the
  // outer size changes without a resize of the inner area.
  if (frameGeometry().size() == outer_) return;
  outer_ = frameGeometry().size();
  form_Resize();
}

void Form::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange) form_Resize();
}

// --- The user's side ---------------------------------------------------------
namespace {

int modal_Depth_ = 0;

// A modal dialog whose owner may be unloaded while it runs (the program
// closed from outside): the owner's deletion takes the dialog with it, and
// the guard deletes it only if it is still there.
template <class D>
class Modal {
 public:
  explicit Modal(D* dialog) : d_(dialog) {}
  ~Modal() { delete d_.data(); }
  Modal(const Modal&) = delete;
  Modal& operator=(const Modal&) = delete;
  D* operator->() const { return d_.data(); }
  D& operator*() const { return *d_; }
  bool alive() const { return !d_.isNull(); }
  int exec() {
    ++modal_Depth_;
    const int result = d_->exec();
    --modal_Depth_;
    return alive() ? result : QDialog::Rejected;
  }

 private:
  QPointer<D> d_;
};

// A text of more lines than half the screen holds shows its first lines and
// all of them, in order, behind the box's details button: the box stays
// smaller than the screen, its button on it.
void set_Box_Text(QMessageBox& box, const QString& text) {
  box.setTextFormat(Qt::PlainText);
  const QStringList lines = text.split(QLatin1Char('\n'));
  const int lineHeight = std::max(1, QFontMetrics(box.font()).lineSpacing());
  const int room = std::max(5, available_Area().height() / 2 / lineHeight);
  if (lines.size() <= room) {
    box.setText(text);
    return;
  }
  box.setText(lines.mid(0, room).join(QLatin1Char('\n')) + QLatin1Char('\n') +
              QStringLiteral("…ほか %1 行は「詳細を表示」で見られます。").arg(lines.size() - room));
  box.setDetailedText(text);
}

void real_Message(MsgKind kind, const QString& text, const QString& caption) {
  Modal<QMessageBox> box(
      new QMessageBox(kind == MsgKind::Critical ? QMessageBox::Critical : QMessageBox::NoIcon,
                      caption.isEmpty() ? app_Title() : caption, QString(), QMessageBox::Ok,
                      QApplication::activeWindow()));
  set_Box_Text(*box, QString(text).replace("\r\n", "\n"));
  box.exec();
}

// The open-style dialog with the create prompt: a name that does not exist
// is accepted only when the user agrees to create it; its folder must exist.
class OpenDialog : public QFileDialog {
 public:
  OpenDialog(QWidget* owner, const FileDialogRequest& r) : QFileDialog(owner, r.title), req_(r) {
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::HideNameFilterDetails);
    setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setFileMode(r.createPrompt || r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    setOption(QFileDialog::DontConfirmOverwrite);  // asked in Japanese by accept_File_Name
    setNameFilters(r.filters);
    if (!r.filters.isEmpty()) selectNameFilter(r.filters.first());
    setDefaultSuffix(r.defaultSuffix);
    setLabelText(QFileDialog::Accept, r.save ? QStringLiteral("保存") : QStringLiteral("開く"));
    setLabelText(QFileDialog::Reject, QStringLiteral("キャンセル"));
    setLabelText(QFileDialog::LookIn, QStringLiteral("場所:"));
    setLabelText(QFileDialog::FileName, QStringLiteral("ファイル名:"));
    setLabelText(QFileDialog::FileType, QStringLiteral("ファイルの種類:"));
    // No larger than the screen (a small or scaled one), its buttons on it.
    const QRect avail = available_Area();
    resize(sizeHint().expandedTo(QSize(640, 420)).boundedTo(avail.size() * 9 / 10));
    // The name takes the room the other columns leave, and they show whole.
    if (auto* tree = findChild<QTreeView*>()) {
      QHeaderView* h = tree->header();
      h->setStretchLastSection(false);
      h->setSectionResizeMode(0, QHeaderView::Stretch);
      for (int c = 1; c < h->count(); ++c)
        h->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    }
  }

  void accept() override {
    const QStringList files = selectedFiles();
    if (files.isEmpty() || QFileInfo(files.first()).isDir()) return QFileDialog::accept();
    if (accept_File_Name(files.first(), req_)) QFileDialog::accept();
  }

 private:
  FileDialogRequest req_;
};

bool real_Ask(const QString& text, const QString& caption) {
  Modal<QMessageBox> box(new QMessageBox(QMessageBox::Question,
                                         caption.isEmpty() ? app_Title() : caption, QString(),
                                         QMessageBox::NoButton, QApplication::activeWindow()));
  set_Box_Text(*box, QString(text).replace("\r\n", "\n"));
  QPushButton* yes = box->addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
  box->addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
  box->setDefaultButton(yes);
  box.exec();
  return box.alive() && box->clickedButton() == yes;
}

QString real_File_Dialog(QWidget* owner, const FileDialogRequest& r) {
  Modal<OpenDialog> dialog(new OpenDialog(owner, r));
  if (dialog.exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return QString();
  return QDir::toNativeSeparators(dialog->selectedFiles().first());
}

}  // namespace

void install_Platform() {
  seams().message = real_Message;
  seams().beep = [] { QApplication::beep(); };
  seams().openDocument = [](const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
  };
  seams().ask = real_Ask;
  file_Dialog_Seam() = real_File_Dialog;
}

bool accept_File_Name(const QString& path, const FileDialogRequest& request) {
  const QFileInfo info(path);
  if (!info.absoluteDir().exists()) {
    msg_Box(MsgKind::Critical,
            QStringLiteral("フォルダが見つかりません。\r\n%1\r\nフォルダを確かめてください。")
                .arg(QDir::toNativeSeparators(info.absolutePath())),
            request.title);
    return false;
  }
  if (request.save && info.exists()) {
    if (!info.isFile()) {
      msg_Box(MsgKind::Critical,
              QStringLiteral("%1 は通常のファイルではありません。\r\n別の名前を指定してください。")
                  .arg(info.fileName()),
              request.title);
      return false;
    }
    return ask_Yes(QStringLiteral("%1 は既にあります。\r\n置き換えますか？").arg(info.fileName()),
                   request.title);
  }
  if (!info.exists() && request.createPrompt) {
    return ask_Yes(QStringLiteral("%1 はありません。\r\n作成しますか？").arg(info.fileName()),
                   request.title);
  }
  return true;
}

std::function<QString(QWidget*, const FileDialogRequest&)>& file_Dialog_Seam() {
  static std::function<QString(QWidget*, const FileDialogRequest&)> seam = real_File_Dialog;
  return seam;
}

QString show_File_Dialog(QWidget* owner, const FileDialogRequest& request) {
  return file_Dialog_Seam()(owner, request);
}

int modal_Depth() { return modal_Depth_; }

void do_Events() { QCoreApplication::processEvents(); }

// The resources of a static library are registered by hand.
static void init_Resources() { Q_INIT_RESOURCE(kelmo); }

QIcon app_Icon() {
  static const QIcon icon = [] {
    init_Resources();
    return QIcon(QStringLiteral(":/kelmo.svg"));
  }();
  return icon;
}

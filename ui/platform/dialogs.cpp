#include "ui/platform/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>
#include <algorithm>

#include "system/seams.h"
#include "system/services.h"
#include "system/translate.h"
#include "ui/platform/opener.h"
#include "ui/platform/twips.h"

namespace kelmo {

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
              kelmo::tr("…ほか %1 行は「詳細を表示」で見られます。").arg(lines.size() - room));
  box.setDetailedText(text);
}

// Text before caption, as every message box takes them.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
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
    setLabelText(QFileDialog::Accept, r.save ? kelmo::tr("保存") : kelmo::tr("開く"));
    setLabelText(QFileDialog::Reject, kelmo::tr("キャンセル"));
    setLabelText(QFileDialog::LookIn, kelmo::tr("場所:"));
    setLabelText(QFileDialog::FileName, kelmo::tr("ファイル名:"));
    setLabelText(QFileDialog::FileType, kelmo::tr("ファイルの種類:"));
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

// Text before caption, as every message box takes them.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
bool real_Ask(const QString& text, const QString& caption) {
  Modal<QMessageBox> box(new QMessageBox(QMessageBox::Question,
                                         caption.isEmpty() ? app_Title() : caption, QString(),
                                         QMessageBox::NoButton, QApplication::activeWindow()));
  set_Box_Text(*box, QString(text).replace("\r\n", "\n"));
  QPushButton* yes = box->addButton(kelmo::tr("はい(&Y)"), QMessageBox::YesRole);
  box->addButton(kelmo::tr("いいえ(&N)"), QMessageBox::NoRole);
  box->setDefaultButton(yes);
  box.exec();
  return box.alive() && box->clickedButton() == yes;
}

QString& last_Folder() {
  static QString folder;
  return folder;
}

QString real_File_Dialog(QWidget* owner, const FileDialogRequest& r) {
  Modal<OpenDialog> dialog(new OpenDialog(owner, r));
  const QString folder = !r.folder.isEmpty() ? r.folder : last_Folder();
  if (!folder.isEmpty()) dialog->setDirectory(folder);
  if (!r.name.isEmpty()) dialog->selectFile(r.name);
  if (dialog.exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return QString();
  const QString chosen = dialog->selectedFiles().first();
  last_Folder() = QFileInfo(chosen).absolutePath();
  return QDir::toNativeSeparators(chosen);
}

}  // namespace

void install_Platform() {
  seams().message = real_Message;
  seams().beep = [] { QApplication::beep(); };
  seams().openDocument = open_With_Desktop;
  seams().ask = real_Ask;
  file_Dialog_Seam() = real_File_Dialog;
}

bool accept_File_Name(const QString& path, const FileDialogRequest& request) {
  const QFileInfo info(path);
  if (!info.absoluteDir().exists()) {
    msg_Box(MsgKind::Critical,
            kelmo::tr("フォルダが見つかりません。\r\n%1\r\nフォルダを確かめてください。")
                .arg(QDir::toNativeSeparators(info.absolutePath())),
            request.title);
    return false;
  }
  if (request.save && info.exists()) {
    if (!info.isFile()) {
      msg_Box(MsgKind::Critical,
              kelmo::tr("%1 は通常のファイルではありません。\r\n別の名前を指定してください。")
                  .arg(info.fileName()),
              request.title);
      return false;
    }
    return ask_Yes(kelmo::tr("%1 は既にあります。\r\n置き換えますか？").arg(info.fileName()),
                   request.title);
  }
  if (!info.exists() && request.createPrompt) {
    return ask_Yes(kelmo::tr("%1 はありません。\r\n作成しますか？").arg(info.fileName()),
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

QString folder_Of(const QString& path) {
  if (path.trimmed().isEmpty()) return {};
  const QFileInfo info(path);
  return info.absoluteDir().exists() ? info.absolutePath() : QString();
}

int modal_Depth() { return modal_Depth_; }

}  // namespace kelmo

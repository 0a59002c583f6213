#include "app/file_drops.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>

#include "app/design_entry.h"
#include "ui/platform/forms.h"

namespace kelmo {

namespace {

// The one local file of a drag, or nothing.
QString dropped_File(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().first();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

// Ahead of every widget (a text box would take the file's name as text):
// a file dragged over a window of the program is taken by the window.
class FileDrops : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type t = event->type();
    if (t != QEvent::DragEnter && t != QEvent::DragMove && t != QEvent::Drop) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || !qobject_cast<Form*>(w->window())) return false;
    auto* drop = static_cast<QDropEvent*>(event);
    const QString file = dropped_File(drop->mimeData());
    if (file.isEmpty()) return false;
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (t == QEvent::Drop) {
      // After the drag ends: opening may show a message box.
      QTimer::singleShot(0, qApp, [file] { open_Layout_File(file); });
    }
    return true;
  }
};

}  // namespace

void accept_File_Drops() {
  static FileDrops drops;
  qApp->installEventFilter(&drops);
}

}  // namespace kelmo

#include "cli/io_messages.h"

#include "system/translate.h"

namespace kelmo {

QString unreadable(const QString& file, const QString& reason) {
  return kelmo::tr("%1 を読めません。（%2）").arg(file, reason);
}

QString output_Failed(const QString& reason) {
  return kelmo::tr("標準出力に書き込めませんでした（%1）。").arg(reason);
}

}  // namespace kelmo

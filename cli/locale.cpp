#include "cli/locale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "messages/messages.h"
#include "messages/translations.h"

namespace kelmo {

bool japanese_Locale() {
  QByteArray locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = qgetenv(name);
    if (!locale.isEmpty()) break;
  }
  // As gettext has it: LANGUAGE, a list of languages by preference, counts
  // only under a locale that is not C. Its first language this program has
  // decides; a list of none of them leaves it to the locale.
  const bool plain =
      locale.isEmpty() || locale == "C" || locale == "POSIX" || locale.startsWith("C.");
  if (!plain) {
    for (const QByteArray& language : qgetenv("LANGUAGE").split(':')) {
      if (language.startsWith("ja")) return true;
      if (language.startsWith("en")) return false;
    }
  }
  return locale.startsWith("ja");
}

void install_Translations() {
  static QTranslator own, qt;
  const bool japanese = japanese_Locale();
  // The messages are written in Japanese and the help in English: each
  // language has the other's translation.
  if (load_Program_Translation(own, japanese ? QStringLiteral("ja") : QStringLiteral("en"))) {
    QCoreApplication::installTranslator(&own);
  }
  if (japanese && qt.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qt);
  }
  kelmo::msg::set_Plain_Numbers(!japanese);
}

}  // namespace kelmo

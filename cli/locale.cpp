#include "cli/locale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "messages/messages.h"

// The translations' resource: Q_INIT_RESOURCE names a function of the
// global namespace, so it is called from there.
static void init_Translations_Resource() { Q_INIT_RESOURCE(kelmo_belt_translations); }

namespace kelmo {

bool japanese_Locale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QByteArray value = qgetenv(name);
    if (!value.isEmpty()) return value.startsWith("ja");
  }
  return false;
}

void install_Translations() {
  ::init_Translations_Resource();
  static QTranslator own, qt;
  const bool japanese = japanese_Locale();
  // The messages are written in Japanese and the help in English: each
  // language has the other's translation.
  if (own.load(japanese ? QStringLiteral(":/i18n/kelmo-belt_ja.qm")
                        : QStringLiteral(":/i18n/kelmo-belt_en.qm"))) {
    QCoreApplication::installTranslator(&own);
  }
  if (japanese && qt.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qt);
  }
  kelmo::msg::set_Plain_Numbers(!japanese);
}

}  // namespace kelmo

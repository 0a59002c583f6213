#include "messages/translations.h"

// The translations' resource: Q_INIT_RESOURCE names a function of the
// global namespace, so it is called from there.
static void init_Translations_Resource() { Q_INIT_RESOURCE(kelmo_belt_translations); }

namespace kelmo {

bool load_Program_Translation(QTranslator& translator, const QString& language) {
  ::init_Translations_Resource();
  return translator.load(QStringLiteral(":/i18n/kelmo-belt_%1.qm").arg(language));
}

}  // namespace kelmo

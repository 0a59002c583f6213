#pragma once
// The program's one set of translations, kept in its resources: the texts of
// the windows and of kelmo-belt, written in Japanese, in English ("en"), and
// kelmo-belt's help, written in English, in Japanese ("ja").
#include <QString>
#include <QTranslator>

namespace kelmo {

// Loads the program's translation into `language` ("en" or "ja").
bool load_Program_Translation(QTranslator& translator, const QString& language);

}  // namespace kelmo

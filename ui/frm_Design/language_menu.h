#pragma once
// The design window's choice of language: 日本語 or English, each named in
// its own words, shown from the next start. The window only tells the
// choice (Program::languageChosen); the start-up keeps it.
#include <QString>
#include <QToolButton>

namespace kelmo {

struct LanguageName {
  const char* code;  // as --language takes it
  const char* name;  // in the language itself
};
inline constexpr LanguageName kLanguages[] = {{"ja", "日本語"}, {"en", "English"}};

// The 言語 button and its menu, the language shown checked.
QToolButton* new_Language_Menu(QWidget* parent);

}  // namespace kelmo

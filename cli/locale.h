#pragma once

namespace kelmo {

// kelmo-belt speaks its user's language: Japanese when the locale's
// variables name Japanese, English otherwise.

// Whether the user's language is Japanese: the first of LANGUAGE's languages
// that is Japanese or English (under a locale other than C), else LC_ALL,
// LC_MESSAGES or LANG, the first that is set.
bool japanese_Locale();

// The translations for the locale, from the program's resources and Qt's
// own (its parser's messages); once the application exists.
void install_Translations();

}  // namespace kelmo

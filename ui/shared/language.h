#pragma once
// The windows' language. They are written in Japanese and speak it unless
// the user chose English: for one run (Kelmo --language en) or lastingly
// (the design window's choice, kept in a file of its own in the user's
// configuration folder, so Kelmo.ini stays as it is).
#include <QString>
#include <optional>

namespace kelmo {

enum class Language { Japanese, English };

// "ja" and "en", and the language a code names (nothing for another code).
QString language_Code(Language language);
std::optional<Language> language_Of_Code(const QString& code);
// The language's own name ("日本語", "English"), as a menu of languages shows it.
QString language_Name(Language language);

// The file that keeps the lasting choice (Kelmo/language in the user's
// configuration folder).
QString language_File();
// The lasting choice, when one was made and its file reads as one.
std::optional<Language> chosen_Language();
// Keeps `language` as the lasting choice, used from the next start, and
// tells the user so (or why it could not be kept) in a message box.
bool choose_Language(Language language);

// The language of this run, and putting one in place: the program's
// translation and Qt's own texts (the file dialog's, the standard buttons')
// for it; before the windows are made.
Language run_Language();
void use_Language(Language language);

}  // namespace kelmo

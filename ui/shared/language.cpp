#include "ui/shared/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

#include "files/text_file.h"
#include "files/user_file.h"
#include "messages/messages.h"
#include "messages/translations.h"
#include "system/seams.h"
#include "system/translate.h"

namespace kelmo {

namespace {

Language& current() {
  static Language language = Language::Japanese;
  return language;
}

}  // namespace

QString language_Code(Language language) {
  return language == Language::English ? QStringLiteral("en") : QStringLiteral("ja");
}

std::optional<Language> language_Of_Code(const QString& code) {
  for (const Language l : {Language::Japanese, Language::English}) {
    if (code == language_Code(l)) return l;
  }
  return std::nullopt;
}

QString language_Name(Language language) {
  return language == Language::English ? QStringLiteral("English") : QStringLiteral("日本語");
}

QString language_File() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath(QStringLiteral("Kelmo/language"));
}

std::optional<Language> chosen_Language() {
  // A code and a line end: anything longer is no choice of this program's.
  const UserFile file = red_User_File(language_File(), 16);
  if (file.problem != UserFile::Problem::None || file.cut) return std::nullopt;
  return language_Of_Code(QString::fromLatin1(file.bytes).trimmed());
}

bool choose_Language(Language language) {
  const QString file = language_File();
  QDir().mkpath(QFileInfo(file).absolutePath());
  const WriteError e = wrt_Bytes(file, language_Code(language).toLatin1() + '\n');
  if (e != WriteError::None) {
    msg_Box(MsgKind::Critical, e == WriteError::NotAFile ? msg::not_A_File(file)
                                                         : msg::write_Failed(file, write_Reason()));
    return false;
  }
  msg_Box(MsgKind::Plain, kelmo::tr("言語を%1にしました。次の起動から、この言語で表示します。")
                              .arg(language_Name(language)));
  return true;
}

Language run_Language() { return current(); }

void use_Language(Language language) {
  static QTranslator own, qt;
  QCoreApplication::removeTranslator(&own);
  QCoreApplication::removeTranslator(&qt);
  // The program's texts are written in Japanese, and Qt's own are English.
  if (language == Language::English) {
    if (load_Program_Translation(own, QStringLiteral("en"))) {
      QCoreApplication::installTranslator(&own);
    }
  } else if (qt.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qt);
  }
  msg::set_Plain_Numbers(language == Language::English);
  current() = language;
}

}  // namespace kelmo

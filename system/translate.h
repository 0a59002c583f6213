#pragma once
// A text in its reader's language. The program's texts are written in
// Japanese; kelmo-belt installs translations under a locale that is not
// Japanese, the windows only when English is chosen: without one a text
// stays as written.
#include <QCoreApplication>
#include <QString>

namespace kelmo {

// While one is alive on a thread, texts stay as written there: a JSON answer
// is the same in every locale.
class TextsAsWritten {
 public:
  TextsAsWritten() : was_(on()) { on() = true; }
  ~TextsAsWritten() { on() = was_; }
  TextsAsWritten(const TextsAsWritten&) = delete;
  TextsAsWritten& operator=(const TextsAsWritten&) = delete;
  static bool& on() {
    thread_local bool asWritten = false;
    return asWritten;
  }

 private:
  bool was_;
};

inline QString tr(const char* source) {
  return TextsAsWritten::on() ? QString::fromUtf8(source)
                              : QCoreApplication::translate("kelmo", source);
}

// The language the texts are shown in ("ja", "en"), as the translation in
// effect names itself: "ja" without one.
inline QString shown_Language() { return kelmo::tr("ja"); }

}  // namespace kelmo

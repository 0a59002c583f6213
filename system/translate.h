#pragma once
// A text in its reader's language. The program's texts are written in
// Japanese; kelmo-belt installs translations under a locale that is not
// Japanese, the windows never do, so there a text stays as written.
#include <QCoreApplication>
#include <QString>

namespace kelmo {

// While one lives on a thread, the texts made there stay as written: a
// datasheet is in one language throughout, whatever the reader's locale.
class AsWritten {
 public:
  AsWritten() : was_(on()) { on() = true; }
  ~AsWritten() { on() = was_; }
  AsWritten(const AsWritten&) = delete;
  AsWritten& operator=(const AsWritten&) = delete;
  static bool& on() {
    static thread_local bool value = false;
    return value;
  }

 private:
  bool was_;
};

inline QString tr(const char* source) {
  return AsWritten::on() ? QString::fromUtf8(source) : QCoreApplication::translate("kelmo", source);
}

}  // namespace kelmo

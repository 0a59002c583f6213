#pragma once
// A temporary program directory, and a recorder for the message seam.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "system/seams.h"
#include "system/services.h"

namespace kelmo {

struct MessageRecorder {
  std::vector<std::pair<MsgKind, QString>> shown;
  std::vector<QString> captions;
  int beeps = 0;
  std::vector<QString> opened;
  bool answerYes = true;        // how the user answers a question
  bool openSucceeds = true;     // whether a program takes a document
  std::vector<QString> events;  // "beep" and "msg:" in the order they came

  void install() {
    seams().message = [this](MsgKind k, const QString& t, const QString& caption) {
      shown.emplace_back(k, t);
      captions.push_back(caption);
      events.push_back("msg:" + t);
    };
    seams().beep = [this] {
      ++beeps;
      events.push_back("beep");
    };
    seams().openDocument = [this](const QString& p, const std::function<void()>& failed) {
      opened.push_back(p);
      if (!openSucceeds && failed) failed();
    };
    seams().ask = [this](const QString& t, const QString&) {
      events.push_back("ask:" + t);
      return answerYes;
    };
  }
  std::vector<QString> texts() const {
    std::vector<QString> t;
    for (const auto& s : shown) t.push_back(s.second);
    return t;
  }
};

inline QByteArray read_All(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

inline void write_All(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

struct ProgramDir {
  QTemporaryDir dir;
  QByteArray savedState = qgetenv("XDG_STATE_HOME");
  // The user's state folder (copies of files written in place) of its own.
  ProgramDir() {
    set_App_Path(dir.path());
    qputenv("XDG_STATE_HOME", (dir.path() + "/.state").toLocal8Bit());
  }
  ~ProgramDir() {
    set_App_Path(QString());
    if (savedState.isEmpty()) {
      qunsetenv("XDG_STATE_HOME");
    } else {
      qputenv("XDG_STATE_HOME", savedState);
    }
  }
  QString file(const QString& name) const {
    return join_Path(QDir::toNativeSeparators(dir.path()), name);
  }
};

}  // namespace kelmo

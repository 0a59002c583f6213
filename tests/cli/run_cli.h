#pragma once
// Runs kelmo-belt as a separate program.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <vector>

struct CliRun {
  int code = -1;
  QString out, err;
  QByteArray rawOut;
};

// Under a Japanese locale unless `locale` names another; `vars` (NAME=VALUE)
// set besides; in the folder `cwd` when one is given.
inline CliRun run_Cli(const QStringList& args, const QByteArray& input = QByteArray(),
                      const QString& locale = QStringLiteral("ja_JP.UTF-8"),
                      const QStringList& vars = {}, const QString& cwd = {}) {
  QProcess p;
  if (!cwd.isEmpty()) p.setWorkingDirectory(cwd);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("LC_ALL");
  env.remove("LC_MESSAGES");
  env.insert("LANG", locale);
  for (const QString& v : vars) env.insert(v.section('=', 0, 0), v.section('=', 1));
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(KELMO_BELT), args);
  p.waitForStarted();
  p.write(input);
  p.closeWriteChannel();
  p.waitForFinished(60000);
  CliRun r;
  r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
  r.rawOut = p.readAllStandardOutput();
  r.out = QString::fromUtf8(r.rawOut);
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

// A command line and what it answers: the status and words on standard error.
struct ToldCase {
  const char* name;
  QStringList args;
  int code;
  const char* err;
};

// Each case run under the C locale; with `quiet` nothing on standard output.
inline void expect_Told(const std::vector<ToldCase>& cases, bool quiet = false) {
  for (const ToldCase& c : cases) {
    const CliRun r = run_Cli(c.args, {}, QStringLiteral("C"));
    EXPECT_EQ(r.code, c.code) << c.name << ": " << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.err))) << c.name << ": " << r.err.toStdString();
    if (quiet) {
      EXPECT_TRUE(r.out.isEmpty()) << c.name << ": " << r.out.toStdString();
    }
  }
}

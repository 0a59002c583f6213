#pragma once
// Runs kelmo-belt as a separate program.
#include <QProcess>
#include <QString>
#include <QStringList>

struct CliRun {
  int code = -1;
  QString out, err;
  QByteArray rawOut;
};

// Under a Japanese locale unless `locale` names another; `vars` (NAME=VALUE)
// set besides.
inline CliRun run_Cli(const QStringList& args, const QByteArray& input = QByteArray(),
                      const QString& locale = QStringLiteral("ja_JP.UTF-8"),
                      const QStringList& vars = {}) {
  QProcess p;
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

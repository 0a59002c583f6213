// kelmo-belt writers of one hard-linked file at the same moment: each
// waits for the other's copy instead of failing, none tells of a stopped
// write, and the file ends as one writer's whole output under both names.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <set>
#include <vector>

#include "files/layout_file.h"

using namespace kelmo;

namespace {

QByteArray read_All(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Race {
  QTemporaryDir dir;
  QString file(const QString& name) const { return QDir(dir.path()).filePath(name); }
  QProcessEnvironment env = [this] {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("LANG", "C");
    e.remove("LC_ALL");
    e.remove("LC_MESSAGES");
    // A state folder of the race's own: the copies left behind are counted.
    e.insert("XDG_STATE_HOME", file("state"));
    return e;
  }();

  QStringList args(int writer, const QString& out) const {
    return {"teeth",    file("in.kelmo"),
            "--pulley", "1",
            "--teeth",  QString::number(20 + writer),
            "--pitch",  "2",
            "--write",  out};
  }
};

}  // namespace

TEST(InPlaceRace, WritersOfOneHardLinkedFileWaitForEachOther) {
  Race race;
  Layout l;
  l.count = "2";
  l.rows = {{"0", "0", "10", 0}, {"120", "0", "20", 0}};
  ASSERT_EQ(wrt_Layout(race.file("in.kelmo"), l), WriteError::None);
  ASSERT_EQ(wrt_Layout(race.file("g.kelmo"), l), WriteError::None);
  ASSERT_EQ(::link(QFile::encodeName(race.file("g.kelmo")).constData(),
                   QFile::encodeName(race.file("g2.kelmo")).constData()),
            0);
  const struct { int writers, rounds; } races[] = {{2, 40}, {20, 5}};
  for (const auto& r : races) {
    // Each writer's output, written alone.
    std::set<QByteArray> outputs;
    for (int w = 0; w < r.writers; ++w) {
      QProcess p;
      p.setProcessEnvironment(race.env);
      p.start(QStringLiteral(KELMO_BELT), race.args(w, race.file("alone.kelmo")));
      ASSERT_TRUE(p.waitForFinished(30000));
      ASSERT_EQ(p.exitCode(), 0);
      outputs.insert(read_All(race.file("alone.kelmo")));
    }
    int failed = 0, told = 0;
    for (int round = 0; round < r.rounds; ++round) {
      // Held at a shell's read until all have started, then let go at once.
      std::vector<std::unique_ptr<QProcess>> ps;
      for (int w = 0; w < r.writers; ++w) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(race.env);
        p->start(QStringLiteral("/bin/sh"),
                 QStringList{"-c", "read go; exec \"$0\" \"$@\"", QStringLiteral(KELMO_BELT)} +
                     race.args(w, race.file("g.kelmo")));
        ASSERT_TRUE(p->waitForStarted());
        ps.push_back(std::move(p));
      }
      for (auto& p : ps) p->write("\n");
      for (auto& p : ps) p->waitForBytesWritten();
      for (auto& p : ps) {
        ASSERT_TRUE(p->waitForFinished(60000));
        const QByteArray err = p->readAllStandardError();
        failed += p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0;
        told += !err.isEmpty();
        EXPECT_TRUE(err.isEmpty()) << err.toStdString();
      }
      const QByteArray now = read_All(race.file("g.kelmo"));
      EXPECT_TRUE(outputs.count(now)) << r.writers << " writers, round " << round;
      EXPECT_EQ(read_All(race.file("g2.kelmo")), now);
      EXPECT_TRUE(QDir(race.file("state/Kelmo")).isEmpty());
    }
    EXPECT_EQ(failed, 0) << r.writers << " writers, " << r.rounds << " rounds";
    EXPECT_EQ(told, 0) << r.writers << " writers, " << r.rounds << " rounds";
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(race.file("g.kelmo")).constData(), &st), 0);
    EXPECT_EQ(st.st_nlink, 2u);
  }
}

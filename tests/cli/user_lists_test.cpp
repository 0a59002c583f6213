// kelmo-belt's help of each command, teeth's JSON, and the user's own
// lists of profiles and stock belts: where they are read from, the files
// a command names instead, and one list of profiles for sizing, stock and
// pair.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "run_cli.h"

namespace {

const QByteArray kTwo = "0,0,30\n300,0,60\n";

class UserLists : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString file(const QString& name) const { return QDir(dir.path()).filePath(name); }
  QString put(const QString& name, const QByteArray& bytes) {
    const QString f = file(name);
    QDir().mkpath(QFileInfo(f).path());
    QFile out(f);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    return f;
  }
  // The user's data folder and configuration folder, empty unless a case
  // puts a list there.
  QStringList folders() const {
    return {"XDG_DATA_HOME=" + file("data"), "XDG_CONFIG_HOME=" + file("config")};
  }
};

// A V section and a timing profile of the user's own (a V line's figures
// as the built-in SPZ's, lengths of its own; a timing profile of 4 mm).
const QByteArray kProfiles =
    "v,MYV,9.7,8,2.0,0.074,63,40,1600,1.1691,1.5295,1.5229e-4,0.1596,900 1000 1100\n"
    "sync,MYT,4,0.5,2.4,1.5,10,0.004,20,40,6 10 15\n";

// The option `name` and its value, when `options` has it.
QStringList only(const QStringList& options, const QString& name) {
  const qsizetype at = options.indexOf(name);
  return at < 0 ? QStringList() : options.mid(at, 2);
}

QJsonObject json(const CliRun& r) { return QJsonDocument::fromJson(r.rawOut).object(); }

QList<double> lengths(const CliRun& r) {
  QList<double> out;
  for (const QJsonValue& b : json(r)["belts"].toArray()) out << b.toObject()["length"].toDouble();
  return out;
}

}  // namespace

// `COMMAND --help`: that command's usage line and its options, no other's.
TEST(CommandHelp, EachCommandShowsItsOwnUsageAndOptions) {
  const struct {
    const char* command;
    QStringList has, hasNot;
  } cases[] = {
      {"teeth", {"teeth FILE --pulley N", "  --json", "  --pitch", "  --smooth"}, {"  --seed"}},
      {"random", {"random N [--seed S]", "  --seed"}, {"  --json", "  --pulley", "report FILE"}},
      {"stock",
       {"stock FILE --profile", "  --profiles", "  --belts-file", "  --belts"},
       {"  --rpm"}},
      {"size",
       {"size FILE", "  --profiles", "  --strict", "  --min-idler-wrap", "  --cw"},
       {"  --belts-file"}},
      {"sheet", {"sheet FILE", "  --driver", "  --duty", "  --profiles"}, {"  --json", "  --seed"}},
      {"batch", {"batch FILE"}, {"  --json", "  --strict"}},
  };
  for (const auto& c : cases) {
    const CliRun r = run_Cli({c.command, "--help"}, {}, "C");
    EXPECT_EQ(r.code, 0) << c.command;
    for (const QString& s : c.has)
      EXPECT_TRUE(r.out.contains(s)) << c.command << ": " << s.toStdString();
    for (const QString& s : c.hasNot) {
      EXPECT_FALSE(r.out.contains(s)) << c.command << ": " << s.toStdString();
    }
  }
  // The general help lists every command, in Japanese under a Japanese locale.
  const CliRun all = run_Cli({"--help"});
  EXPECT_TRUE(all.out.contains("random N [--seed S]") && all.out.contains("batch FILE"));
  EXPECT_TRUE(run_Cli({"teeth", "--help"}).out.contains(QStringLiteral("ピッチ円の半径")));
}

TEST_F(UserLists, TeethAnswersAsJson) {
  const QString f = put("two.csv", kTwo);
  const CliRun r =
      run_Cli({"teeth", f, "--pulley", "1", "--teeth", "20", "--pitch", "5", "--json"}, {}, "C");
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  const QJsonObject o = json(r);
  EXPECT_EQ(o["pulley"].toInt(), 1);
  EXPECT_EQ(o["teeth"].toInt(), 20);
  EXPECT_EQ(o["pitch"].toDouble(), 5);
  EXPECT_EQ(o["radiusText"].toString().toDouble(), o["radius"].toDouble());
  EXPECT_NEAR(o["radius"].toDouble(), 50 / M_PI, 1e-12);
  EXPECT_NEAR(o["beltTeeth"].toDouble() * 5, o["length"].toDouble(), 1e-9);
  EXPECT_EQ(o["units"].toObject()["length"].toString(), "mm");
  // The table and the JSON give the same length.
  const CliRun table =
      run_Cli({"teeth", f, "--pulley", "1", "--teeth", "20", "--pitch", "5"}, {}, "C");
  EXPECT_TRUE(table.out.contains(o["lengthText"].toString())) << table.out.toStdString();
}

// Where the lists are read from, and what one list of profiles feeds.
TEST_F(UserLists, OneProfileListFeedsStockPairAndSizingFromEveryPlace) {
  const QString two = put("two.csv", kTwo);
  const QString named = put("mine/profiles.csv", kProfiles);
  const QString namedBelts = put("mine/belts.csv", "MYT,250\nMYT,300\n");
  const QString dataFolder = file("data/kelmo/");
  const struct {
    const char* name;
    QString profilesAt, beltsAt;  // where the case puts the lists; empty: nowhere
    QStringList options;          // the files named instead
  } places[] = {
      {"the data folder", dataFolder, dataFolder, {}},
      {"the data folder's profiles, the belts named", dataFolder, {}, {"--belts-file", namedBelts}},
      {"named", {}, {}, {"--profiles", named, "--belts-file", namedBelts}},
  };
  for (const auto& c : places) {
    SCOPED_TRACE(c.name);
    QDir(file("data")).removeRecursively();
    QDir(file("config")).removeRecursively();
    if (!c.profilesAt.isEmpty())
      put(c.profilesAt.mid(dir.path().size() + 1) + "profiles.csv", kProfiles);
    if (!c.beltsAt.isEmpty())
      put(c.beltsAt.mid(dir.path().size() + 1) + "belts.csv", "MYT,250\nMYT,300\n");
    // A V section of the user's has its datum lengths as stock belts.
    const CliRun v = run_Cli(
        QStringList{"stock", two, "--profile", "MYV", "--json"} + only(c.options, "--profiles"), {},
        "C", folders());
    ASSERT_EQ(v.code, 0) << v.err.toStdString();
    EXPECT_EQ(lengths(v), (QList<double>{900, 1000})) << v.out.toStdString();  // above 883 mm
    // A timing profile of the user's makes belts.csv's lines tooth counts of its pitch.
    const CliRun t = run_Cli(QStringList{"stock", two, "--profile", "MYT", "--json"} + c.options,
                             {}, "C", folders());
    ASSERT_EQ(t.code, 0) << t.err.toStdString();
    EXPECT_EQ(lengths(t), (QList<double>{1000, 1200})) << t.out.toStdString();
    // The same section is sized, and paired with its stock belts.
    const CliRun size = run_Cli(QStringList{"size", two, "--driver", "1", "--rpm", "1450",
                                            "--power", "1", "--profile", "MYV"} +
                                    only(c.options, "--profiles"),
                                {}, "C", folders());
    EXPECT_EQ(size.code, 0) << size.err.toStdString();
    const CliRun pair = run_Cli(
        QStringList{"pair", "--ratio", "2", "--center", "300", "--profile", "MYV", "--json"} +
            c.options,
        {}, "C", folders());
    EXPECT_EQ(pair.code, 0) << pair.err.toStdString();
    EXPECT_FALSE(json(pair)["candidates"].toArray().isEmpty()) << pair.out.toStdString();
  }
}

// Z, D and T2.5 are sized and have stock lists; a file named that is not
// there is refused, naming it.
TEST_F(UserLists, EveryBuiltInProfileHasStockAndANamedFileMustBeThere) {
  const QString two = put("two.csv", kTwo);
  for (const char* profile : {"Z", "D", "T2.5"}) {
    const CliRun r = run_Cli({"stock", two, "--profile", profile, "--json"}, {}, "C", folders());
    EXPECT_EQ(r.code, 0) << profile << ": " << r.err.toStdString();
    EXPECT_FALSE(lengths(r).isEmpty()) << profile;
    const CliRun p = run_Cli({"pair", "--ratio", "2", "--center",
                              profile == std::string("D")   ? "2000"
                              : profile == std::string("Z") ? "300"
                                                            : "150",
                              "--profile", profile},
                             {}, "C", folders());
    EXPECT_EQ(p.code, 0) << profile << ": " << p.err.toStdString();
  }
  const struct {
    QStringList args;
    const char* option;
  } missing[] = {
      {{"stock", two, "--profile", "GT2", "--profiles", file("none.csv")}, "--profiles"},
      {{"stock", two, "--profile", "GT2", "--belts-file", file("none.csv")}, "--belts-file"},
      {{"stock", two, "--profile", "GT2", "--belts", file("none.csv")}, "--belts"},
      {{"size", two, "--driver", "1", "--rpm", "1450", "--power", "1", "--profile", "SPZ",
        "--profiles", file("none.csv")},
       "--profiles"},
      {{"pair", "--ratio", "2", "--center", "300", "--profile", "SPZ", "--belts-file",
        file("none.csv")},
       "--belts-file"},
      {{"sheet", two, file("out.pdf"), "--profiles", file("none.csv")}, "--profiles"},
  };
  for (const auto& m : missing) {
    const CliRun r = run_Cli(m.args, {}, "C", folders());
    EXPECT_EQ(r.code, 2) << m.args.join(' ').toStdString();
    EXPECT_TRUE(r.err.contains(m.option) && r.err.contains("none.csv")) << r.err.toStdString();
  }
  EXPECT_FALSE(QFile::exists(file("out.pdf")));
  // --belts-file is for the lists of belts: size has none.
  EXPECT_EQ(run_Cli({"size", two, "--belts-file", file("none.csv")}, {}, "C").code, 2);
}

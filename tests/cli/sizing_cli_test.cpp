// kelmo-belt size, pair and sheet as a script writer meets them: what they
// refuse and why, the old spellings, and answers that do not depend on the
// locale.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cmath>
#include <numbers>

#include "files/layout_file.h"
#include "run_cli.h"

namespace {

class SizingCli : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString file(const QString& name) const { return QDir(dir.path()).filePath(name); }
  QString put(const QString& name, const QByteArray& bytes) {
    QFile f(file(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  }
  // A CSV table of two pulleys of radii `r1` and `r2`, `c` mm apart on X.
  QString drive(const char* name, double r1, double r2, double c) {
    return put(QString::fromLatin1(name), QStringLiteral("0,0,%1\n%2,0,%3\n")
                                              .arg(r1, 0, 'g', 17)
                                              .arg(c, 0, 'g', 17)
                                              .arg(r2, 0, 'g', 17)
                                              .toUtf8());
  }
};

QJsonObject json(const CliRun& r) { return QJsonDocument::fromJson(r.rawOut).object(); }

}  // namespace

// Every refusal of the sizing commands: the status, the words, and nothing written.
TEST_F(SizingCli, RefusalsAreOneTable) {
  const double k = 8 / (2 * std::numbers::pi);
  // HTD 8M, 111 and 74 teeth at 6000 rpm: 88.8 m/s, where the belt carries nothing.
  const QString htd = drive("htd.csv", 111 * k, 74 * k, 400);
  const QString spz = drive("spz.csv", 50, 100, 300);
  const QStringList htdRun{"size", htd,       "--driver", "1",         "--rpm",
                           "6000", "--power", "5",        "--profile", "HTD 8M"};
  const QStringList spzRun{"size", spz,       "--driver", "1",         "--rpm",
                           "1450", "--power", "3",        "--profile", "SPZ"};
  const QStringList pair{"pair", "--ratio", "2", "--profile", "SPZ"};
  const QString sheet = file("refused.html");
  expect_Told(
      {
          {"a belt that carries no power", htdRun, 1,
           "At pulley 1 this belt carries no power at a belt speed of 88.80 m/s"},
          {"a count beyond any sensible one",
           QStringList(spzRun) << "--power"
                               << "6e9",
           1, "The drive needs 2.972e+09 belts, beyond any that is sized"},
          {"a width beyond any sensible one",
           {"size", htd, "--driver", "1", "--rpm", "100", "--power", "5e4", "--profile", "HTD 8M"},
           1,
           "more than 10 times the widest stock width"},
          {"the same on the datasheet", QStringList{"sheet", htd, sheet} + htdRun.mid(2), 1,
           "this belt carries no power"},
          {"a width for V belts",
           QStringList(spzRun) << "--width"
                               << "20",
           2, "V belts are sized by their number"},
          {"a number of belts for a timing belt",
           QStringList(htdRun) << "--belt-count"
                               << "2",
           2, "Timing and flat belts are sized by their width"},
          {"a service factor beside a duty",
           QStringList(spzRun) << "--service-factor"
                               << "1.2"
                               << "--duty"
                               << "heavy",
           2, "--service-factor cannot go with --duty or --hours"},
          {"a service factor beside hours",
           QStringList(spzRun) << "--hours"
                               << "16"
                               << "--service-factor"
                               << "1.2",
           2, "--service-factor cannot go with --duty or --hours"},
          {"the count in both spellings",
           QStringList(spzRun) << "--belts"
                               << "2"
                               << "--belt-count"
                               << "2",
           2, "--belt-count and --belts cannot go together"},
          {"a negative distance, old spelling",
           QStringList(pair) << "--center"
                             << "-5",
           2, "Give --distance as a positive number"},
          {"a negative distance",
           QStringList(pair) << "--distance"
                             << "-5",
           2, "Give --distance as a positive number"},
          {"a distance with no option", QStringList(pair) << "300", 2,
           "pair needs --ratio R --distance C --profile NAME."},
          {"the old --center with no distance", QStringList(pair) << "--center", 2,
           "pair needs --ratio R --distance C --profile NAME."},
          {"a distance twice",
           QStringList(pair) << "--distance"
                             << "300"
                             << "400",
           2, "Give the centre distance once, as --distance C."},
          {"a negative clearance",
           QStringList(pair) << "--distance"
                             << "300"
                             << "--clearance"
                             << "-1",
           2, "Give --clearance as a number of 0 or more"},
          {"a duty without a load",
           QStringList(pair) << "--distance"
                             << "300"
                             << "--duty"
                             << "heavy",
           2, "apply only when the pairs are sized with --rpm and --power"},
          {"a speed without a power",
           QStringList(pair) << "--distance"
                             << "300"
                             << "--rpm"
                             << "1450",
           2, "give --rpm and --power, both as positive numbers"},
          {"a negative speed",
           QStringList(pair) << "--distance"
                             << "300"
                             << "--rpm"
                             << "-1450"
                             << "--power"
                             << "3",
           2, "give --rpm and --power, both as positive numbers"},
          {"the distance twice",
           QStringList(pair) << "--distance"
                             << "300"
                             << "--center"
                             << "300",
           2, "Give the centre distance once"},
          {"nothing carries the load",
           QStringList(pair) << "--distance"
                             << "300"
                             << "--rpm"
                             << "1450"
                             << "--power"
                             << "1e6"
                             << "--write" << file("pair.kelmo"),
           1, "No pulley pair fits the ratio and the centre distance and carries the power"},
      },
      true);
  EXPECT_FALSE(QFile::exists(sheet));
  EXPECT_FALSE(QFile::exists(file("pair.kelmo")));
  // For programs: why, with the figures.
  const QJsonObject none = json(run_Cli(QStringList(htdRun) << "--json", {}, "C"));
  EXPECT_EQ(none["refused"].toString(), "noCapacity");
  EXPECT_EQ(none["pulley"].toInt(), 1);
  EXPECT_NEAR(none["beltSpeed"].toDouble(), 88.8, 1e-9);
  const CliRun big = run_Cli(QStringList(spzRun) << "--power"
                                                 << "6e9"
                                                 << "--json",
                             {}, "C");
  EXPECT_EQ(big.code, 1);
  EXPECT_EQ(json(big)["refused"].toString(), "tooLarge");
  EXPECT_GT(json(big)["beltsNeeded"].toDouble(), 1e9);
  EXPECT_EQ(json(big)["units"].toObject()["power"].toString(), "kW");
  // A clearance of 0 is one.
  EXPECT_EQ(run_Cli(QStringList(pair) << "--distance"
                                      << "300"
                                      << "--clearance"
                                      << "0",
                    {}, "C")
                .code,
            0);
}

// The old spellings answer as the new ones, and say so.
TEST_F(SizingCli, OldSpellingsWorkAndAreTold) {
  const CliRun now =
      run_Cli({"pair", "--ratio", "2", "--distance", "300", "--profile", "SPZ", "--json"}, {}, "C");
  ASSERT_EQ(now.code, 0) << now.err.toStdString();
  for (const QStringList& old :
       {QStringList{"pair", "--ratio", "2", "--center", "300", "--profile", "SPZ", "--json"},
        QStringList{"pair", "--ratio", "2", "--center=300", "--profile", "SPZ", "--json"}}) {
    const CliRun r = run_Cli(old, {}, "C");
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.rawOut, now.rawOut);
    EXPECT_TRUE(r.err.contains("pair's --center C is now --distance C")) << r.err.toStdString();
  }
  const QString spz = drive("spz.csv", 50, 100, 300);
  const QStringList size{"size",    spz, "--driver",  "1",   "--rpm", "1450",
                         "--power", "3", "--profile", "SPZ", "--json"};
  const CliRun count = run_Cli(QStringList(size) << "--belt-count"
                                                 << "4",
                               {}, "C");
  const CliRun belts = run_Cli(QStringList(size) << "--belts"
                                                 << "4",
                               {}, "C");
  ASSERT_EQ(count.code, 0) << count.err.toStdString();
  EXPECT_EQ(json(count)["belts"].toInt(), 4);
  EXPECT_EQ(belts.rawOut, count.rawOut);
  EXPECT_FALSE(count.err.contains("--belt-count N"));
  EXPECT_TRUE(belts.err.contains("--belts N (the number of belts) is now --belt-count N"));
  // A value after an option is its value, whatever it begins with.
  const CliRun negative =
      run_Cli({"size", spz, "--driver", "1", "--rpm", "-1450", "--power", "3", "--profile", "SPZ"},
              {}, "C");
  EXPECT_EQ(negative.code, 2);
  EXPECT_FALSE(negative.err.contains("Unknown option")) << negative.err.toStdString();
}

// size --json and pair --json are the same under every locale, with their units.
TEST_F(SizingCli, JsonIsTheSameInEveryLocale) {
  // 50 mm below SPZ's least 63: a warning with its message.
  const QString spz = drive("small.csv", 25, 60, 300);
  const QStringList size{"size",    spz, "--driver",  "1",   "--rpm", "1450",
                         "--power", "2", "--profile", "SPZ", "--json"};
  const QStringList pair{"pair", "--ratio", "2",    "--distance", "300", "--profile",
                         "SPZ",  "--rpm",   "1450", "--power",    "4",   "--json"};
  for (const QStringList& args : {size, pair}) {
    const CliRun ja = run_Cli(args), en = run_Cli(args, {}, "C");
    ASSERT_EQ(ja.code, 0) << ja.err.toStdString();
    EXPECT_EQ(ja.rawOut, en.rawOut) << args[0].toStdString();
    EXPECT_NE(ja.err, en.err);  // the messages on standard error follow the locale
    const QJsonObject units = json(en)["units"].toObject();
    EXPECT_EQ(units["margin"].toString(), "fraction") << args[0].toStdString();
    EXPECT_EQ(units["length"].toString(), "mm");
  }
  const QJsonObject sized = json(run_Cli(size, {}, "C"));
  ASSERT_FALSE(sized["warnings"].toArray().isEmpty());
  QJsonObject w;
  for (const QJsonValue& v : sized["warnings"].toArray()) {
    if (v.toObject()["kind"].toString() == "belowMinDiameter") w = v.toObject();
  }
  EXPECT_EQ(w["kind"].toString(), "belowMinDiameter");
  EXPECT_TRUE(w["message"].toString().contains(QStringLiteral("呼び径 50.0 mm")));
  EXPECT_EQ(json(run_Cli(pair, {}, "C"))["units"].toObject()["ratioError"].toString(), "fraction");
}

// pair finds equal pulleys, keeps them apart by more than their pitch
// circles, and with a load ranks by what each candidate needs.
TEST_F(SizingCli, PairFindsEqualPulleysAndRanksByWhatTheyCarry) {
  const CliRun gt2 =
      run_Cli({"pair", "--ratio", "1", "--distance", "40", "--profile", "GT2", "--json"}, {}, "C");
  ASSERT_EQ(gt2.code, 0) << gt2.err.toStdString();
  const QJsonObject best = json(gt2)["candidates"].toArray()[0].toObject();
  EXPECT_EQ(best["driver"].toInt(), 15);
  EXPECT_EQ(best["driven"].toInt(), 15);
  EXPECT_EQ(best["beltLength"].toDouble(), 110);
  EXPECT_NEAR(best["center"].toDouble(), 40, 1e-9);
  EXPECT_EQ(best["ratioError"].toDouble(), 0);
  const CliRun spz =
      run_Cli({"pair", "--ratio", "1", "--distance", "400", "--profile", "SPZ", "--json"}, {}, "C");
  ASSERT_EQ(spz.code, 0) << spz.err.toStdString();
  for (const QJsonValue& v : json(spz)["candidates"].toArray()) {
    const QJsonObject c = v.toObject();
    EXPECT_EQ(c["driver"].toDouble(), c["driven"].toDouble());
    // The rims (datum + 2 × 2 mm) apart.
    EXPECT_GT(c["center"].toDouble(), c["driverDiameter"].toDouble() + 4);
  }
  // Sized: no faster than HTD 8M's limit, the fewest widths first, then the largest margin.
  const CliRun sized =
      run_Cli({"pair", "--ratio", "2", "--distance", "400", "--profile", "HTD 8M", "--rpm", "2900",
               "--power", "7.5", "--service-factor", "1.4", "--json"},
              {}, "C");
  ASSERT_EQ(sized.code, 0) << sized.err.toStdString();
  const QJsonArray list = json(sized)["candidates"].toArray();
  ASSERT_GT(list.size(), 3);
  EXPECT_EQ(json(sized)["serviceFactor"].toDouble(), 1.4);
  for (qsizetype i = 0; i < list.size(); ++i) {
    const QJsonObject c = list[i].toObject();
    EXPECT_NEAR(c["designPower"].toDouble(), 10.5, 1e-12);
    EXPECT_LE(c["beltSpeed"].toDouble(), 40);
    EXPECT_GE(c["margin"].toDouble(), 0);
    if (i == 0) continue;
    const QJsonObject b = list[i - 1].toObject();
    EXPECT_LE(b["width"].toDouble(), c["width"].toDouble()) << i;
    if (b["width"].toDouble() == c["width"].toDouble()) {
      EXPECT_GE(b["margin"].toDouble(), c["margin"].toDouble()) << i;
    }
  }
  // The best one sized by size itself: the same width and margin.
  const QJsonObject top = list[0].toObject();
  const QString layout = drive("best.csv", top["driverDiameter"].toDouble() / 2,
                               top["drivenDiameter"].toDouble() / 2, top["center"].toDouble());
  const CliRun check = run_Cli({"size", layout, "--driver", "1", "--rpm", "2900", "--power", "7.5",
                                "--service-factor", "1.4", "--profile", "HTD 8M", "--json"},
                               {}, "C");
  ASSERT_EQ(check.code, 0) << check.err.toStdString();
  EXPECT_EQ(json(check)["width"].toDouble(), top["width"].toDouble());
  EXPECT_NEAR(json(check)["margin"].toDouble(), top["margin"].toDouble(), 1e-9);
}

// A sized layout with no tension typed: drive takes the sizing's, all the
// belts at the run-in tension, as the window and the datasheet do.
TEST_F(SizingCli, DriveTakesTheSizingsTension) {
  const QString layout = file("pair.kelmo");
  ASSERT_EQ(
      run_Cli({"pair", "--ratio", "2", "--distance", "300", "--profile", "SPZ", "--write", layout})
          .code,
      0);
  const QStringList load{"--driver", "1", "--rpm", "1450", "--power", "3"};
  const CliRun size = run_Cli(QStringList{"size", layout, "--json"} + load, {}, "C");
  ASSERT_EQ(size.code, 0) << size.err.toStdString();
  const QJsonObject z = json(size);
  const double tension =
      z["belts"].toInt() * z["installation"].toObject()["tensionRunIn"].toDouble();
  const CliRun sized = run_Cli(QStringList{"drive", layout, "--json"} + load, {}, "C");
  ASSERT_EQ(sized.code, 0) << sized.err.toStdString();
  EXPECT_TRUE(sized.err.contains("the sizing's installation tension")) << sized.err.toStdString();
  const CliRun typed = run_Cli(QStringList{"drive", layout, "--json", "--kind", "v", "--mass",
                                           QString::number(0.074 * z["belts"].toInt(), 'g', 17),
                                           "--tension", QString::number(tension, 'g', 17)} +
                                   load,
                               {}, "C");
  ASSERT_EQ(typed.code, 0) << typed.err.toStdString();
  EXPECT_EQ(sized.rawOut, typed.rawOut);
}

// --duty or --hours alone choose from the table over the factor the file
// keeps: medium duty and up to 10 hours unless given.
TEST_F(SizingCli, TheTableOverTheFilesFactor) {
  kelmo::Layout l;
  l.count = "2";
  l.rows = {{"0", "0", "50", 0}, {"300", "0", "100", 0}};
  l.design.sizing.serviceFactor = "1.7";
  const QString f = file("factor.kelmo");
  ASSERT_EQ(kelmo::wrt_Layout(f, l), kelmo::WriteError::None);
  const QStringList run{"size",    f,   "--driver",  "1",   "--rpm", "1450",
                        "--power", "3", "--profile", "SPZ", "--json"};
  const struct {
    QStringList more;
    double factor;
  } cases[] = {{{}, 1.7},
               {{"--duty", "heavy"}, 1.2},
               {{"--hours", "20"}, 1.3},
               {{"--duty", "heavy", "--hours", "20"}, 1.4}};
  for (const auto& c : cases) {
    const CliRun r = run_Cli(run + c.more, {}, "C");
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_DOUBLE_EQ(json(r)["serviceFactor"].toDouble(), c.factor)
        << c.more.join(' ').toStdString();
  }
}

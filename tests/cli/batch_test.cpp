// kelmo-belt batch as a stream: answers while its input stays open, results
// in order with the requests' ids, and an exit status that tells failures.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <cmath>

#include "run_cli.h"

namespace {

const QByteArray kTwo = R"("csv": "0,0,10\n100,0,20\n")";
const QByteArray kTouching = R"("csv": "0,0,10\n25,0,20\n")";

QList<QJsonObject> results(const QByteArray& out) {
  QList<QJsonObject> r;
  for (const QByteArray& line : out.split('\n')) {
    if (!line.isEmpty()) r << QJsonDocument::fromJson(line).object();
  }
  return r;
}

// One line of the process's standard output, waiting for it as long as it
// takes (the wait is bounded only so that a fault ends the test).
QByteArray read_Line(QProcess& p) {
  while (!p.canReadLine()) {
    if (!p.waitForReadyRead(60000)) return {};
  }
  return p.readLine();
}

}  // namespace

// A program that keeps the batch as a co-process gets each answer before it
// closes the input: write a line, read its result, write the next.
TEST(Batch, AnswersALineWhileItsInputStaysOpen) {
  QProcess p;
  p.start(QStringLiteral(KELMO_BELT), {"batch", "-"});
  ASSERT_TRUE(p.waitForStarted());
  const CliRun alone = run_Cli({"report", "-"}, "0,0,10\n100,0,20\n");
  for (int k = 1; k <= 3; ++k) {
    p.write(R"({"id": )" + QByteArray::number(k) + R"(, "args": ["report", "-"], )" + kTwo + "}\n");
    const QJsonObject r = QJsonDocument::fromJson(read_Line(p)).object();
    ASSERT_EQ(p.state(), QProcess::Running);
    EXPECT_EQ(r.value("id").toInt(), k);
    EXPECT_EQ(r.value("line").toInt(), k);
    EXPECT_EQ(r.value("status").toInt(), 0);
    EXPECT_EQ(r.value("stdout").toString(), alone.out);
  }
  p.closeWriteChannel();
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0);
  EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
}

// The batch's status: 0 when every line succeeded, 1 when one did not
// (a refused layout or a line that is no request), 2 when the batch itself
// could not run. A request's id, any JSON value, comes back as it was.
TEST(Batch, StatusIdsAndRefusedLines) {
  const struct {
    const char* name;
    QByteArray lines;
    int code;
    QList<int> statuses;
    QList<QByteArray> ids;  // each result's id as JSON; empty: none
    QString err;            // in the last result's standard error
  } cases[] = {
      {"all done",
       R"({"args": ["report", "-"], )" + kTwo +
           R"(, "id": {"run": [1, "a"]}})"
           "\n" +
           R"({"args": ["report", "-", "--json"], )" + kTwo +
           R"(, "id": "b-2"})"
           "\n",
       0,
       {0, 0},
       {R"({"run":[1,"a"]})", R"("b-2")"},
       ""},
      {"one refused",
       R"({"args": ["report", "-"], )" + kTwo +
           R"(, "id": null})"
           "\n" +
           R"({"args": ["report", "-"], )" + kTouching +
           R"(, "id": 2.5})"
           "\n",
       1,
       {0, 1},
       {"null", "2.5"},
       "touch"},
      {"no request",
       R"({"args": ["report", "-"], )" + kTwo + "}\n" + "not json\n",
       1,
       {0, 2},
       {"", ""},
       "JSON"},
      {"both csv and layout",
       R"({"id": false, "args": ["report", "-"], )" + kTwo +
           R"(, "layout": {"format": "Kelmo layout", "version": 1}})"
           "\n",
       1,
       {2},
       {"false"},
       R"("layout" and "csv")"},
      {"a layout that is no object",
       R"({"args": ["report", "-"], "layout": "0,0,10"})"
       "\n",
       1,
       {2},
       {""},
       R"("layout")"},
      {"a bad command",
       R"({"args": ["bogus"], "id": [3]})"
       "\n",
       1,
       {2},
       {"[3]"},
       "bogus"},
      {"blank lines only", "\n\n", 0, {}, {}, ""},
      // Refused unread, and the batch goes on with the next line.
      {"a line too long",
       R"({"args": ["report", "-"], "csv": ")" + QByteArray(5 << 20, '0') + "\"}\n" +
           R"({"args": ["report", "-"], )" + kTwo +
           R"(, "id": 2})"
           "\n",
       1,
       {2, 0},
       {"", "2"},
       ""},
  };
  for (const auto& c : cases) {
    const CliRun r = run_Cli({"batch", "-"}, c.lines, "C");
    EXPECT_EQ(r.code, c.code) << c.name;
    const QList<QJsonObject> got = results(r.rawOut);
    ASSERT_EQ(got.size(), c.statuses.size()) << c.name;
    for (qsizetype i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].value("status").toInt(), c.statuses[i]) << c.name;
      EXPECT_EQ(got[i].contains("id"), !c.ids[i].isEmpty()) << c.name;
      if (!c.ids[i].isEmpty()) {
        const QJsonValue want = QJsonDocument::fromJson("[" + c.ids[i] + "]").array().at(0);
        EXPECT_EQ(got[i].value("id"), want) << c.name;
      }
    }
    if (!got.isEmpty()) {
      EXPECT_TRUE(got.back().value("stderr").toString().contains(c.err))
          << c.name << ": " << got.back().value("stderr").toString().toStdString();
    }
  }
  const CliRun missing = run_Cli({"batch", "/nonexistent/lines.jsonl"});
  EXPECT_EQ(missing.code, 2);
  EXPECT_TRUE(missing.rawOut.isEmpty());
}

// Many more lines than the batch holds at once, a slow one first: every
// result comes back once, in the order of the lines.
TEST(Batch, OrderKeptPastTheWindow) {
  QByteArray lines = R"({"args": ["random", "8", "--seed", "5"], "id": 0})"
                     "\n";
  constexpr int kLines = 3000;
  for (int k = 1; k < kLines; ++k) {
    lines += R"({"args": ["report", "-"], )" + (k % 7 == 3 ? kTouching : kTwo) + R"(, "id": )" +
             QByteArray::number(k) + "}\n";
  }
  const CliRun r = run_Cli({"batch", "-"}, lines);
  EXPECT_EQ(r.code, 1);
  const QList<QJsonObject> got = results(r.rawOut);
  ASSERT_EQ(got.size(), kLines);
  for (int k = 0; k < kLines; ++k) {
    EXPECT_EQ(got[k].value("id").toInt(), k);
    EXPECT_EQ(got[k].value("line").toInt(), k + 1);
    EXPECT_EQ(got[k].value("status").toInt(), k % 7 == 3 ? 1 : 0) << k;
  }
  EXPECT_EQ(got[0].value("stdout").toString(), run_Cli({"random", "8", "--seed", "5"}).out);
}

// Pictures drawn by every worker at once (their numbers' outlines, made once
// and shared) are byte for byte the ones a separate call draws.
TEST(Batch, PicturesDrawnSideBySideAreTheOnesDrawnAlone) {
  QList<QByteArray> tables = {"0,0,10\n100,0,20\n", "0,0,30\n120,0,20\n60,90,15\n"};
  QByteArray ring;  // ten pulleys, all the numbers
  for (int k = 0; k < 10; ++k) {
    const double a = k * 0.6283185307179586;
    ring += QByteArray::number(300 * std::cos(a), 'f', 3) + ',' +
            QByteArray::number(300 * std::sin(a), 'f', 3) + ",10\n";
  }
  tables << ring;
  const QList<QStringList> shapes = {{"svg", "-", "-"}, {"svg", "-", "-", "--white"}};
  QByteArray lines;
  QList<QString> alone;
  for (int k = 0; k < 48; ++k) {
    const QByteArray& table = tables[k % tables.size()];
    const QStringList& args = shapes[(k / tables.size()) % shapes.size()];
    QJsonArray a;
    for (const QString& arg : args) a << arg;
    lines += QJsonDocument(QJsonObject{{"args", a}, {"csv", QString::fromUtf8(table)}})
                 .toJson(QJsonDocument::Compact) +
             '\n';
    if (k < tables.size() * shapes.size()) alone << run_Cli(args, table).out;
  }
  const CliRun r = run_Cli({"batch", "-"}, lines);
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  const QList<QJsonObject> got = results(r.rawOut);
  ASSERT_EQ(got.size(), 48);
  for (int k = 0; k < 48; ++k) {
    EXPECT_EQ(got[k].value("stdout").toString(), alone[k % alone.size()]) << k;
  }
}

// A request's id comes back as the text the line gave it, byte for byte: a
// number a double cannot hold, a negative zero and a trailing zero stay.
TEST(Batch, IdsComeBackAsTheirJsonText) {
  const struct {
    QByteArray member;  // the id as the line writes it
    QByteArray echoed;  // at the start of the result
  } cases[] = {
      {R"("id": 12345678901234567890123)", R"({"id":12345678901234567890123,"line")"},
      {R"("id":-0)", R"({"id":-0,"line")"},
      {R"("id" : 1.10 )", R"({"id":1.10,"line")"},
      {R"("id": 1E-7)", R"({"id":1E-7,"line")"},
      {R"("id": "caf\u00e9 \"x\"")", R"({"id":"caf\u00e9 \"x\"","line")"},
      {R"("id": {"k": [1, "}]"]})", R"({"id":{"k": [1, "}]"]},"line")"},
      {R"("i\u0064": true)", R"({"id":true,"line")"},
      {R"("id": 1, "id": 2)", R"({"id":2,"line")"},  // the last, as the parser keeps
  };
  QByteArray lines;
  for (const auto& c : cases)
    lines += R"({"args": ["report", "-"], )" + kTwo + ", " + c.member + "}\n";
  const CliRun r = run_Cli({"batch", "-"}, lines, "C");
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  const QList<QByteArray> got = r.rawOut.trimmed().split('\n');
  ASSERT_EQ(got.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_TRUE(got[i].startsWith(cases[i].echoed)) << got[i].left(60).toStdString();
    EXPECT_FALSE(QJsonDocument::fromJson(got[i]).isNull()) << got[i].left(60).toStdString();
  }
}

// Under a limit on the address space that leaves no room for a thread a
// core (`ulimit -v 200000` ended the batch with SIGABRT), the batch runs on the threads it could
// start and answers as without the limit (the random search's workers too; none: the batch's own
// thread searches).
TEST(Batch, ALimitOnThreadsLeavesTheAnswersAsTheyAre) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's shadow memory needs more address space than the limit";
#endif
  const QByteArray lines = QByteArray(R"({"args": ["random", "8", "--seed", "3"], "id": 1})"
                                      "\n"
                                      R"({"args": ["random", "4", "--seed", "3"], "id": 2})"
                                      "\n") +
                           R"({"args": ["report", "-"], )" + kTwo +
                           R"(, "id": 3})"
                           "\n";
  const CliRun free = run_Cli({"batch", "-"}, lines, "C");
  ASSERT_EQ(free.code, 0) << free.err.toStdString();
  QProcess p;
  p.setChildProcessModifier([] {
    // A thread's stack is as large as the stack limit: room for two or
    // three of them in the address space, and the fonts' memory left.
    const rlimit stack{256 << 20, 256 << 20}, space{1000000ul << 10, 1000000ul << 10};
    setrlimit(RLIMIT_STACK, &stack);
    setrlimit(RLIMIT_AS, &space);
  });
  p.start(QStringLiteral(KELMO_BELT), {"batch", "-"});
  ASSERT_TRUE(p.waitForStarted());
  p.write(lines);
  p.closeWriteChannel();
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  EXPECT_EQ(p.readAllStandardOutput(), free.rawOut);
}

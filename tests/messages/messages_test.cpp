// The message table's texts in Japanese, as written, and in English, as
// kelmo-belt's translation file gives them: each reason its own words, each
// figure in its place.
#include "messages/messages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "messages/axis_messages.h"
#include "messages/sizing_messages.h"
#include "support/pulley_index.h"

using namespace kelmo;

namespace msg = kelmo::msg;

namespace {

enum class Language { Japanese, English };

struct Case {
  const char* name;
  std::function<QString()> text;
  QString ja;
  QString en;  // null: the translation file leaves the text as written
};

QString one(double v) { return QString::number(v, 'f', 1); }

Warning warned(Warning::Kind kind, int pulley, double value, double limit,
               std::vector<int> segments = {}) {
  return Warning{kind, pulley_Of(pulley), value, limit, std::move(segments)};
}

DriveAnalysis analysis(DriveAnalysis::Reason reason, int pulley = -1, double value = 0) {
  DriveAnalysis a;
  a.reason = reason;
  a.pulley = pulley_Of(pulley);
  a.value = value;
  return a;
}

FitResult fit(FitResult::Status status) {
  FitResult r;
  r.status = status;
  return r;
}

// `lines`: the clearance check's findings with Clash; `count`: the count
// box's problem with Count.
DriveCheck check(DriveCheck::Reason reason, int pulley = -1, std::vector<ClashPair> lines = {},
                 CountProblem count = CountProblem::BeyondRows) {
  DriveCheck c;
  c.reason = reason;
  c.pulley = pulley_Of(pulley);
  c.checkLines = std::move(lines);
  c.countProblem = count;
  c.count = 4;
  c.rows = 2;
  return c;
}

QString problem(DriveCheck c, msg::Reader reader) { return msg::drive_Problem(c, reader); }

std::vector<Case> cases() {
  using W = Warning;
  using A = DriveAnalysis;
  using F = FitResult;
  const auto reached = [](double lo, double hi) {
    FitResult r = fit(F::OutOfReach);
    r.minLength = lo;
    r.maxLength = hi;
    return msg::fit_Refusal(r, 250.5, one);
  };
  const auto refused = [](FitResult::Status status, FitResult::End end, int pulley) {
    FitResult r = fit(status);
    r.pastEnd = end;
    r.pastPulley = pulley_Of(pulley);
    r.minLength = 300;
    r.maxLength = 400;
    return msg::fit_Refusal(r, 250.5, one);
  };
  const double inf = std::numeric_limits<double>::infinity();
  return {
      {"pulley name", [] { return msg::pulley_Name(2); }, "プーリ3", "pulley 3"},
      {"segment name", [] { return msg::segment_Name(1, 3); }, "2→3", {}},
      {"last segment closes the belt", [] { return msg::segment_Name(9, 10); }, "10→1", {}},
      {"out of range", msg::out_Of_Range,
       "計算結果が数値の範囲を超えました。\r\n座標と半径の値を確かめてください。",
       "The result is beyond the range of numbers.\r\nCheck the coordinates and radii."},
      {"no case", msg::no_Case, "ベルト計算の条件に該当しません｡",
       "A segment fits no case of the belt calculation (its cross flags)."},
      {"pitch", msg::pitch_Not_Positive, "ピッチには正の数を指定してください。",
       "Give the pitch as a positive number."},
      {"write failed", [] { return msg::write_Failed("/x/a.dxf"); },
       "ファイルを書き込めませんでした。\r\n/x/a.dxf\r\n"
       "フォルダがあるか、書き込みできるかを確認してください。",
       "Could not write the file.\r\n/x/a.dxf\r\nCheck that the folder exists and can be written."},
      {"write failed, the reason known",
       [] { return msg::write_Failed("/x/a.dxf", "No space left on device"); },
       "ファイルを書き込めませんでした。\r\n/x/a.dxf\r\n"
       "フォルダがあるか、書き込みできるかを確認してください。\r\n理由: No space left on device",
       "Could not write the file.\r\n/x/a.dxf\r\nCheck that the folder exists and can be "
       "written.\r\nReason: No space left on device"},
      {"not a file", [] { return msg::not_A_File("/dev/null"); },
       "/dev/null\r\nは通常のファイルではありません（装置、パイプ、フォルダなど）。"
       "\r\n別の名前を指定してください。",
       "/dev/null\r\nis not an ordinary file (a device, a pipe, a folder…).\r\nGive another name."},
      {"count above the rows", [] { return msg::count_Problem(5, 3); },
       "プーリの数が座標入力の行の数を超えています（count 5、行 3）。count を直してください。",
       "The count of pulleys is more than the rows (count 5, rows 3). Correct the count."},
      {"count of none", [] { return msg::count_Problem(0, 3); },
       "プーリの数 0 が正しくありません。count を 2 以上 10 以下にしてください。",
       "The count of pulleys 0 is not right. Make the count 2 to 10."},
      {"count in the window", [] { return problem(check(DriveCheck::Count), msg::Reader::Window); },
       "プーリの数が座標入力の行の数を超えています。\r\n"
       "座標入力でプーリの数を入力し、「入力」を押してください。",
       "The count of pulleys is more than the rows.\r\n"
       "In the input window, enter the count and press \"Set\"."},
      {"no count in the window",
       [] {
         return problem(check(DriveCheck::Count, -1, {}, CountProblem::NoPulleys),
                        msg::Reader::Window);
       },
       "プーリの数が正しくありません。\r\n座標入力でプーリの数を 2以上 10以下にしてください。",
       "The count of pulleys is not right.\r\nIn the input window, make the count 2 to 10."},
      {"count in a file", [] { return problem(check(DriveCheck::Count), msg::Reader::File); },
       "プーリの数が座標入力の行の数を超えています（count 4、行 2）。count を直してください。",
       "The count of pulleys is more than the rows (count 4, rows 2). Correct the count."},
      {"one pulley in the window",
       [] { return problem(check(DriveCheck::OnePulley), msg::Reader::Window); },
       "プーリが1個ではベルトになりません。\r\n座標入力でプーリの数を 2以上 にしてください。",
       "One pulley makes no belt.\r\nIn the input window, make the count of pulleys 2 or more."},
      {"one pulley in a file",
       [] { return problem(check(DriveCheck::OnePulley), msg::Reader::File); },
       "プーリが1個ではベルトになりません。count を 2 以上にしてください。",
       "One pulley makes no belt. Make the count 2 or more."},
      {"negative radius in the window",
       [] { return problem(check(DriveCheck::NegativeRadius, 1), msg::Reader::Window); },
       "プーリ2 の半径が負です。\r\nベルト設計では半径を 0以上 にしてください。",
       "The radius of pulley 2 is negative.\r\nIn the belt design, make the radius 0 or more."},
      {"negative radius in a file",
       [] { return problem(check(DriveCheck::NegativeRadius, 1), msg::Reader::File); },
       "プーリ2 の半径が負です。半径を 0 以上にしてください。",
       "The radius of pulley 2 is negative. Make the radius 0 or more."},
      {"clash",
       [] {
         return problem(check(DriveCheck::Clash, -1, {{ClashPair::Touch, 0, 1}}),
                        msg::Reader::File);
       },
       "円１ と 円２ は接触しています。", "Pulleys 1 and 2 touch."},
      {"clash of lines",
       [] {
         return problem(
             check(DriveCheck::Clash, -1, {{ClashPair::Inside, 1, 0}, {ClashPair::Touch, 1, 0}}),
             msg::Reader::Window);
       },
       "円２ は 円１ に含まれています。\r\n円２ と 円１ は接触しています。",
       "Pulley 2 lies inside pulley 1.\r\nPulleys 2 and 1 touch."},
      {"negative radius of an open belt",
       [] {
         return msg::axis_Refusal({AxisRefusal::NegativeRadius, 1});
       },
       "プーリ2 の半径が負です。半径を 0 以上にしてください。",
       "The radius of pulley 2 is negative. Make the radius 0 or more."},
      {"drive summary",
       [] {
         DriveAnalysis a;
         a.beltSpeed = 12.3456;
         a.effectivePull = 250.04;
         return msg::drive_Summary(a);
       },
       "ベルト速度 12.346 m/s　有効張力 250.0 N", "Belt speed 12.346 m/s   Effective pull 250.0 N"},
      {"drive summary with the least tension",
       [] {
         DriveAnalysis a;
         a.beltSpeed = std::numeric_limits<double>::infinity();
         a.effectivePull = 10;
         a.minimumTension = 88.21;
         a.minimumPulley = 1;
         return msg::drive_Summary(a);
       },
       "ベルト速度 － m/s　有効張力 10.0 N　滑らない最小初張力 88.2 N（プーリ2）",
       "Belt speed － m/s   Effective pull 10.0 N   Least installation tension without slip "
       "88.2 N (pulley 2)"},
      {"no pair", [] { return msg::no_Pair(false); }, "比と軸間距離に合うプーリの組がありません。",
       "No pulley pair fits the ratio and the centre distance."},
      {"no pair for the load", [] { return msg::no_Pair(true); },
       "比と軸間距離に合い、その動力と回転数を伝えられるプーリの組がありません。",
       "No pulley pair fits the ratio and the centre distance and carries the power at the "
       "speed."},
      {"design power", [] { return msg::design_Power(6.5, 1.3, QStringLiteral("・x")); },
       "設計動力 6.500 kW（使用係数 1.30・x）", "Design power 6.500 kW (service factor 1.30・x)"},
      {"no drive problem",
       [] { return problem(check(DriveCheck::None), msg::Reader::File); },
       "",
       {}},
      {"touch",
       [] {
         return msg::clash_Line({ClashPair::Touch, 0, 1});
       },
       "円１ と 円２ は接触しています。", "Pulleys 1 and 2 touch."},
      {"inside",
       [] {
         return msg::clash_Line({ClashPair::Inside, 2, 9});
       },
       "円３ は 円１０ に含まれています。", "Pulley 3 lies inside pulley 10."},
      {"few teeth in mesh", [] { return msg::warning(warned(W::FewTeethInMesh, 1, 4.5, 6), 3); },
       "かみ合い歯数が 6 未満です（プーリ2: 4.50）。",
       "Fewer than 6 teeth in mesh (pulley 2: 4.50)."},
      {"small wrap", [] { return msg::warning(warned(W::SmallWrap, 0, 100.34, 120), 3); },
       "巻き付け角が 120° 未満です（プーリ1: 100.3°）。",
       "A wrap of less than 120° (pulley 1: 100.3°)."},
      {"segments left out",
       [] {
         return msg::warning(warned(W::SegmentsLeftOut, -1, 0, 0, {0, 2}), 3);
       },
       "クロスの指定が灰色の区間はベルトに含めません（区間 1→2、3→1）。",
       "Segments whose cross flag is 2 (grey) are not part of the belt (segments 1→2, 3→1)."},
      {"teeth not whole", [] { return msg::warning(warned(W::TeethNotWhole, -1, 0, 0), 3); },
       "※ 歯数が整数でないプーリがあります。",
       "Some pulleys have a tooth count that is not whole."},
      {"not finite", [] { return msg::warning(warned(W::NotFinite, -1, 0, 0), 3); },
       "計算結果が数値の範囲を超えました。\r\n座標と半径の値を確かめてください。",
       "The result is beyond the range of numbers.\r\nCheck the coordinates and radii."},
      {"slips at any tension", [inf] { return msg::warning(warned(W::Slips, 2, inf, 100), 3); },
       "プーリ3 は巻き付け角か摩擦係数が 0 のため、どの初張力でも滑ります。",
       "pulley 3 slips at any installation tension: its wrap or the friction coefficient is 0."},
      {"slips", [] { return msg::warning(warned(W::Slips, 1, 250.04, 100), 3); },
       "プーリ2 が滑ります。初張力を 250.0 N 以上にしてください（いまは 100.0 N）。",
       "pulley 2 slips. Raise the installation tension to 250.0 N or more (now 100.0 N)."},
      {"slack span", [] { return msg::warning(warned(W::SlackSpan, -1, -3.21, 0, {1}), 3); },
       "区間 2→3 の張力が負です（-3.2 N）。初張力を上げてください。",
       "The tension of segment 2→3 is below zero (-3.2 N). Raise the installation tension."},
      {"span through a pulley",
       [] { return msg::warning(warned(W::SpanThroughPulley, 2, 0, 0, {0}), 3); },
       "区間 1→2 の直線がプーリ3を通るか、触れています。",
       "The straight span of segment 1→2 runs through or touches pulley 3."},
      {"spans cross",
       [] {
         return msg::warning(warned(W::SpansCross, -1, 0, 0, {0, 2}), 4);
       },
       "区間 1→2 と区間 3→4 の直線が交差しています（クロスの指定がありません）。",
       "The straight spans of segments 1→2 and 3→4 cross each other (neither is marked crossed)."},
      {"odd crossings", [] { return msg::warning(warned(W::OddCrossings, -1, 3, 0), 3); },
       "クロスの区間が 3 個（奇数）です。ベルトが一周でつながりません。",
       "3 segments are crossed (an odd number): the belt does not close on itself."},
      {"idler wrap", [] { return msg::warning(warned(W::IdlerWrap, 3, 12.34, 30), 4); },
       "プーリ4（アイドラ）の巻き付け角が 30° 未満です（12.3°）。",
       "The wrap of pulley 4 (an idler) is below 30° (12.3°)."},
      {"below the fewest teeth",
       [] { return msg::warning(warned(W::BelowMinTeeth, 0, 9.5, 12), 3); },
       "プーリ1 の歯数 9.50 は、このベルトでふつう作られる最小の 12 歯より少なくなっています。",
       "pulley 1 has 9.50 teeth, fewer than the 12 of the smallest pulley usually made for this "
       "belt."},
      {"not closed", [] { return msg::analysis_Problem(analysis(A::NotClosed)); },
       "クロスの指定が灰色の区間があるため、ベルトが一周しません。",
       "A segment with a grey cross box is left out, so the belt does not go all the way round."},
      {"analysis: odd crossings", [] { return msg::analysis_Problem(analysis(A::OddCrossings)); },
       "クロスの区間の数が奇数のため、ベルトの向きが一周でそろいません。クロスの指定を直してくだ"
       "さい。",
       "An odd number of segments is crossed, so the belt does not close on itself. Correct the "
       "cross flags."},
      {"zero radius", [] { return msg::analysis_Problem(analysis(A::ZeroRadius, 1)); },
       "プーリ2 の半径が 0 のため、回転数を求められません。",
       "pulley 2 has radius 0, so it has no speed."},
      {"bad driver", [] { return msg::analysis_Problem(analysis(A::BadDriver)); },
       "駆動プーリを指定してください。", "Name the driving pulley."},
      {"no speed", [] { return msg::analysis_Problem(analysis(A::NoSpeed)); },
       "回転数には正の数を指定してください。", "Give the speed as a positive number."},
      {"bad power", [] { return msg::analysis_Problem(analysis(A::BadPower)); },
       "動力には 0 以上の数を指定してください。", "Give the power as a number of 0 or more."},
      {"bad tension", [] { return msg::analysis_Problem(analysis(A::BadTension)); },
       "初張力には 0 以上の数を指定してください。",
       "Give the installation tension as a number of 0 or more."},
      {"bad share", [] { return msg::analysis_Problem(analysis(A::BadShare, 2)); },
       "プーリ3 の動力の割合には 0 以上の数を指定してください。",
       "Give pulley 3's share of the power as a number of 0 or more."},
      {"driver's share", [] { return msg::analysis_Problem(analysis(A::DriverShare, 0)); },
       "駆動プーリ（プーリ1）からは動力を取り出せません。割合を 0 にしてください。",
       "No power can be taken off at the driving pulley (pulley 1). Make its share 0."},
      {"shares not 100", [] { return msg::analysis_Problem(analysis(A::SharesNot100, -1, 99.5)); },
       "動力の割合の合計が 99.5 % です。合計を 100 % にしてください。",
       "The shares of the power add up to 99.5 %. Make them add up to 100 %."},
      {"bad friction", [] { return msg::analysis_Problem(analysis(A::BadMu)); },
       "摩擦係数には正の数を指定してください。",
       "Give the friction coefficient as a positive number."},
      {"bad groove", [] { return msg::analysis_Problem(analysis(A::BadGroove)); },
       "溝の角度には 0 より大きく 180 より小さい数を指定してください。",
       "Give the groove angle as a number above 0 and below 180."},
      {"bad mass", [] { return msg::analysis_Problem(analysis(A::BadMass)); },
       "単位長さ質量には正の数を指定してください。",
       "Give the mass per metre as a positive number."},
      {"stock typical", msg::stock_Typical,
       "市販のベルトの表は代表的な値です。メーカーのカタログで確かめてください。",
       "The stock belts are typical values: check them against the maker's catalogue."},
      {"fit notes",
       [] {
         FitResult r = fit(F::Solved);
         r.unchanged = true;
         r.exact = false;
         return msg::fit_Notes(r).join("|");
       },
       "ベルトはすでに目標の長さです。プーリは動かしません。|"
       "注意: 座標の桁が足りないため、長さは目標と最後の桁で違います。",
       "The belt already has the target length. The pulley stays where it is.|"
       "Note: the coordinates have too few digits; the length differs from the target in the last "
       "digit."},
      {"no fit notes", [] { return msg::fit_Notes(fit(F::Solved)).join("|"); }, "", {}},
      {"range ends at a touch", [] { return msg::range_End(FitResult::End::Touch, 1); },
       "プーリ2に触れる", "touches pulley 2"},
      {"range ends at a contact", [] { return msg::range_End(FitResult::End::Contact, 0); },
       "プーリ1からベルトが離れる", "the belt leaves pulley 1"},
      {"range open", [] { return msg::range_End(FitResult::End::Open, 0); }, "制限なし",
       "no limit"},
      {"out of reach, no end", [=] { return reached(300, inf); },
       "目標の長さ 250.5 はこの方向では届きません。届く長さは 300.0 以上です。",
       "The target length 250.5 cannot be reached in this direction. The lengths reached are "
       "300.0 or more."},
      {"out of reach", [=] { return reached(300, 400); },
       "目標の長さ 250.5 はこの方向では届きません。届く長さは 300.0 から 400.0 までです。",
       "The target length 250.5 cannot be reached in this direction. The lengths reached are "
       "300.0 to 400.0."},
      {"only past an end", [=] { return refused(F::PastEnd, FitResult::End::Span, 1); },
       "目標の長さ 250.5 は調整範囲の端（ベルトの区間がプーリ2に触れる）より先でしか届かないため、"
       "合わせられません。届く長さは 300.0 から 400.0 までです。",
       "The target length 250.5 is reached only beyond the end of the adjustment range (a span "
       "of the belt meets pulley 2), so it cannot be fitted. The lengths reached are 300.0 to "
       "400.0."},
      {"no exact fit", [=] { return refused(F::NoExactFit, FitResult::End::Open, -1); },
       "調整範囲の中に目標の長さ 250.5 とちょうど合う位置がありません。方向を変えてください。"
       "届く長さは 300.0 から 400.0 までです。",
       "No position within the adjustment range gives exactly the target length 250.5. Choose "
       "another direction. The lengths reached are 300.0 to 400.0."},
      {"too coarse", [] { return msg::fit_Refusal(fit(F::TooCoarse), 1, one); },
       "座標の値が大きすぎて、目標の長さになる座標を数値の桁で表せません。"
       "配置全体を原点の近くに移してください。",
       "The coordinates are so large that no coordinate a number can hold gives the target "
       "length. Move the whole layout nearer the origin."},
      {"not clear", [] { return msg::fit_Refusal(fit(F::NotClear), 1, one); },
       "プーリが接触しているか、含まれています。配置を直してから求めてください。",
       "Pulleys touch or lie inside one another. Correct the layout first."},
      {"fit: no case", [] { return msg::fit_Refusal(fit(F::NoCase), 1, one); },
       "クロスの指定が灰色の区間があるため、長さを合わせられません。",
       "A segment has the cross flag 2 (grey): the length cannot be fitted."},
      {"bad input", [] { return msg::fit_Refusal(fit(F::BadInput), 1, one); },
       "方向と目標には有限の数を指定してください。",
       "Give the direction and the target as finite numbers."},
      {"solved", [] { return msg::fit_Refusal(fit(F::Solved), 1, one); }, "", {}},
  };
}

class Messages : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override {
    if (!english()) return;
    ASSERT_TRUE(translator.load(QStringLiteral(KELMO_MESSAGES_EN_QM)));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    // As kelmo-belt does where it speaks English.
    msg::set_Plain_Numbers(true);
  }
  void TearDown() override {
    QCoreApplication::removeTranslator(&translator);
    msg::set_Plain_Numbers(false);
  }
  bool english() const { return GetParam() == Language::English; }
  QString expected(const Case& c) const { return english() && !c.en.isNull() ? c.en : c.ja; }

  QTranslator translator;
};

TEST_P(Messages, EachTextReadsAsWritten) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.text().toStdString(), expected(c).toStdString());
  }
}

TEST_P(Messages, EveryPlaceholderIsFilled) {
  static const QRegularExpression placeholder(QStringLiteral("%\\d"));
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.text().contains(placeholder)) << c.text().toStdString();
  }
}

// Two reasons never share a text, so a reader can tell them apart; the
// reasons within one group are all in the table above, so this holds for
// texts added later too.
TEST_P(Messages, EachReasonHasItsOwnText) {
  const auto distinct = [](const char* group, const QStringList& texts) {
    SCOPED_TRACE(group);
    EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), texts.size())
        << texts.join("\n").toStdString();
    for (const QString& t : texts) EXPECT_FALSE(t.isEmpty());
  };
  QStringList analyses;
  for (int r = DriveAnalysis::None + 1; r <= DriveAnalysis::BadMass; ++r) {
    analyses << msg::analysis_Problem(analysis(DriveAnalysis::Reason(r), 1, 50));
  }
  distinct("analysis", analyses);
  QStringList refusals;
  for (int s = FitResult::Solved + 1; s <= FitResult::NoExactFit; ++s) {
    refusals << msg::fit_Refusal(fit(FitResult::Status(s)), 1, one);
  }
  distinct("fit", refusals);
  QStringList warnings;
  for (int k = Warning::FewTeethInMesh; k <= Warning::BelowMinTeeth; ++k) {
    warnings << msg::warning(warned(Warning::Kind(k), 1, 5, 10, {0, 1}), 3);
  }
  distinct("warning", warnings);
  for (msg::Reader reader : {msg::Reader::Window, msg::Reader::File}) {
    QStringList drive;
    for (DriveCheck::Reason r : {DriveCheck::OnePulley, DriveCheck::NegativeRadius}) {
      drive << problem(check(r), reader);
    }
    drive << msg::count_Problem(5, 3) << msg::count_Problem(0, 3);
    distinct(reader == msg::Reader::File ? "file" : "window", drive);
  }
  distinct("range end",
           {msg::range_End(FitResult::End::Touch, 0), msg::range_End(FitResult::End::Contact, 0),
            msg::range_End(FitResult::End::Open, 0)});
}

// The main window words the clearance check's findings through the table:
// in Japanese they are the check's own lines (msg_Chk) byte for byte, a
// two-digit pulley number included; in English each finding in English.
TEST_P(Messages, TheClashLinesAreTheChecksLines) {
  std::vector<Pulley> ten;
  for (int k = 0; k < 9; ++k) ten.push_back({100.0 * k, 0, 10});
  ten.push_back({0, 0, 5});  // pulley 10 inside pulley 1
  const struct {
    const char* name;
    std::vector<Pulley> pulleys;
    const char* en;
  } cases[] = {
      {"inside",
       {{0, 0, 50}, {10, 0, 10}},
       "Pulley 2 lies inside pulley 1.\r\nPulleys 2 and 1 touch.\r\nPulleys 1 and 2 touch.\r\n"},
      {"pulley 10", ten,
       "Pulley 10 lies inside pulley 1.\r\nPulleys 10 and 1 touch.\r\nPulleys 1 and 10 touch.\r\n"},
      {"default table", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, nullptr},
      {"clear", {{0, 0, 10}, {100, 0, 20}}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString text = msg::clash_Lines(clash_List(c.pulleys));
    if (!english()) {
      EXPECT_EQ(text.toStdString(), chk_Lines(c.pulleys));
    } else if (c.en) {
      EXPECT_EQ(text.toStdString(), c.en);
    } else {
      EXPECT_EQ(text.count(QStringLiteral("\r\n")), 12);
      EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[\\x{3000}-\\x{ffef}]"))));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, Messages,
                         ::testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) {
                           return info.param == Language::English ? "English" : "Japanese";
                         });

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

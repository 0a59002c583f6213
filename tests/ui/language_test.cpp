// The windows in each language: Japanese as they are written, English when
// the user chose it; their texts read through the widgets and their
// accessible names, the boxes through the message seam.
#include "ui/shared/language.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <functional>

#include "app/command_line.h"
#include "support/caption_fit.h"
#include "support/design_controls.h"
#include "support/ui_fixture.h"
#include "ui/frm_DXFOUT/frm_DXFOUT.h"
#include "ui/frm_fig/frm_fig.h"

using namespace kelmo;

namespace {

// The main window and the three it opens, each shown as its command shows it.
QWidget& command_Window(const char* name) {
  const QString n = QString::fromLatin1(name);
  if (n == "frm_Input") {
    frm_Input().show();
    return frm_Input();
  }
  if (n == "frm_fig") return frm_fig();
  if (n == "frm_DXFOUT") return frm_DXFOUT();
  return frm_Mnu();
}

enum class Read { Title, Text, Accessible };

struct TextCase {
  const char* window;
  const char* control;  // empty: the window itself
  Read read;
  const char* ja;
  const char* en;
};

const TextCase kTexts[] = {
    {"frm_Mnu", "", Read::Title, "周長計算（2-9個）", "Belt length (2-9 pulleys)"},
    {"frm_Mnu", "cmd_Input", Read::Text, "座標入力(&I)", "&Input"},
    {"frm_Mnu", "cmd_disp", Read::Text, "プーリ表示(&P)", "&Pulleys"},
    {"frm_Mnu", "cmd_Cal", Read::Text, "計算(&C)", "&Calculate"},
    {"frm_Mnu", "mk_DXF", Read::Text, "&DXF出力", "&DXF out"},
    {"frm_Mnu", "cmd_rnd", Read::Text, "ランダム(&R)", "&Random"},
    {"frm_Mnu", "cmd_About", Read::Text, "&About", "&About"},
    {"frm_Mnu", "cmd_About", Read::Accessible, "バージョン情報", "About Kelmo"},
    {"frm_Mnu", "cmd_HLP", Read::Accessible, "ヘルプ", "Help"},
    {"frm_Mnu", "lbl_Res", Read::Text, "計算結果", "Result"},
    {"frm_Mnu", "txt_Res", Read::Accessible, "計算結果", "Result"},
    {"frm_Input", "", Read::Title, "座標、径の入力", "Coordinates and radii"},
    {"frm_Input", "lbl_Num", Read::Text, "プーリの数", "Pulleys"},
    {"frm_Input", "txt_Num", Read::Accessible, "プーリの数", "Pulleys"},
    {"frm_Input", "cmd_Num_Input", Read::Text, "入力(&I)", "&Set"},
    {"frm_Input", "chk_Rev", Read::Text, "スタート逆(&R)", "&Reverse start"},
    {"frm_Input", "lbl_R", Read::Text, "半径", "radius"},
    {"frm_Input", "Label1", Read::Text, "クロス", "cross"},
    {"frm_Input", "cmd_Can", Read::Text, "キャンセル", "Cancel"},
    {"frm_Input", "lbl_Input(0)", Read::Text, "プーリ1", "Pulley 1"},
    {"frm_Input", "lbl_Input(2)", Read::Text, "プーリ3", "Pulley 3"},
    {"frm_Input", "txt_R(1)", Read::Accessible, "プーリ2 半径", "Pulley 2 radius"},
    {"frm_Input", "chk_Crs(2)", Read::Accessible, "プーリ3 クロス", "Pulley 3 cross"},
    {"frm_fig", "", Read::Title, "ベルトの表示", "Belt drawing"},
    {"frm_fig", "surface", Read::Accessible, "プーリとベルトの図",
     "Drawing of the pulleys and the belt"},
    {"frm_DXFOUT", "", Read::Title, "DXFファイルの出力", "DXF file output"},
    {"frm_DXFOUT", "cmd_DXFOUT_B", Read::Text, "参照(&B)", "&Browse..."},
    {"frm_DXFOUT", "cmd_DXFOUT_Y", Read::Text, "出力する(&Y)", "&Write"},
    {"frm_DXFOUT", "cmd_DXFOUT_N", Read::Text, "やめる(&N)", "&Cancel"},
    {"frm_DXFOUT", "txt_DXFOUT", Read::Accessible, "DXFファイルの名前", "Name of the DXF file"},
    {"frm_DXFOUT", "lbl_DXFOUT", Read::Text, "下記ファイル名にDXF出力します。",
     "The DXF is written to the file below."},
};

QString read(QWidget& window, const TextCase& c) {
  QWidget* w = *c.control ? window.findChild<QWidget*>(QString::fromLatin1(c.control)) : &window;
  if (!w) return QStringLiteral("(no %1)").arg(QString::fromLatin1(c.control));
  switch (c.read) {
    case Read::Title:
      return w->windowTitle();
    case Read::Accessible:
      return w->accessibleName();
    case Read::Text:
      if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
      if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  }
  return {};
}

}  // namespace

class Languages : public UiTest, public ::testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    use_Language(GetParam());
  }
  void TearDown() override {
    UiTest::TearDown();
    use_Language(Language::Japanese);
  }
  bool english() const { return GetParam() == Language::English; }
  QString expected(const char* ja, const char* en) const {
    return QString::fromUtf8(english() ? en : ja);
  }
};

TEST_P(Languages, EveryWindowShowsItsTextsInTheLanguage) {
  for (const TextCase& c : kTexts) {
    SCOPED_TRACE(std::string(c.window) + " " + c.control);
    EXPECT_EQ(read(command_Window(c.window), c).toStdString(), expected(c.ja, c.en).toStdString());
  }
}

TEST_P(Languages, TheBoxesSpeakTheLanguage) {
  const struct {
    const char* name;
    std::function<void()> act;
    const char *ja, *en;
  } cases[] = {
      {"a count out of range",
       [this] {
         frm_Input().show();
         set_Text(in().txt_Num, "11");
         click(in().cmd_Num_Input);
       },
       "入力範囲を超えています。\r\n 2以上 10以下で入力してください",
       "The number is out of range.\r\n Enter 2 to 10"},
      {"a count that is no number",
       [this] {
         frm_Input().show();
         set_Text(in().txt_Num, "");
         click(in().cmd_Num_Input);
       },
       "数値を入力してください。", "Enter a number."},
      {"the clearance check",
       [this] {
         enter({{"0", "0", "10"}, {"15", "0", "10"}});
         click(mnu().cmd_Cal);
       },
       "円２ と 円１ は接触しています。\r\n円１ と 円２ は接触しています。",
       "Pulleys 2 and 1 touch.\r\nPulleys 1 and 2 touch."},
      {"a count beyond the rows",
       [this] {
         frm_Input().show();
         set_Text(in().txt_Num, "5");
         click(mnu().cmd_Cal);
       },
       "プーリの数が座標入力の行の数を超えています。",
       "The count of pulleys is more than the rows."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rec.shown.clear();
    c.act();
    ASSERT_FALSE(rec.shown.empty());
    EXPECT_TRUE(rec.shown.back().second.startsWith(expected(c.ja, c.en)))
        << rec.shown.back().second.toStdString();
  }
}

TEST_P(Languages, TheAboutBoxIsInOneLanguage) {
  click(mnu().cmd_About);
  ASSERT_EQ(rec.shown.size(), 1u);
  const QString text = rec.shown[0].second;
  EXPECT_TRUE(text.contains(english() ? QStringLiteral("\r\nFolder\r\n")
                                      : QStringLiteral("\r\nフォルダ\r\n")))
      << text.toStdString();
  if (english()) {
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30ff}\\x{4e00}-\\x{9fff}]"));
    EXPECT_FALSE(text.contains(japanese)) << text.toStdString();
  }
  EXPECT_EQ(rec.captions[0], QStringLiteral("About Kelmo"));
}

TEST_P(Languages, TheHelpIsTheDocumentInTheLanguage) {
  write_All(dir.file("H_index.htm"), "<html></html>");
  write_All(dir.file("H_index_en.htm"), "<html></html>");
  click(mnu().cmd_HLP);
  EXPECT_EQ(rec.opened,
            std::vector<QString>{dir.file(english() ? "H_index_en.htm" : "H_index.htm")});
}

TEST_P(Languages, QtsOwnTextsAreInTheLanguage) {
  // The standard buttons' and the file dialog's texts come from Qt.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(),
            expected("キャンセル", "Cancel").toStdString());
}

INSTANTIATE_TEST_SUITE_P(Both, Languages, ::testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) {
                           return info.param == Language::English ? "English" : "Japanese";
                         });

// English is longer than the Japanese the windows' sizes were made for: its
// captions are chosen so that each is drawn whole in its control.
class EnglishFits : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    use_Language(Language::English);
  }
  void TearDown() override {
    UiTest::TearDown();
    use_Language(Language::Japanese);
  }
};

TEST_F(EnglishFits, EveryCaptionOfTheFixedWindowsIsDrawnWhole) {
  set_Text(in().txt_Num, "10");  // the longest row label, "Pulley 10"
  in().cmd_Num_Input_Click();
  for (const char* name : {"frm_Mnu", "frm_Input", "frm_DXFOUT"}) {
    QWidget& window = command_Window(name);
    window.show();
    QCoreApplication::processEvents();
    for (QWidget* w : window.findChildren<QWidget*>()) {
      if (!w->isVisible()) continue;
      EXPECT_EQ(caption_Lacking(w), 0)
          << name << " " << w->objectName().toStdString() << " width " << w->width();
      EXPECT_TRUE(window.rect().contains(QRect(w->mapTo(&window, QPoint()), w->size())))
          << name << " " << w->objectName().toStdString();
    }
  }
}

// The command line's choice for one run, the lasting one, and Japanese
// without either.
class LanguageChoice : public UiTest {
 protected:
  void TearDown() override {
    QFile::remove(language_File());
    QDir().rmdir(language_File());
    UiTest::TearDown();
  }
};

TEST_F(LanguageChoice, TheCommandLineComesFirstThenTheLastingChoiceThenJapanese) {
  QFile::remove(language_File());
  const auto start = [](const QStringList& args) {
    return start_Language(start_Request(QStringList{"Kelmo"} + args));
  };
  EXPECT_EQ(start({}), Language::Japanese);
  EXPECT_EQ(start({"--language", "en"}), Language::English);
  EXPECT_EQ(start({"--language=ja"}), Language::Japanese);
  ASSERT_TRUE(choose_Language(Language::English));
  EXPECT_EQ(start({}), Language::English);
  EXPECT_EQ(start({"--language", "ja", "a.kelmo"}), Language::Japanese);
  EXPECT_EQ(start_Request({"Kelmo", "--language", "en", "a.kelmo"}).file, "a.kelmo");
}

TEST_F(LanguageChoice, TheChoiceIsKeptInAFileOfItsOwnAndTold) {
  const QByteArray ini = "[DXFファイルの名前]\r\n";
  write_All(fil_Ini, ini);
  ASSERT_TRUE(choose_Language(Language::English));
  ASSERT_EQ(rec.shown.size(), 1u);
  EXPECT_EQ(rec.shown[0].first, MsgKind::Plain);
  EXPECT_EQ(rec.shown[0].second,
            QStringLiteral("言語をEnglishにしました。次の起動から、この言語で表示します。"));
  QFile f(language_File());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "en\n");
  EXPECT_EQ(chosen_Language(), Language::English);
  ASSERT_TRUE(choose_Language(Language::Japanese));
  EXPECT_EQ(chosen_Language(), Language::Japanese);
  // The run's language is not changed: the choice is for the next start.
  EXPECT_EQ(run_Language(), Language::Japanese);
  EXPECT_EQ(read_All(fil_Ini), ini);
}

TEST_F(LanguageChoice, TheDesignWindowsMenuKeepsTheChoiceForTheNextStart) {
  QFile::remove(language_File());
  auto* button = design_Control<QToolButton>("cmd_Language");
  ASSERT_TRUE(button);
  EXPECT_EQ(button->text(), QStringLiteral("言語"));
  const QList<QAction*> items = button->menu()->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->text(), QStringLiteral("日本語"));
  EXPECT_EQ(items[1]->text(), QStringLiteral("English"));
  EXPECT_TRUE(items[0]->isChecked());  // no choice: the run's, Japanese
  items[1]->trigger();
  EXPECT_TRUE(items[1]->isChecked());
  EXPECT_EQ(chosen_Language(), Language::English);
  ASSERT_EQ(rec.shown.size(), 1u);
  EXPECT_TRUE(rec.shown[0].second.contains(QStringLiteral("次の起動から")));
  // The window goes on in its language until the next start.
  EXPECT_EQ(button->text(), QStringLiteral("言語"));
  EXPECT_EQ(run_Language(), Language::Japanese);
}

TEST_F(LanguageChoice, AFileThatIsNoChoiceLeavesJapanese) {
  for (const QByteArray& bytes :
       {QByteArray("fr\n"), QByteArray(""), QByteArray(4096, 'e'), QByteArray("en\nen\n")}) {
    write_All(language_File(), bytes);
    EXPECT_EQ(chosen_Language(), std::nullopt) << bytes.left(20).toStdString();
  }
  QFile::remove(language_File());
  EXPECT_EQ(chosen_Language(), std::nullopt);
}

TEST_F(LanguageChoice, ATargetThatIsNoFileIsLeftAloneAndTold) {
  QFile::remove(language_File());
  ASSERT_TRUE(QDir().mkpath(language_File()));
  EXPECT_FALSE(choose_Language(Language::English));
  ASSERT_EQ(rec.shown.size(), 1u);
  EXPECT_EQ(rec.shown[0].first, MsgKind::Critical);
  EXPECT_TRUE(rec.shown[0].second.contains(QStringLiteral("通常のファイルではありません")));
  EXPECT_TRUE(QFileInfo(language_File()).isDir());
}

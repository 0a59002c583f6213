// The belt design window in English, as a user who chose it reads it: every
// caption, tooltip, table header and accessible name English, none Japanese;
// and its 言語 menu, which tells the choice for the next start.
#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTranslator>

#include "app/design_entry.h"
#include "files/dxf_import.h"
#include "support/design_controls.h"
#include "support/ui_fixture.h"
#include "ui/shared/language.h"
#include "ui/shared/program.h"
#include "ui/sketch_dialog/sketch_dialog.h"

using namespace kelmo;

namespace {

// Japanese characters, but the dash of an empty cell that both languages use.
const QRegularExpression kJapanese(QStringLiteral(
    "[\\x{3001}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff01}-\\x{ff0c}\\x{ff0e}-\\x{ff5e}]"));

// Every text a widget shows or names for a screen reader, with where it is.
std::vector<std::pair<QString, QString>> texts_Of(const QWidget* top) {
  std::vector<std::pair<QString, QString>> out;
  const auto add = [&out](const QWidget* w, const char* what, const QString& text) {
    if (!text.isEmpty()) out.emplace_back(w->objectName() + QLatin1Char(' ') + what, text);
  };
  QList<const QWidget*> all{top};
  // Qt's own controls (the tab bar's scroll buttons) speak Qt's translation,
  // which the start-up installs with the language.
  const QRegularExpression qts(QStringLiteral("^(qt_|Scroll(Left|Right)Button$)"));
  for (const QWidget* w : top->findChildren<QWidget*>()) {
    if (!qts.match(w->objectName()).hasMatch()) all << w;
  }
  for (const QWidget* w : all) {
    add(w, "title", w->windowTitle());
    add(w, "tooltip", w->toolTip());
    add(w, "accessible name", w->accessibleName());
    if (auto* l = qobject_cast<const QLabel*>(w)) add(w, "caption", l->text());
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) add(w, "caption", b->text());
    if (auto* e = qobject_cast<const QLineEdit*>(w)) add(w, "placeholder", e->placeholderText());
    if (auto* s = qobject_cast<const QSpinBox*>(w)) add(w, "suffix", s->suffix());
    if (auto* c = qobject_cast<const QComboBox*>(w)) {
      for (int i = 0; i < c->count(); ++i) add(w, "item", c->itemText(i));
    }
    if (auto* g = qobject_cast<const QTableWidget*>(w)) {
      for (int i = 0; i < g->columnCount(); ++i) {
        if (const QTableWidgetItem* h = g->horizontalHeaderItem(i)) add(w, "header", h->text());
      }
      for (int r = 0; r < g->rowCount(); ++r) {
        for (int i = 0; i < g->columnCount(); ++i) {
          if (const QTableWidgetItem* c = g->item(r, i)) add(w, "cell", c->text());
        }
      }
    }
    if (auto* t = qobject_cast<const QTabWidget*>(w)) {
      for (int i = 0; i < t->count(); ++i) add(w, "tab", t->tabText(i));
    }
  }
  return out;
}

QStringList japanese_Left(const QWidget* top) {
  QStringList out;
  for (const auto& [where, text] : texts_Of(top)) {
    if (text.contains(kJapanese)) out << where + QStringLiteral(": ") + text;
  }
  return out;
}

QString caption_Of(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  return {};
}

class DesignLanguage : public UiTest {
 protected:
  QTranslator english;
  FrmDesign& des() { return frm_Design(); }
  void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  void install_English() {
    ASSERT_TRUE(english.load(QStringLiteral(KELMO_EN_QM)));
    QCoreApplication::installTranslator(&english);
  }
  void TearDown() override {
    UiTest::TearDown();
    QCoreApplication::removeTranslator(&english);
  }
  // Three pulleys, one crossed, with a drive, a sizing and a fit asked for,
  // so that the results' texts are shown too.
  void open_Drive() {
    enter({{"0", "0", "40"}, {"300", "0", "60"}, {"150", "120", "20", 1}});
    open_Design();
    settle();
    set_Text(design_Control<QLineEdit>("txt_Rpm"), QStringLiteral("1450"));
    set_Text(design_Control<QLineEdit>("txt_Power"), QStringLiteral("3"));
    set_Text(design_Control<QLineEdit>("txt_Target"), QStringLiteral("1200"));
    auto* profile = design_Control<QComboBox>("cmb_Profile");
    profile->setCurrentIndex(profile->findText(QStringLiteral("SPA")));
    des().cmd_Solve_Click();
    settle();
  }
};

}  // namespace

// Each tab in English: a caption of it (the first of the top row) read
// through its widget, and no Japanese
// left in any caption, tooltip, header, cell or accessible name of the window.
TEST_F(DesignLanguage, UnderTheEnglishTranslationEveryTabIsEnglish) {
  install_English();
  open_Drive();
  const struct {
    const char* tab;
    const char* control;
    const char* caption;
  } tabs[] = {
      {"tab_Lengths", "lbl_Type", "Belt &type"},
      {"tab_Fit", "cmd_Solve", "&Solve"},
      {"tab_Teeth", "cmd_Teeth", "Us&e as radius"},
      {"tab_Stock", "cmd_Stock", "&Find near lengths"},
      {"tab_Drive", "lbl_Rpm", "Speed rpm"},
      {"tab_Sizing", "lbl_Duty", "Duty"},
      {"tab_Open", "chk_Open", "Treat as an &open belt"},
      {"tab_Sheet", "cmd_Print", "Print(&J)..."},
  };
  auto* pages = design_Control<QTabWidget>("tabs");
  ASSERT_NE(pages, nullptr);
  for (const auto& t : tabs) {
    SCOPED_TRACE(t.tab);
    auto* page = des().findChild<QWidget*>(QString::fromLatin1(t.tab));
    ASSERT_NE(page, nullptr);
    pages->setCurrentIndex(pages->indexOf(page));
    settle();
    QWidget* w = des().findChild<QWidget*>(QString::fromLatin1(t.control));
    ASSERT_NE(w, nullptr) << t.control;
    EXPECT_EQ(caption_Of(w), QString::fromUtf8(t.caption));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << t.control;
    EXPECT_FALSE(a->text(QAccessible::Name).contains(kJapanese)) << t.control;
  }
  EXPECT_EQ(des().windowTitle(), QStringLiteral("Belt design"));
  const QStringList left = japanese_Left(&des());
  EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char('\n')).toStdString();
}

// The dialog that makes pulleys of a DXF sketch's circles, in English.
TEST_F(DesignLanguage, TheSketchDialogIsEnglish) {
  install_English();
  DxfSketch sketch;
  sketch.circles = {{0, 0, 10, QStringLiteral("PULLEYS")}, {100, 0, 20, QStringLiteral("PULLEYS")}};
  sketch.layers = {QStringLiteral("PULLEYS")};
  sketch.others[{QStringLiteral("LINE"), QStringLiteral("PULLEYS")}] = 1;
  SketchDialog dialog(nullptr, QStringLiteral("two.dxf"), sketch);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("DXF circles to pulleys - two.dxf"));
  const QStringList left = japanese_Left(&dialog);
  EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char('\n')).toStdString();
}

// Without a translation the window is Japanese, its 言語 menu too; a
// language chosen there is kept for the next start and told to the user.
TEST_F(DesignLanguage, TheLanguageMenuTellsTheChoiceForTheNextStart) {
  enter({{"0", "0", "10"}, {"100", "0", "20"}});
  open_Design();
  settle();
  auto* button = design_Control<QToolButton>("cmd_Language");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QStringLiteral("言語"));
  EXPECT_EQ(button->accessibleName(), QStringLiteral("表示する言語（次の起動から）"));
  auto* menu = des().findChild<QMenu*>("mnu_Language");
  ASSERT_NE(menu, nullptr);
  QStringList items;
  for (QAction* a : menu->actions()) items << a->text() + (a->isChecked() ? "*" : "");
  EXPECT_EQ(items, QStringList({QStringLiteral("日本語*"), QStringLiteral("English")}));
  menu->findChild<QAction*>("act_Language_en")->trigger();
  settle();
  EXPECT_EQ(chosen_Language(), Language::English);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_TRUE(messages()[0].contains(QStringLiteral("次の起動から")));
  EXPECT_TRUE(menu->findChild<QAction*>("act_Language_en")->isChecked());
}

// The windows in English on a real screen with a window manager: the main
// window and the three it opens framed at their fixed sizes, every caption
// drawn whole, each window on the screen.
#include "ui/shared/language.h"

#include <QScreen>
#include <QTest>

#include "display_fixture.h"
#include "support/caption_fit.h"
#include "ui/frm_DXFOUT/frm_DXFOUT.h"
#include "ui/frm_fig/frm_fig.h"

using namespace kelmo;

class English : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    if (!IsSkipped()) use_Language(Language::English);
  }
  void TearDown() override {
    DisplayTest::TearDown();
    use_Language(Language::Japanese);
  }
};

TEST_F(English, TheFixedWindowsShowEveryCaptionWhole) {
  ASSERT_TRUE(Main());
  FrmMnu& m = mnu();
  const auto framed = [](QWidget& w) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(wait_For([&] { return w.frameGeometry() != w.geometry(); }, 3000));
    QTest::qWait(100);
  };
  framed(m);
  set_Text(in().txt_Num, "10");  // the longest row label, "Pulley 10"
  in().cmd_Num_Input_Click();
  click(m.cmd_Input);
  framed(in());
  click(m.mk_DXF);
  framed(frm_DXFOUT());
  click(m.cmd_disp);
  framed(frm_fig());
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  for (QWidget* window : std::initializer_list<QWidget*>{&m, &in(), &frm_DXFOUT(), &frm_fig()}) {
    const std::string name = window->objectName().toStdString();
    EXPECT_TRUE(screen.contains(window->frameGeometry())) << name;
    std::printf("%s: \"%s\", inner %d x %d\n", name.c_str(),
                window->windowTitle().toUtf8().constData(), window->width(), window->height());
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (!w->isVisible()) continue;
      EXPECT_EQ(caption_Lacking(w), 0) << name << " " << w->objectName().toStdString();
      EXPECT_TRUE(window->rect().contains(QRect(w->mapTo(window, QPoint()), w->size())))
          << name << " " << w->objectName().toStdString();
    }
  }
}

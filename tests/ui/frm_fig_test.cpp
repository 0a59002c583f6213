#include "ui/frm_fig/frm_fig.h"

#include "geometry/belt.h"
#include "geometry/number_text.h"
#include "support/memory_table.h"
#include "support/ui_fixture.h"
#include "ui/frm_fig/screen_fit.h"

using namespace kelmo;

TEST(FitTransform, WorkedExample) {
  const auto fit = fit_Pulleys({{0, 0, 10}, {100, -50, 20}}, 5340, 4575, 4980);
  ASSERT_TRUE(fit);
  EXPECT_EQ(fit->m, 202);
  EXPECT_NEAR(fit->s, 37.969, 0.0005);
  EXPECT_EQ(fit->offX, 202);
  EXPECT_NEAR(fit->offY, 768.73, 0.005);
  EXPECT_NEAR(fit->pulleys[0].X, 581.69, 0.005);
  EXPECT_NEAR(fit->pulleys[0].Y, 3426.58, 0.005);
  EXPECT_NEAR(fit->pulleys[0].R, 379.69, 0.005);
  EXPECT_NEAR(fit->pulleys[1].X, 4378.62, 0.005);
  EXPECT_NEAR(fit->pulleys[1].Y, 1528.12, 0.005);
  EXPECT_NEAR(fit->pulleys[1].R, 759.38, 0.005);
}

TEST(FitTransform, EdgeCases) {
  // One pulley of radius 10: centred, filling the tighter direction.
  auto fit = fit_Pulleys({{0, 0, 10}}, 5340, 4575, 4980);
  ASSERT_TRUE(fit);
  EXPECT_DOUBLE_EQ(fit->pulleys[0].X, 5340 / 2.0);
  EXPECT_DOUBLE_EQ(fit->pulleys[0].Y, 4575 / 2.0);
  EXPECT_DOUBLE_EQ(2 * fit->pulleys[0].R, 4575 - 2 * 202);
  // Radius -10: the box is inverted, the circle lies 20 s up and left of the centre.
  fit = fit_Pulleys({{0, 0, -10}}, 5340, 4575, 4980);
  ASSERT_TRUE(fit);
  EXPECT_DOUBLE_EQ(fit->pulleys[0].R, 10 * fit->s);
  EXPECT_DOUBLE_EQ(fit->pulleys[0].X, 5340 / 2.0 - 20 * fit->s);
  EXPECT_DOUBLE_EQ(fit->pulleys[0].Y, 4575 / 2.0 - 20 * fit->s);
  // A world height of 0, a window too small, no pulley at all.
  EXPECT_FALSE(fit_Pulleys({{0, 0, 0}, {100, 0, 0}}, 5340, 4575, 4980));
  EXPECT_FALSE(fit_Pulleys({{0, 0, 10}}, 400, 404, 808));
  EXPECT_FALSE(fit_Pulleys({}, 5340, 4575, 4980));
  EXPECT_FALSE(fit_Pulleys({{1e308, 0, 1e308}, {-1e308, 0, 1e308}}, 5340, 4575, 4980));
  // Equal ratios take the usable height over the world height.
  fit = fit_Pulleys({{0, 0, 100}}, 1000, 1000, 1000);
  ASSERT_TRUE(fit);
  EXPECT_DOUBLE_EQ(fit->s, 1000.0 / 200);
  // Half a twip of margin goes to the even number.
  EXPECT_EQ(fit_Pulleys({{0, 0, 1}}, 1000, 1000, 1005)->m, 2);
  EXPECT_EQ(fit_Pulleys({{0, 0, 1}}, 1000, 1000, 1007)->m, 4);
}

class DrawingWindow : public UiTest {
 protected:
  FrmFig& fig() { return frm_fig(); }
  // The colour at a point in twips, or the nearest of the wanted colour within 2 px.
  bool colourNear(double xTw, double yTw, QColor want) {
    const QImage& img = fig().surface->image();
    const int cx = static_cast<int>(std::lround(xTw / tw_Per_Px()));
    const int cy = static_cast<int>(std::lround(yTw / tw_Per_Px()));
    for (int dx = -2; dx <= 2; ++dx) {
      for (int dy = -2; dy <= 2; ++dy) {
        if (img.valid(cx + dx, cy + dy) && QColor(img.pixel(cx + dx, cy + dy)) == want) return true;
      }
    }
    return false;
  }
  ScreenFit currentFit() {
    std::vector<WorldPulley> w;
    for (int i = 0; i < std::min<int>(int_Cnt, in().rowsPresent()); ++i) {
      w.push_back({val_Num(in().textX(i)), -val_Num(in().textY(i)), val_Num(in().textR(i))});
    }
    return *fit_Pulleys(w, fig().ScaleWidth(), fig().ScaleHeight(), fig().Height());
  }
};

TEST_F(DrawingWindow, PulleysBeltAndNumbersAfterShowAndCalculate) {
  enter({{"0", "0", "10"}, {"100", "50", "20", 1}, {"300", "0", "5"}});
  set_Text(in().txt_Num, "2");
  click(mnu().cmd_disp);
  ASSERT_TRUE(fig().isVisible());
  EXPECT_EQ(fig().windowTitle(), QStringLiteral("ベルトの表示"));
  const ScreenFit fit = currentFit();
  for (const ScreenPulley& p : fit.pulleys) {
    EXPECT_TRUE(colourNear(p.X + p.R, p.Y, Qt::white));
    EXPECT_TRUE(colourNear(p.X, p.Y - p.R, Qt::white));
  }
  for (int j = 0; j < 2; ++j) {
    Label* l = fig().lbl_No[j];
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(l->text(), QString::number(j + 1));
    EXPECT_NEAR(Left(l) + Width(l) / 2, fit.pulleys[j].X, 1);
    EXPECT_NEAR(Top(l) + Height(l) / 2, fit.pulleys[j].Y, 1);
  }
  EXPECT_FALSE(fig().lbl_No[2]->isVisible());
  EXPECT_EQ(fig().lbl_No.ubound(), 10);
  EXPECT_EQ(fig().lbl_No[10]->text(), "11");

  click(mnu().cmd_Cal);
  ASSERT_TRUE(rec.shown.empty());
  MemoryTable rows({{"0", "0", "10", 0}, {"100", "50", "20", 1}});
  const AngleTable t = cal_Angles(rows, 2);
  // Segment 0 open (yellow), segment 1 crossed (red): check their midpoints.
  const ScreenPoint a0 = at_Angle(fit.pulleys[1], t.open[0]),
                    b0 = at_Angle(fit.pulleys[0], t.open[0]);
  EXPECT_TRUE(colourNear((a0.x + b0.x) / 2, (a0.y + b0.y) / 2, QColor(255, 255, 0)));
  const ScreenPoint a1 = at_Angle(fit.pulleys[0], t.cross[1] - dbl_PI),
                    b1 = at_Angle(fit.pulleys[1], t.cross[1]);
  EXPECT_TRUE(colourNear((a1.x + b1.x) / 2, (a1.y + b1.y) / 2, QColor(255, 0, 0)));
  EXPECT_TRUE(colourNear(10, 10, Qt::black));
  EXPECT_FALSE(colourNear(10, 10, Qt::white));

  // A resize draws the pulleys again; the belt lines are gone.
  fig().resize(fig().width() + 40, fig().height() + 20);
  EXPECT_FALSE(colourNear((a1.x + b1.x) / 2, (a1.y + b1.y) / 2, QColor(255, 0, 0)));
}

TEST_F(DrawingWindow, HiddenWindowDrawsNothingAndAFlatWorldClearsOnly) {
  enter({{"0", "0", "10"}, {"100", "0", "20"}});
  click(mnu().cmd_disp);
  const QImage pulleysOnly = fig().surface->image();
  fig().hide();
  click(mnu().cmd_Cal);
  EXPECT_EQ(fig().surface->image(), pulleysOnly);

  // Radius 0 on one line: world height 0, cleared, and no numbers without circles.
  fig().show();
  enter({{"0", "0", "0"}, {"100", "0", "0"}});
  click(mnu().cmd_disp);
  EXPECT_FALSE(colourNear(fig().ScaleWidth() / 2, fig().ScaleHeight() / 2, Qt::white));
  EXPECT_FALSE(fig().lbl_No[0]->isVisible());
  EXPECT_FALSE(fig().lbl_No[1]->isVisible());
}

TEST_F(DrawingWindow, CountsBeyondTheRowsDrawTheRowsPresent) {
  enter({{"0", "0", "10"}, {"100", "0", "20"}});
  click(mnu().cmd_disp);
  for (int16_t n : {7, 0, -5, 32767}) {
    int_Cnt = n;
    drw_Pul();
    drw_Blt({1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7});
  }
  int_Cnt = 7;
  drw_Pul();
  EXPECT_TRUE(fig().lbl_No[1]->isVisible());
  EXPECT_FALSE(fig().lbl_No[2]->isVisible());
}

TEST_F(DrawingWindow, PlacedFromTheMainWindowAndKeptOnTheScreen) {
  FrmMnu& m = mnu();
  EXPECT_NEAR(fig().Top(), m.Top() + 1095, tw_Per_Px());
  EXPECT_NEAR(fig().Left(), m.Left() + 2655, tw_Per_Px());
  click(m.cmd_disp);  // shown, so that its frame is known
  // Bottom beyond the screen: up by its own height.
  fig().set_Left(0);
  fig().set_Top(screen_Height() - fig().Height() + 300);
  const double top = fig().Top();
  click(m.cmd_disp);
  EXPECT_NEAR(fig().Top(), top - fig().Height(), tw_Per_Px());
  // Exactly on the edge: no move.
  fig().set_Top(screen_Height() - fig().Height());
  const double onEdge = fig().Top();
  click(m.cmd_disp);
  EXPECT_DOUBLE_EQ(fig().Top(), onEdge);
  // Right beyond the screen: left by its own width, even below 0.
  fig().resize(fig().width(), 50);
  fig().set_Left(screen_Width() - fig().Width() / 2);
  const double left = fig().Left();
  click(m.cmd_disp);
  EXPECT_NEAR(fig().Left(), left - fig().Width(), tw_Per_Px());
}

TEST(SurfaceBound, AHugeWindowKeepsAPictureNoLargerThanAScreenCanShow) {
  Surface s(nullptr, Qt::black);
  s.resize(640, 480);
  s.cls();
  EXPECT_EQ(s.image().size(), QSize(640, 480));  // windows that fit keep it whole
  s.resize(32000, 32000);
  s.cls();
  const QSize bound = Surface::max_Size();
  EXPECT_LE(s.image().width(), bound.width());
  EXPECT_LE(s.image().height(), bound.height());
  EXPECT_LE(s.image().sizeInBytes(), qsizetype(4) * bound.width() * bound.height());
  // Drawing still lands where it did.
  const double tw = tw_Per_Px();
  s.circle(100 * tw, 100 * tw, 50 * tw, Qt::white);
  EXPECT_EQ(s.image().pixelColor(150, 100), QColor(Qt::white));
  s.line(0, 40000 * tw, 40000 * tw, 0, Qt::red);  // beyond the image: clipped, no fault
}

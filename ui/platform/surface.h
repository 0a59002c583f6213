#pragma once
// A drawing surface that keeps what is drawn: a persistent image repainted on
// every expose, emptied only by cls(). Coordinates in twips of its area.
#include <QColor>
#include <QImage>
#include <QWidget>

namespace kelmo {

class Surface : public QWidget {
  Q_OBJECT
 public:
  explicit Surface(QWidget* parent, const QColor& background);

  void cls();
  void circle(double x, double y, double r, const QColor& colour);
  void line(double x1, double y1, double x2, double y2, const QColor& colour);
  const QImage& image() const { return image_; }

  static constexpr int kDrawWidth = 2;
  // The kept image grows with the window up to the larger of this and the
  // virtual desktop; what lies beyond shows the background.
  static constexpr int kMaxSide = 8192;
  static QSize max_Size();

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  void ensure_Size();
  QColor background_;
  QImage image_;
};

}  // namespace kelmo

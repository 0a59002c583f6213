#pragma once
// The sketch's circles as small as the dialog shows them: each numbered in
// the belt's order, the segments from centre to centre, crossed ones dashed.
#include <QWidget>
#include <vector>

#include "files/dxf_import.h"

namespace kelmo {

class SketchPicture : public QWidget {
  Q_OBJECT
 public:
  explicit SketchPicture(QWidget* parent);
  // `order` indexes `circles`; cross[k] marks the segment from the k-th.
  void show_Order(const std::vector<SketchCircle>& circles, const std::vector<int>& order,
                  const std::vector<int>& cross);
  QSize sizeHint() const override { return {260, 200}; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::vector<SketchCircle> circles_;
  std::vector<int> order_, cross_;
};

}  // namespace kelmo

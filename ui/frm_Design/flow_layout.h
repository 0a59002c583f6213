#pragma once
// A row of controls that wraps onto the next line where the panel is too
// narrow for it, so that a panel reflows on a small screen instead of
// running past the window's edge. Controls that belong together (a caption
// and its box, a pair of buttons) go in as one group and wrap together.
#include <QLayout>
#include <QStyle>
#include <initializer_list>
#include <vector>

namespace kelmo {

class FlowLayout : public QLayout {
 public:
  FlowLayout() = default;
  ~FlowLayout() override;

  void add_Group(std::initializer_list<QWidget*> widgets);

  void addItem(QLayoutItem* item) override;  // a group of its own
  int count() const override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;

 private:
  struct Group {
    std::vector<QLayoutItem*> items;
  };
  QSize group_Size(const Group& g) const;  // the group on one line
  int arrange(const QRect& rect, bool place) const;
  int gap(QStyle::PixelMetric metric) const;
  std::vector<Group> groups_;
};

}  // namespace kelmo

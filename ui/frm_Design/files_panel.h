#pragma once
// The design window's layout files: open and save, beside the belt type.
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <functional>

namespace kelmo {

class FilesPanel {
 public:
  FilesPanel(QWidget* page, QBoxLayout* top);
  // The recent layouts' menu made anew; choosing one calls `open`.
  void show_Recent(const std::function<void(const QString&)>& open);
  // Called on 開く and 保存.
  void on_Open(const std::function<void()>& open);
  void on_Save(const std::function<void()>& save);

 private:
  QPushButton *cmd_Open, *cmd_Save;
  QToolButton* cmd_Recent;
  QMenu* mnu_Recent;
};

}  // namespace kelmo

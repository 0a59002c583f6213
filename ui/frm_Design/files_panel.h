#pragma once
// The design window's layout files: open and save, beside the belt type.
#include <QLayout>
#include <QPushButton>

class FilesPanel {
 public:
  FilesPanel(QWidget* page, QBoxLayout* top);
  QPushButton *cmd_Open, *cmd_Save;
};

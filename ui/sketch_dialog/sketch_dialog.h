#pragma once
// Pulleys from a CAD sketch: the layer to take, the circles found, and the
// belt's order on a small picture, where the user changes the order and
// marks crossed segments before the layout is applied.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <optional>
#include <vector>

#include "files/dxf_import.h"
#include "files/layout_file.h"
#include "files/sketch_layout.h"

namespace kelmo {

class SketchPicture;

class SketchDialog : public QDialog {
  Q_OBJECT
 public:
  // `name` is the file's as the title shows it.
  SketchDialog(QWidget* parent, const QString& name, DxfSketch sketch);
  // The rows as they stand in the dialog, when its circles give a drive.
  std::optional<Layout> layout() const;

  // The layer list's entry chosen: 0 every layer, then the sketch's layers.
  void choose_Layer(int index);
  // The chosen row moved up or down the belt's order.
  void move_Row(int by);
  void put_Order(SketchOrder order);

 private:
  void build();
  void show_Circles();
  void show_Order();
  void read_Cross();

  DxfSketch sketch_;
  SketchLayout found_;
  std::vector<int> order_, cross_;
  bool showing_ = false;  // the table is being filled: its changes are no user's
  QLabel* lbl_Sketch_Found = nullptr;
  QLabel* lbl_Sketch_Problem = nullptr;
  QComboBox* cmb_Sketch_Layer = nullptr;
  QTableWidget* grd_Sketch_Order = nullptr;
  SketchPicture* pic_Sketch_Order = nullptr;
  QPushButton *cmd_Sketch_Up = nullptr, *cmd_Sketch_Down = nullptr, *cmd_Sketch_Hull = nullptr,
              *cmd_Sketch_File = nullptr, *cmd_Sketch_Apply = nullptr, *cmd_Sketch_Cancel = nullptr;
};

}  // namespace kelmo

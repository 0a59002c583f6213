#include "app/wiring.h"

#include "app/design_entry.h"
#include "app/file_drops.h"
#include "ui/frm_DXFOUT/frm_DXFOUT.h"
#include "ui/frm_Design/frm_Design.h"
#include "ui/frm_Input/frm_Input.h"
#include "ui/frm_Mnu/frm_Mnu.h"
#include "ui/frm_fig/frm_fig.h"
#include "ui/shared/input_rows.h"
#include "ui/shared/program.h"

namespace kelmo {

namespace {

// Shows a window and brings it to the front if it was already shown.
void show_Front(QWidget& w) {
  w.show();
  w.raise();
  w.activateWindow();
}

void show_Pulleys() {
  FrmFig& fig = frm_fig();
  fig.keep_On_Screen();
  show_Front(fig);
  drw_Pul();
}

}  // namespace

void wire_Windows() {
  static bool wired = false;
  if (wired) return;
  wired = true;
  set_Rows_Source([]() -> PulleyTable& { return frm_Input(); });
  accept_File_Drops();

  frm_Mnu.set_Wiring([](FrmMnu& m) {
    // Beside the text box's own items: the way to the belt design window.
    m.txt_Res->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(m.txt_Res, &QWidget::customContextMenuRequested, &m, [&m](QPoint at) {
      popup_Design_Menu(m.txt_Res, at, m.txt_Res->createStandardContextMenu());
    });
    add_Design_Shortcut(&m);
  });
  frm_fig.set_Wiring([](FrmFig& f) {
    // Beside the main window's show-pulleys button.
    FrmMnu& m = frm_Mnu();
    f.set_Top(m.Top() + Form::Top(m.cmd_disp) + Form::Height(m.cmd_disp));
    f.set_Left(m.Left() + Form::Left(m.cmd_disp) + Form::Width(m.cmd_disp));
    f.surface->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(f.surface, &QWidget::customContextMenuRequested, &f,
                     [&f](QPoint at) { popup_Design_Menu(f.surface, at, nullptr); });
  });
  frm_Design.set_Wiring([](FrmDesign& d) {
    FrmMnu& m = frm_Mnu();
    d.place_Beside(QRectF(m.Left(), m.Top(), m.Width(), m.Height()));
  });

  Program& p = program();
  QObject::connect(&p, &Program::inputRequested, [] { show_Front(frm_Input()); });
  QObject::connect(&p, &Program::showPulleysRequested, show_Pulleys);
  QObject::connect(&p, &Program::dxfDialogRequested, [] { show_Front(frm_DXFOUT()); });
  QObject::connect(&p, &Program::calculateRequested, [] { frm_Mnu().draw_And_Calculate(); });
  QObject::connect(&p, &Program::resultRefreshRequested, [] {
    if (!frm_Mnu().txt_Res->text().isEmpty()) frm_Mnu().draw_And_Calculate();
  });
  QObject::connect(&p, &Program::drawPulleysRequested, drw_Pul);
  QObject::connect(&p, &Program::drawBeltRequested, drw_Blt);
  QObject::connect(&p, &Program::layoutOpened, [](const Layout& l) { frm_Input().take_Layout(l); });
  QObject::connect(&p, &Program::dxfOutputRunning,
                   [](bool running) { frm_Mnu().mk_DXF->setEnabled(!running); });
  QObject::connect(&p, &Program::mainClosing, [] {
    frm_Design.unload();
    frm_fig.unload();
    frm_Input.unload();
  });
  QObject::connect(&p, &Program::mainClosed, [] { frm_DXFOUT.unload(); });
}

void unload_All() {
  frm_Design.unload();
  frm_fig.unload();
  frm_Input.unload();
  frm_DXFOUT.unload();
  frm_Mnu.unload();
}

}  // namespace kelmo

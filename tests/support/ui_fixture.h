#pragma once
// Widget tests: an offscreen application, the seams recorded, and a watchdog
// that fails a test leaving a modal window open instead of hanging on it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "app/wiring.h"
#include "files/globals.h"
#include "geometry/globals.h"
#include "support/file_fixture.h"
#include "support/memory_table.h"
#include "ui/frm_Input/frm_Input.h"
#include "ui/frm_Mnu/frm_Mnu.h"
#include "ui/platform/platform.h"

namespace kelmo {

struct FileDialogRecorder {
  std::vector<FileDialogRequest> requests;
  QString answer;  // what the "user" picks; empty: cancelled
  void install() {
    file_Dialog_Seam() = [this](QWidget*, const FileDialogRequest& r) {
      requests.push_back(r);
      return answer;
    };
  }
};

class Watchdog {
 public:
  Watchdog() {
    timer_.setInterval(50);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        unexpected_ << modal->windowTitle();
        modal->close();
      }
    });
    timer_.start();
  }
  QStringList unexpected() const { return unexpected_; }
  // For a test that looks at a real modal window itself.
  void suspend() { timer_.stop(); }
  void resume() { timer_.start(); }

 private:
  QTimer timer_;
  QStringList unexpected_;
};

class UiTest : public ::testing::Test {
 protected:
  ProgramDir dir;
  MessageRecorder rec;
  FileDialogRecorder files;
  Watchdog watchdog;

  void SetUp() override {
    set_Unattended(false);
    rec.install();
    files.install();
    fil_Ini = dir.file("Kelmo.ini");
    fil_Dxf = dir.file("Kelmo.dxf");
    int_Cnt = 3;
    msg_Chk.clear();
  }
  void TearDown() override {
    unload_All();
    QCoreApplication::processEvents();
    EXPECT_TRUE(watchdog.unexpected().isEmpty())
        << "unexpected modal: " << watchdog.unexpected().join(", ").toStdString();
  }

  // The main window as Main leaves it.
  FrmMnu& mnu() { return frm_Mnu(); }
  FrmInput& in() { return frm_Input(); }

  void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  void type(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
  }
  // Fills rows 0 .. n-1 (applying the count first) with X, Y, R and flags.
  void enter(const std::vector<MemRow>& rows, int rev = 0);
  std::vector<QString> messages() const { return rec.texts(); }
};

}  // namespace kelmo

// The main of the widget tests: one offscreen application for all of them.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/mod_Main.h"

namespace {
QtMessageHandler next_Handler = nullptr;
// The offscreen platform says so at every fixed-size window; nothing to see.
void quiet(QtMsgType type, const QMessageLogContext& context, const QString& msg) {
  if (msg.contains("propagateSizeHints")) return;
  if (next_Handler) next_Handler(type, context, msg);
}
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  next_Handler = qInstallMessageHandler(quiet);
  QApplication app(argc, argv);
  init_Platform();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

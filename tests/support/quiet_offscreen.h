#pragma once
// The offscreen platform warns at every fixed-size window that it cannot
// pass size hints on; there is nothing to see in that.
#include <QtGlobal>

inline QtMessageHandler& next_Message_Handler() {
  static QtMessageHandler next = nullptr;
  return next;
}

inline void quiet_Message(QtMsgType type, const QMessageLogContext& context, const QString& msg) {
  if (msg.contains("propagateSizeHints")) return;
  if (next_Message_Handler()) next_Message_Handler()(type, context, msg);
}

inline void quiet_Offscreen() { next_Message_Handler() = qInstallMessageHandler(quiet_Message); }

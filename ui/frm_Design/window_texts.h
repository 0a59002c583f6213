#pragma once
// The texts that more than one place of the belt design window shows, each
// written once: a box and its twin on another tab, a button and the file
// dialog it opens.
#include <QString>

#include "system/translate.h"

namespace kelmo {

inline QString window_Title() { return kelmo::tr("ベルト設計"); }

// The file dialogs of layouts, and the buttons that open them.
inline QString open_Layout_Title() { return kelmo::tr("配置ファイルを開く"); }
inline QString save_Layout_Title() { return kelmo::tr("配置ファイルに保存"); }
inline QString layout_Filter() { return kelmo::tr("Kelmo 配置ファイル (*.kelmo)"); }

// The installation tension's box and caption, on the drive tab and the open belt's.
inline QString tension_Caption() { return kelmo::tr("初張力 N"); }
inline QString tension_Box_Name() { return kelmo::tr("取り付け時の初張力（N）"); }
// A belt's width, on the sizing tab and the open belt's.
inline QString width_Caption() { return kelmo::tr("幅 mm"); }

}  // namespace kelmo

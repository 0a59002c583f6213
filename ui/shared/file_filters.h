#pragma once
// The file dialogs' filters that more than one window offers.
#include <QString>

#include "system/translate.h"

namespace kelmo {

inline QString dxf_Filter() { return kelmo::tr("DXFファイル (*.[Dd][Xx][Ff])"); }
inline QString all_Files_Filter() { return kelmo::tr("すべてのファイル (*)"); }

}  // namespace kelmo

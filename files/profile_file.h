#pragma once
// The belt profiles: the built-in ones and the user's own, from
// profiles.csv beside belts.csv. One profile a line, its kind first:
//   v,NAME,TOP,HEIGHT,DATUM_OFFSET,KG_PER_M,MIN_DATUM,MAX_SPEED,REF_LENGTH,C1,C2,C3,C4,LENGTHS
//   sync,NAME,PITCH,PLD,THICKNESS,TOOTH_HEIGHT,MIN_TEETH,KG_PER_M_MM,N_PER_MM,MAX_SPEED,WIDTHS
//   flat,NAME,N_PER_MM,KG_PER_M_MM,MU,THICKNESS,MAX_SPEED,WIDTHS
// (lists separated by blanks); a name already known is replaced.
#include <QString>
#include <QStringList>

#include "design/profiles.h"

namespace kelmo {

QString profiles_File();

// The built-in profiles with the lines of `file` added, when it exists; a
// message per line that could not be read, naming the file and the line.
kelmo::Profiles belt_Profiles(const QString& file, QStringList* problems);

}  // namespace kelmo

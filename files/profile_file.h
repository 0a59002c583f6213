#pragma once
// The belt profiles: the built-in ones and the user's own, from
// profiles.csv beside belts.csv. One profile a line, its kind first:
//   v,NAME,TOP,HEIGHT,DATUM_OFFSET,KG_PER_M,MIN_DATUM,MAX_SPEED,REF_LENGTH,C1,C2,C3,C4,LENGTHS[,MIN_BACK]
//   sync,NAME,PITCH,PLD,THICKNESS,TOOTH_HEIGHT,MIN_TEETH,KG_PER_M_MM,N_PER_MM,MAX_SPEED,WIDTHS[,MIN_BACK[,EA_PER_MM]]
//   flat,NAME,N_PER_MM,KG_PER_M_MM,MU,THICKNESS,MAX_SPEED,WIDTHS
// (lists separated by blanks; MIN_BACK, the least diameter of a flat pulley
// on the belt's back, left out: the usual rule, `v_Min_Back`,
// `sync_Min_Back`; EA_PER_MM, the axial stiffness in N per mm of width, left
// out: not known); a name already known is replaced.
#include <QString>
#include <QStringList>

#include "design/profiles.h"

namespace kelmo {

QString profiles_File();

// The built-in profiles with the lines of `file` added, when it exists; a
// message per line that could not be read, naming the file and the line.
Profiles belt_Profiles(const QString& file, QStringList* problems);
// The built-in profiles with the lines of each of `files` in turn (a later
// line replaces a profile of the same name).
Profiles belt_Profiles(const QStringList& files, QStringList* problems);

}  // namespace kelmo

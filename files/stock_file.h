#pragma once
// The stock belts: the built-in series and the user's own, from belts.csv in
// the settings folder (lines NAME,SIZE[,PITCH]: a whole tooth count for a
// timing profile, a datum length in mm for a V belt; a new name with a pitch
// is a timing profile of that pitch; no quoted fields).
#include <QString>
#include <QStringList>
#include <vector>

#include "design/profiles.h"
#include "design/stock_belts.h"

namespace kelmo {

// A list of belts is small: past this the file is read no further.
inline constexpr qint64 kBeltsFileMax = 1 << 20;

// Where the user's stock belts are kept beside the settings file.
QString belts_File();

// The files a user's list `name` (belts.csv, profiles.csv) is read from:
// `named` when a command names one, or else the one in the user's data
// folder ($XDG_DATA_HOME/kelmo, for a copy whose settings cannot be kept)
// and the one beside the settings file, in that order.
QStringList user_List_Files(const QString& named, const QString& name);

// The built-in series with the lines of `file` added, when it exists; one
// message naming the file and the first lines that could not be read (the
// rest counted), one when it is no ordinary file or goes on too long.
std::vector<StockSeries> stock_Belts(const QString& file, QStringList* problems);

// The built-in series, one for each V section of `profiles` that has none,
// and the lines of each of `files` in turn. A name that is a timing profile
// of `profiles` is a belt of its pitch, given by its tooth count.
std::vector<StockSeries> stock_Belts(const QStringList& files, const Profiles& profiles,
                                     QStringList* problems);

}  // namespace kelmo

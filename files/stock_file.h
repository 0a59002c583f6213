#pragma once
// The stock belts: the built-in series and the user's own, from belts.csv in
// the settings folder (lines NAME,SIZE[,PITCH]: a whole tooth count for a
// timing profile, a datum length in mm for a V belt; a new name with a pitch
// is a timing profile of that pitch; no quoted fields).
#include <QString>
#include <QStringList>
#include <vector>

#include "design/stock_belts.h"

namespace kelmo {

// A list of belts is small: past this the file is read no further.
inline constexpr qint64 kBeltsFileMax = 1 << 20;

// Where the user's stock belts are kept.
QString belts_File();

// The built-in series with the lines of `file` added, when it exists; one
// message naming the file and the first lines that could not be read (the
// rest counted), one when it is no ordinary file or goes on too long.
std::vector<kelmo::StockSeries> stock_Belts(const QString& file, QStringList* problems);

}  // namespace kelmo

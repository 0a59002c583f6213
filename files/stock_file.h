#pragma once
// The stock belts: the built-in series and the user's own, from belts.csv in
// the settings folder (lines NAME,SIZE[,PITCH]: a whole tooth count for a
// timing profile, a datum length in mm for a V belt; a new name with a pitch
// is a timing profile of that pitch; no quoted fields).
#include <QString>
#include <QStringList>
#include <vector>

#include "design/stock_belts.h"

// Where the user's stock belts are kept.
QString belts_File();

// The built-in series with the lines of `file` added, when it exists; a
// message per line that could not be read, naming the file and the line.
std::vector<kelmo::StockSeries> stock_Belts(const QString& file, QStringList* problems);

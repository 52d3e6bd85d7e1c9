#pragma once

#include "domain/project/Project.h"

#include <QByteArray>
#include <QList>

// The weekly ledger as a spreadsheet file.
namespace brelmora {

// UTF-8 with a byte-order mark (spreadsheet programs then read Vietnamese correctly), one header
// row and one row per week in list order, CRLF line ends. Dates stay "YYYY-MM-DD", amounts and
// counts are plain integers, percentages have a decimal point; an unknown value is an empty cell.
QByteArray weeklyMetricsCsv(const QList<WeeklyMetric>& weeks);

}  // namespace brelmora

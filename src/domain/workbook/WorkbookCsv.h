#pragma once

#include "domain/project/Project.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Spreadsheet files: the writer every export uses, and the equipment list and staffing plan.
namespace brelmora {

using CsvRows = QList<QStringList>;

// Fields separated by commas, rows ended by CRLF; a field holding a comma, a quote or a line
// break is quoted, with its quotes doubled.
QString csvText(const CsvRows& rows);
// UTF-8 with a byte-order mark: without it spreadsheet programs misread Vietnamese letters.
QByteArray csvFileBytes(const CsvRows& rows);

// A header row in Vietnamese, then one row per item or position; amounts are plain integers in
// đồng and unknown values are empty.
CsvRows equipmentCsvRows(const Project& project);
CsvRows staffingCsvRows(const Project& project);

}  // namespace brelmora

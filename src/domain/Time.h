#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace brelmora {

// Today's calendar date in Hanoi (the instant plus seven hours), whatever the machine's zone.
QDate hanoiToday(const QDateTime& now);

// The instant as stored in documents, "2026-10-09T07:40:48.688Z"; empty for an invalid instant.
QString formatIsoTimestampUtc(const QDateTime& instant);

}  // namespace brelmora

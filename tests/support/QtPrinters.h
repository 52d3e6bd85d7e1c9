#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <ostream>

// Lets GoogleTest print Qt values in failure messages.
inline void PrintTo(const QString& value, std::ostream* os) {
  *os << '"' << value.toStdString() << '"';
}
inline void PrintTo(const QByteArray& value, std::ostream* os) {
  *os << "QByteArray(\"" << value.toStdString() << "\")";
}
inline void PrintTo(const QVariant& value, std::ostream* os) {
  *os << "QVariant(" << value.typeName() << ", " << value.toString().toStdString() << ")";
}

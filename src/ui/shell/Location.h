#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace brelmora {

// A screen address: "/site/abc?muc=thue#item", split into path, query and fragment.
struct Location {
  QString path = QStringLiteral("/");
  QList<std::pair<QString, QString>> query;  // decoded, in order
  QString fragment;                          // decoded, without "#"

  // Reads any text; never fails. A missing leading "/" is added and a trailing one dropped.
  static Location parse(const QString& address);
  QString toString() const;

  std::optional<QString> queryValue(const QString& key) const;
  // A copy with the parameter set (replacing every earlier value) or, for nullopt, removed.
  Location withQuery(const QString& key, const std::optional<QString>& value) const;
  // The decoded segments of the path ("/site/abc" → "site", "abc").
  QList<QString> segments() const;

  bool operator==(const Location& other) const = default;
};

}  // namespace brelmora

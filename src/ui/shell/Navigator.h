#pragma once

#include "ui/shell/Location.h"

#include <QObject>

namespace brelmora {

// The address history of the window: navigate adds an entry, replace rewrites the current one
// (tab changes), back and forward move through the entries.
class Navigator : public QObject {
  Q_OBJECT

 public:
  explicit Navigator(const QString& start = QStringLiteral("/"), QObject* parent = nullptr);

  const Location& current() const { return entries_.at(index_); }

  void navigate(const QString& address);
  void navigate(const Location& location);
  void replace(const Location& location);

  bool canGoBack() const { return index_ > 0; }
  bool canGoForward() const { return index_ + 1 < entries_.size(); }
  void back();
  void forward();

  qsizetype historySize() const { return entries_.size(); }

 signals:
  void locationChanged(const brelmora::Location& location);

 private:
  QList<Location> entries_;
  qsizetype index_ = 0;
};

}  // namespace brelmora

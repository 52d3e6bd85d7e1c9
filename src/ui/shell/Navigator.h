#pragma once

#include "ui/shell/Location.h"

#include <QObject>
#include <QPointer>

#include <functional>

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

  // A screen with unsaved work may hold a move to another path. The guard is asked first; it
  // answers true to hold the move and keeps `resume` to carry it out later (or drops it to
  // stay). Moves within the same path pass. The guard ends with its owner.
  using LeaveGuard = std::function<bool(std::function<void()> resume)>;
  void setLeaveGuard(QObject* owner, LeaveGuard guard);

 signals:
  void locationChanged(const brelmora::Location& location);

 private:
  bool held(const Location& target, std::function<void()> go);

  QList<Location> entries_;
  QPointer<QObject> guardOwner_;
  LeaveGuard guard_;
  bool resuming_ = false;
  qsizetype index_ = 0;
};

}  // namespace brelmora

#include "ui/shell/Navigator.h"

#include <QScopedValueRollback>

namespace brelmora {

namespace {
// Old entries beyond this are forgotten, so a long session does not grow without bound.
constexpr qsizetype kMaxHistory = 100;
}  // namespace

Navigator::Navigator(const QString& start, QObject* parent) : QObject(parent) {
  entries_.append(Location::parse(start));
}

void Navigator::navigate(const QString& address) {
  navigate(Location::parse(address));
}

void Navigator::setLeaveGuard(QObject* owner, LeaveGuard guard) {
  guardOwner_ = owner;
  guard_ = std::move(guard);
}

bool Navigator::held(const Location& target, std::function<void()> go) {
  if (resuming_ || guardOwner_.isNull() || !guard_ || target.path == current().path) return false;
  return guard_([this, go = std::move(go)] {
    const QScopedValueRollback<bool> resuming(resuming_, true);
    go();
  });
}

void Navigator::navigate(const Location& location) {
  if (location == current()) return;
  if (held(location, [this, location] { navigate(location); })) return;
  entries_.resize(index_ + 1);
  entries_.append(location);
  if (entries_.size() > kMaxHistory) entries_.removeFirst();
  index_ = entries_.size() - 1;
  emit locationChanged(current());
}

void Navigator::replace(const Location& location) {
  if (location == current()) return;
  if (held(location, [this, location] { replace(location); })) return;
  entries_[index_] = location;
  emit locationChanged(current());
}

void Navigator::back() {
  if (!canGoBack()) return;
  if (held(entries_.at(index_ - 1), [this] { back(); })) return;
  --index_;
  emit locationChanged(current());
}

void Navigator::forward() {
  if (!canGoForward()) return;
  if (held(entries_.at(index_ + 1), [this] { forward(); })) return;
  ++index_;
  emit locationChanged(current());
}

}  // namespace brelmora

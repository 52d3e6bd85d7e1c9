#include "ui/shell/Navigator.h"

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

void Navigator::navigate(const Location& location) {
  if (location == current()) return;
  entries_.resize(index_ + 1);
  entries_.append(location);
  if (entries_.size() > kMaxHistory) entries_.removeFirst();
  index_ = entries_.size() - 1;
  emit locationChanged(current());
}

void Navigator::replace(const Location& location) {
  if (location == current()) return;
  entries_[index_] = location;
  emit locationChanged(current());
}

void Navigator::back() {
  if (!canGoBack()) return;
  --index_;
  emit locationChanged(current());
}

void Navigator::forward() {
  if (!canGoForward()) return;
  ++index_;
  emit locationChanged(current());
}

}  // namespace brelmora

#pragma once

#include <QBoxLayout>
#include <QHash>
#include <QString>
#include <QWidget>

#include <concepts>
#include <functional>
#include <vector>

namespace brelmora {

// Keeps one widget per record, keyed by the record's id. Reconciling with a new list creates
// rows for new ids, deletes rows of vanished ids, reorders the rest, and updates a kept row only
// when its record changed (when records can be compared); untouched rows keep their widgets,
// focus and typed text.
template <typename Record, typename Row>
requires std::derived_from<Row, QWidget>
class KeyedList {
 public:
  using KeyOf = std::function<QString(const Record&)>;
  using Create = std::function<Row*(const Record&)>;
  using Update = std::function<void(Row*, const Record&)>;

  // Rows live in `layout` from position `firstIndex` on, in record order.
  KeyedList(QBoxLayout* layout, KeyOf keyOf, Create create, Update update, int firstIndex = 0)
      : layout_(layout),
        keyOf_(std::move(keyOf)),
        create_(std::move(create)),
        update_(std::move(update)),
        first_(firstIndex) {}

  template <typename Range>
  void reconcile(const Range& records) {
    QHash<QString, Entry> kept;
    std::vector<QString> order;
    for (const Record& record : records) {
      const QString key = keyOf_(record);
      if (kept.contains(key)) continue;  // a repeated id shows once
      auto found = entries_.find(key);
      if (found == entries_.end()) {
        kept.insert(key, Entry{create_(record), record});
      } else {
        Entry entry = found.value();
        if (!sameRecord(entry.record, record)) {
          update_(entry.row, record);
          entry.record = record;
        }
        kept.insert(key, entry);
        entries_.erase(found);
      }
      order.push_back(key);
    }
    for (const Entry& gone : std::as_const(entries_)) {
      layout_->removeWidget(gone.row);
      delete gone.row;
    }
    entries_ = std::move(kept);
    order_ = order;
    int position = first_;
    for (const QString& key : order_) {
      Row* row = entries_.value(key).row;
      // Comparing the item at the position is constant time; indexOf would make this quadratic.
      const QLayoutItem* at = layout_->itemAt(position);
      if (at == nullptr || at->widget() != row) {
        layout_->removeWidget(row);
        layout_->insertWidget(position, row);
      }
      ++position;
    }
  }

  Row* row(const QString& key) const { return entries_.value(key).row; }
  qsizetype size() const { return entries_.size(); }
  const std::vector<QString>& keys() const { return order_; }

 private:
  struct Entry {
    Row* row = nullptr;
    Record record{};
  };

  static bool sameRecord(const Record& a, const Record& b) {
    if constexpr (std::equality_comparable<Record>) {
      return a == b;
    } else {
      return false;
    }
  }

  QBoxLayout* layout_;
  KeyOf keyOf_;
  Create create_;
  Update update_;
  int first_;
  QHash<QString, Entry> entries_;
  std::vector<QString> order_;
};

}  // namespace brelmora

#pragma once

#include <QStringView>

#include <vector>

namespace brelmora {

// Positions of records by id, for the paths that join thousands of records by id on every edit
// (recipe lines to ingredients, menu items to recipes). An open-addressing table over borrowed
// texts with a cheap hash: the strings it was filled from must outlive it unchanged.
class IdIndex {
 public:
  IdIndex() = default;
  explicit IdIndex(qsizetype expected) { reserve(expected); }

  void reserve(qsizetype expected);
  // Adds the id unless it is already there, so the first of duplicated ids wins.
  void insert(QStringView id, qsizetype position);
  // The position stored for the id, or -1.
  qsizetype find(QStringView id) const;
  qsizetype size() const { return qsizetype(entries_.size()); }

 private:
  // Slots hold a part of the hash and the entry's place, so probing walks 8-byte slots and
  // reads an id's text only when the hash part matches.
  struct Slot {
    quint32 hash = 0;
    qint32 entry = -1;  // -1: empty; a document's size limit keeps ids far below 2^31
  };
  struct Entry {
    QStringView id;
    qsizetype position;
  };

  static size_t hashOf(QStringView id);
  void grow(size_t capacity);

  std::vector<Slot> slots_;
  std::vector<Entry> entries_;
  size_t mask_ = 0;
};

}  // namespace brelmora

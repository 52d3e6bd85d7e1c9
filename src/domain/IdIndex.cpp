#include "domain/IdIndex.h"

#include <cstring>

namespace brelmora {

namespace {

constexpr size_t kMultiplier = 0x9E3779B97F4A7C15ull;

size_t mix(size_t h) {
  h ^= h >> 32;
  h *= kMultiplier;
  return h ^ (h >> 29);
}

bool sameText(QStringView a, QStringView b) {
  return a.size() == b.size() &&
         (a.isEmpty() || a.data() == b.data() ||
          std::memcmp(a.data(), b.data(), size_t(a.size()) * sizeof(QChar)) == 0);
}

}  // namespace

size_t IdIndex::hashOf(QStringView id) {
  // Eight bytes at a time: ids are uuids, so a multiplicative mix spreads them well enough.
  // Texts are read in whole words only; a byte-wise tail costs a store-forwarding stall.
  const auto* bytes = reinterpret_cast<const unsigned char*>(id.data());
  const size_t length = size_t(id.size()) * sizeof(QChar);
  size_t h = length * kMultiplier;
  const auto take = [&h](quint64 chunk) {
    h = (h ^ chunk) * kMultiplier;
    h ^= h >> 31;
  };
  if (length >= 8) {
    size_t at = 0;
    for (; at + 8 < length; at += 8) {
      quint64 chunk;
      std::memcpy(&chunk, bytes + at, 8);
      take(chunk);
    }
    // The last eight bytes, overlapping the previous word when the length is not a multiple.
    quint64 last;
    std::memcpy(&last, bytes + length - 8, 8);
    take(last);
  } else if (length >= 4) {
    quint32 first;
    quint32 last;
    std::memcpy(&first, bytes, 4);
    std::memcpy(&last, bytes + length - 4, 4);
    take(quint64(first) << 32 | last);
  } else if (length == 2) {
    quint16 only;
    std::memcpy(&only, bytes, 2);
    take(only);
  }
  return mix(h);
}

void IdIndex::reserve(qsizetype expected) {
  size_t capacity = 16;
  while (capacity < size_t(expected) * 2)
    capacity *= 2;
  entries_.reserve(size_t(expected));
  if (capacity > slots_.size()) grow(capacity);
}

void IdIndex::grow(size_t capacity) {
  slots_.assign(capacity, Slot{});
  mask_ = capacity - 1;
  for (size_t e = 0; e < entries_.size(); ++e) {
    const size_t hash = hashOf(entries_[e].id);
    size_t i = hash & mask_;
    while (slots_[i].entry >= 0)
      i = (i + 1) & mask_;
    slots_[i] = {quint32(hash >> 32), qint32(e)};
  }
}

void IdIndex::insert(QStringView id, qsizetype position) {
  if ((entries_.size() + 1) * 2 > slots_.size()) grow(slots_.empty() ? 16 : slots_.size() * 2);
  const size_t hash = hashOf(id);
  const auto tag = quint32(hash >> 32);
  for (size_t i = hash & mask_;; i = (i + 1) & mask_) {
    Slot& slot = slots_[i];
    if (slot.entry < 0) {
      slot = {tag, qint32(entries_.size())};
      entries_.push_back({id, position});
      return;
    }
    if (slot.hash == tag && sameText(entries_[size_t(slot.entry)].id, id)) return;
  }
}

qsizetype IdIndex::find(QStringView id) const {
  if (slots_.empty()) return -1;
  const size_t hash = hashOf(id);
  const auto tag = quint32(hash >> 32);
  for (size_t i = hash & mask_;; i = (i + 1) & mask_) {
    const Slot& slot = slots_[i];
    if (slot.entry < 0) return -1;
    if (slot.hash == tag) {
      const Entry& entry = entries_[size_t(slot.entry)];
      if (sameText(entry.id, id)) return entry.position;
    }
  }
}

}  // namespace brelmora

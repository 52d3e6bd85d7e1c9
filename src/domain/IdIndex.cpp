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

bool sameText(const QChar* a, const QChar* b, qsizetype length) {
  return a == b || std::memcmp(a, b, size_t(length) * sizeof(QChar)) == 0;
}

}  // namespace

size_t IdIndex::hashOf(QStringView id) {
  // Eight bytes at a time: ids are uuids, so a multiplicative mix spreads them well enough.
  const auto* bytes = reinterpret_cast<const unsigned char*>(id.data());
  size_t length = size_t(id.size()) * sizeof(QChar);
  size_t h = length * kMultiplier;
  for (; length >= 8; bytes += 8, length -= 8) {
    quint64 chunk;
    std::memcpy(&chunk, bytes, 8);
    h = (h ^ chunk) * kMultiplier;
    h ^= h >> 31;
  }
  quint64 tail = 0;
  if (length > 0) std::memcpy(&tail, bytes, length);
  return mix(h ^ tail);
}

void IdIndex::reserve(qsizetype expected) {
  size_t capacity = 16;
  while (capacity < size_t(expected) * 2)
    capacity *= 2;
  if (capacity > slots_.size()) grow(capacity);
}

void IdIndex::grow(size_t capacity) {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(capacity, Slot{});
  mask_ = capacity - 1;
  for (const Slot& slot : old) {
    if (slot.length < 0) continue;
    size_t i = slot.hash & mask_;
    while (slots_[i].length >= 0)
      i = (i + 1) & mask_;
    slots_[i] = slot;
  }
}

void IdIndex::insert(QStringView id, qsizetype position) {
  if (size_t(count_ + 1) * 2 > slots_.size()) grow(slots_.empty() ? 16 : slots_.size() * 2);
  const size_t hash = hashOf(id);
  size_t i = hash & mask_;
  for (;; i = (i + 1) & mask_) {
    Slot& slot = slots_[i];
    if (slot.length < 0) {
      slot = {id.data(), id.size(), position, hash};
      ++count_;
      return;
    }
    if (slot.hash == hash && slot.length == id.size() && sameText(slot.data, id.data(), id.size()))
      return;
  }
}

qsizetype IdIndex::find(QStringView id) const {
  if (slots_.empty()) return -1;
  const size_t hash = hashOf(id);
  for (size_t i = hash & mask_;; i = (i + 1) & mask_) {
    const Slot& slot = slots_[i];
    if (slot.length < 0) return -1;
    if (slot.hash == hash && slot.length == id.size() && sameText(slot.data, id.data(), id.size()))
      return slot.position;
  }
}

}  // namespace brelmora

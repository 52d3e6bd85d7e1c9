#pragma once

#include "game/GameCatalog.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace brelmora::game {

enum class CustomerStatus { Coming, Waiting, Served, Left };

struct Customer {
  int id = 0;  // 1-based position in the schedule
  QString drinkId;
  qint64 arriveAt = 0;
  qint64 leaveAt = 0;
  int look = 0;  // one of six figures, 0-5
  CustomerStatus status = CustomerStatus::Coming;
  std::optional<qint64> servedAt;
};

QString statusName(CustomerStatus status);

// The customers of one run of a shift, drawn from the seed.
QList<Customer> scheduleShift(const ShiftDef& shift, std::uint32_t seed);

}  // namespace brelmora::game

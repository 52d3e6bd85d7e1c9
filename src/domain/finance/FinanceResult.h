#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace brelmora {

// One problem with a calculator's inputs. field is a finance field name, "fixedCosts.{id}" for
// one fixed-cost row, or "fixedCosts" for the list.
struct FinanceMessage {
  QString field;
  QString code;
  QString message;
  bool operator==(const FinanceMessage&) const = default;
};

// Either a value with the warnings that accompany it, or the issues that made it unavailable.
template <class T>
struct FinanceResult {
  std::optional<T> value;          // set exactly when there is no issue
  QList<FinanceMessage> warnings;  // only when ok
  QList<FinanceMessage> issues;    // only when not ok
  bool ok() const { return value.has_value(); }
};

}  // namespace brelmora

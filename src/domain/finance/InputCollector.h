#pragma once

#include "domain/finance/FinanceResult.h"
#include "domain/project/SectionRecords.h"

#include <QList>
#include <QString>

#include <optional>

namespace brelmora {

// Reads one calculator's inputs in a fixed order and keeps the issues and warnings in that order.
class InputCollector {
 public:
  struct Bounds {
    double min = 0;
    std::optional<double> max;
    bool integer = false;
  };
  static constexpr Bounds kPercent{0, 100, false};
  static constexpr Bounds kMoney{0, std::nullopt, true};

  // Null, absent or NaN: MISSING (label plus hint) and 0.
  double required(QStringView field, std::optional<double> value, Bounds bounds,
                  QStringView hint = {});
  // Null or absent: TREATED_AS_ZERO and 0.
  double optional(QStringView field, std::optional<double> value, Bounds bounds);
  // The monthly fixed costs: the rows with an amount summed, the others excluded with a warning.
  double fixedCosts(const QList<FixedCost>& rows);

  bool hasIssues() const { return !issues_.isEmpty(); }

  template <class T>
  FinanceResult<T> result(T value) const {
    FinanceResult<T> out;
    if (issues_.isEmpty()) {
      out.value = std::move(value);
      out.warnings = warnings_;
    } else {
      out.issues = issues_;
    }
    return out;
  }

 private:
  double check(QStringView field, double value, Bounds bounds);

  QList<FinanceMessage> issues_;
  QList<FinanceMessage> warnings_;
};

}  // namespace brelmora

/*
 * Validates one calculator's numeric inputs one at a time. A problem recorded as an issue makes
 * the result unavailable, while a warning travels with the value. Each rejected input comes back
 * as 0, so the caller can keep computing without branching. required and optional differ only in
 * how an absent value is treated; both then pass through check, which applies the bounds and the
 * integer rule. fixedCosts handles the rows separately and adds a list-level issue when no row has
 * an amount.
 */
#include "domain/finance/InputCollector.h"

#include "domain/finance/FinanceCalculators.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// Bounds as plain numbers, without grouping: "0", "31", "0.5".
QString plainNumber(double value) {
  // Whole values below 1e15 print through qint64, so 31 reads "31" with no exponent, and the cap
  // keeps the cast inside qint64's range. Anything else, such as 0.5, prints with up to 15
  // significant digits.
  if (std::trunc(value) == value && std::fabs(value) < 1e15) return QString::number(qint64(value));
  return QString::number(value, 'g', 15);
}

}  // namespace

double InputCollector::required(QStringView field, std::optional<double> value, Bounds bounds,
                                QStringView hint) {
  // NaN counts as missing here, not out of range. The hint is appended directly after the label.
  if (!value || std::isnan(*value)) {
    issues_.append(
        {field.toString(), u"MISSING"_s, u"Cần nhập %1%2."_s.arg(financeFieldLabel(field), hint)});
    return 0;
  }
  return check(field, *value, bounds);
}

double InputCollector::optional(QStringView field, std::optional<double> value, Bounds bounds) {
  // Only an absent value becomes a warning. A present NaN falls through to check and is rejected
  // as OUT_OF_RANGE because it is not finite.
  if (!value) {
    warnings_.append({field.toString(), u"TREATED_AS_ZERO"_s,
                      u"Chưa nhập %1; đang tính bằng 0."_s.arg(financeFieldLabel(field))});
    return 0;
  }
  return check(field, *value, bounds);
}

double InputCollector::check(QStringView field, double value, Bounds bounds) {
  // An absent max means no upper limit, shown as "∞", so kMoney accepts anything from 0 up. The
  // range test runs first, so a value failing both tests gives only this one issue.
  if (!std::isfinite(value) || value < bounds.min || (bounds.max && value > *bounds.max)) {
    issues_.append(
        {field.toString(), u"OUT_OF_RANGE"_s,
         u"%1 phải nằm trong khoảng %2–%3."_s.arg(financeFieldLabel(field), plainNumber(bounds.min),
                                                  bounds.max ? plainNumber(*bounds.max) : u"∞"_s)});
    return 0;
  }
  // Reached only by in-range values; for example, 12.5 checked against kMoney gives NOT_INTEGER.
  if (bounds.integer && std::trunc(value) != value) {
    issues_.append({field.toString(), u"NOT_INTEGER"_s,
                    u"%1 phải là số nguyên."_s.arg(financeFieldLabel(field))});
    return 0;
  }
  return value;
}

double InputCollector::fixedCosts(const QList<FixedCost>& rows) {
  double total = 0;
  bool anyAmount = false;
  for (const FixedCost& row : rows) {
    const QString field = u"fixedCosts."_s + row.id;
    // A row without an amount is warned about and skipped, and it does not count toward anyAmount.
    if (!row.amountVnd) {
      warnings_.append({field, u"EXCLUDED_UNKNOWN"_s,
                        u"Chưa nhập “%1”; khoản này chưa được tính."_s.arg(row.label)});
      continue;
    }
    anyAmount = true;
    // A negative amount still counts as entered, so it yields its own OUT_OF_RANGE issue without
    // also triggering the list-level MISSING.
    if (*row.amountVnd < 0) {
      issues_.append(
          {field, u"OUT_OF_RANGE"_s, u"“%1” phải là số đồng không âm."_s.arg(row.label)});
      continue;
    }
    total += double(*row.amountVnd);
  }
  // An empty list, or rows that are all blank, gives the list-level MISSING issue, and the total
  // returned is then 0.
  if (!anyAmount) {
    issues_.append(
        {u"fixedCosts"_s, u"MISSING"_s,
         u"Cần nhập ít nhất một chi phí cố định hằng tháng (ví dụ tiền thuê, lương)."_s});
  }
  return total;
}

}  // namespace brelmora

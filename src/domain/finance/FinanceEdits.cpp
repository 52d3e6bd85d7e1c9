/*
 * Builds ProjectEdit functions that copy a Project, change its finance section or the founder's
 * capital, and return the copy, so the Project passed in is never modified. Most go through
 * updateFinance, whose lambda gets the copy's Finance and the unchanged original project.
 * Whole-number fields go through storedInteger, so an invalid amount is stored as an out-of-range
 * value rather than rounded. rampUpAfterInput is a pure helper that works out the list a later
 * setRampUp stores.
 */
#include "domain/finance/FinanceEdits.h"

#include "domain/Id.h"
#include "domain/finance/Scenarios.h"
#include "domain/project/Codes.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// A whole value as stored. Anything that is not a whole number the document can hold becomes a
// value validation refuses, so the save fails visibly instead of storing a changed amount.
qint64 storedInteger(double value) {
  // Example: 12.5 is not whole, so it becomes 2^53 and -3.5 becomes -2^53. NaN fails the `value <
  // 0` test and maps to +2^53.
  constexpr double kBeyond = 9007199254740992.0;  // 2^53, one past the largest stored integer
  if (!std::isfinite(value) || std::trunc(value) != value || std::fabs(value) >= kBeyond) {
    return value < 0 ? -qint64(kBeyond) : qint64(kBeyond);
  }
  // Reached only for whole values below 2^53 in magnitude, so the cast keeps the exact value.
  return qint64(value);
}

// A null amount stays null and is not turned into 0.
std::optional<qint64> storedMoney(std::optional<double> value) {
  return value ? std::optional<qint64>(storedInteger(*value)) : std::nullopt;
}

// Sort key for setStartupAmount: the category's index in startupCostCategories().
qsizetype startupOrder(QStringView code) {
  const qsizetype at = startupCostCategories().indexOf(code);
  return at >= 0 ? at : startupCostCategories().size();  // unknown codes sort last
}

}  // namespace

ProjectEdit updateFinance(std::function<void(Finance&, const Project&)> change) {
  return [change = std::move(change)](const Project& project) {
    // Copying first keeps the caller's project as it is. The change reads the copy's finance, and
    // the original is passed in for lookups.
    Project next = project;
    change(next.finance, project);
    return next;
  };
}

ProjectEdit setFinanceNumber(const QString& field, std::optional<double> value) {
  return updateFinance([field, value](Finance& f, const Project&) {
    // Percent fields and ordersPerDay are stored unrounded. Money fields go through storedMoney
    // and days through storedInteger.
    if (field == u"ordersPerDay")
      f.ordersPerDay = value;
    else if (field == u"operatingDaysPerMonth") {
      // Days become a stored integer first and are then clamped to -1..1000. Example: 26.5 gives
      // 2^53, which the clamp turns into 1000.
      f.operatingDaysPerMonth =
          value ? std::optional<int>(int(std::clamp<qint64>(storedInteger(*value), -1, 1000)))
                : std::nullopt;
    } else if (field == u"averageTicketVnd")
      f.averageTicketVnd = storedMoney(value);
    else if (field == u"promotionPercent")
      f.promotionPercent = value;
    else if (field == u"salesTaxPercent")
      f.salesTaxPercent = value;
    else if (field == u"deliverySharePercent")
      f.deliverySharePercent = value;
    else if (field == u"deliveryCommissionPercent")
      f.deliveryCommissionPercent = value;
    else if (field == u"paymentFeePercent")
      f.paymentFeePercent = value;
    else if (field == u"cogsPerOrderVnd")
      f.cogsPerOrderVnd = storedMoney(value);
    else if (field == u"packagingPerOrderVnd")
      f.packagingPerOrderVnd = storedMoney(value);
  });
}

ProjectEdit setVariableCostSource(const QString& source) {
  return updateFinance([source](Finance& f, const Project&) { f.variableCostSource = source; });
}

ProjectEdit setCapital(std::optional<qint64> capitalVnd) {
  return [capitalVnd](const Project& project) {
    Project next = project;
    next.founder.capitalVnd = capitalVnd;
    return next;
  };
}

ProjectEdit addFixedCost(const QString& category) {
  // The id and label are fixed when the edit is built, so each run appends a row with this same
  // id.
  const FixedCost row{newId(), category, fixedCostCategories().label(category), std::nullopt};
  return updateFinance([row](Finance& f, const Project&) { f.fixedCosts.append(row); });
}

ProjectEdit setFixedCostAmount(const QString& id, std::optional<qint64> amountVnd) {
  return updateFinance([id, amountVnd](Finance& f, const Project&) {
    // Every row with this id gets the amount. An unknown id changes nothing.
    for (FixedCost& row : f.fixedCosts) {
      if (row.id == id) row.amountVnd = amountVnd;
    }
  });
}

ProjectEdit removeFixedCost(const QString& id) {
  return updateFinance([id](Finance& f, const Project&) {
    // Removes every row with this id.
    f.fixedCosts.removeIf([&id](const FixedCost& row) { return row.id == id; });
  });
}

ProjectEdit useRentForFixedCosts(qint64 rentVnd) {
  const QString id = newId();
  return updateFinance([rentVnd, id](Finance& f, const Project&) {
    for (FixedCost& row : f.fixedCosts) {
      // Only the first RENT row is changed, and the return stops the loop before any append.
      if (row.category == u"RENT") {
        row.amountVnd = rentVnd;
        return;
      }
    }
    f.fixedCosts.append({id, u"RENT"_s, fixedCostCategories().label(u"RENT"), rentVnd});
  });
}

ProjectEdit setStartupAmount(const QString& category, StartupAmount which,
                             std::optional<qint64> amountVnd) {
  return updateFinance([category, which, amountVnd](Finance& f, const Project&) {
    // Starting row for a category that has no row yet.
    StartupCost row{category, std::nullopt, std::nullopt, std::nullopt};
    for (qsizetype i = 0; i < f.startupCosts.size(); ++i) {
      if (f.startupCosts[i].category == category) {
        // Taking the row out means that leaving it out below deletes it, and appending it puts it
        // back before the sort.
        row = f.startupCosts.takeAt(i);
        break;
      }
    }
    (which == StartupAmount::Expected ? row.expectedVnd : row.actualVnd) = amountVnd;
    if (row.expectedVnd || row.actualVnd || row.note) f.startupCosts.append(row);
    // stable_sort keeps rows with equal keys, such as several unknown categories, in their
    // existing order.
    std::stable_sort(f.startupCosts.begin(), f.startupCosts.end(),
                     [](const StartupCost& a, const StartupCost& b) {
                       return startupOrder(a.category) < startupOrder(b.category);
                     });
  });
}

std::optional<QList<double>> rampUpAfterInput(const QList<double>& current, int k,
                                              const QString& text) {
  // k outside 1..12 is ignored.
  if (k < 1 || k > 12) return std::nullopt;
  QList<double> next = current;
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) {
    // Example: current {50, 70, 85}, k = 2, blank text gives {50}. A list already shorter is
    // unchanged, so nullopt comes back.
    if (next.size() > k - 1) next.resize(k - 1);
  } else {
    QString number = trimmed;
    const qsizetype comma = number.indexOf(u',');
    // Only the first comma is changed, so "1,5" parses as 1.5.
    if (comma >= 0) number[comma] = u'.';
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0 || value > 200) return std::nullopt;
    // Example: current {}, k = 3, text "80" gives {100, 100, 80}.
    while (next.size() < k - 1)
      next.append(100);
    if (next.size() >= k)
      next[k - 1] = value;
    else
      next.append(value);
  }
  // nullopt for an unchanged list lets the caller skip the edit.
  if (next == current) return std::nullopt;
  return next;
}

ProjectEdit setRampUp(const QList<double>& percents) {
  return updateFinance([percents](Finance& f, const Project&) { f.rampUpPercents = percents; });
}

ProjectEdit setCustomScenarioField(const QString& field, std::optional<double> percent) {
  return updateFinance([field, percent](Finance& f, const Project&) {
    const std::optional<ScenarioKey> key = scenarioKeyOfField(field);
    // A field with no scenario key does nothing.
    if (!key) return;
    // Starts from the stored set, or an empty one when none is stored.
    ScenarioChanges changes = f.customScenario.value_or(ScenarioChanges{});
    setScenarioChange(changes, *key, percent);
    f.customScenario =
        isEmptyChangeSet(changes) ? std::nullopt : std::optional<ScenarioChanges>(changes);
  });
}

ProjectEdit setCustomScenario(const ScenarioChanges& given) {
  // Zero fields mean "no change" and are not stored.
  ScenarioChanges changes;
  // Only the keys in kScenarioChangeKeys are copied, each through setScenarioChange, the same step
  // setCustomScenarioField uses.
  for (ScenarioKey key : kScenarioChangeKeys) {
    setScenarioChange(changes, key, scenarioChange(given, key));
  }
  // The set is normalized when the edit is built, and the edit only assigns it.
  return updateFinance([changes](Finance& f, const Project&) {
    f.customScenario =
        isEmptyChangeSet(changes) ? std::nullopt : std::optional<ScenarioChanges>(changes);
  });
}

}  // namespace brelmora

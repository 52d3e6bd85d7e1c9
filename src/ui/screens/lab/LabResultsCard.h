#pragma once

#include "domain/finance/Scenarios.h"
#include "ui/kit/Card.h"

#include <QList>
#include <QStringList>

class QLabel;

namespace brelmora {

// Card "Kết quả mỗi tháng": the monthly figures of the set being viewed, how its profit differs
// from the unchanged assumptions, and the break-even orders per day.
class LabResultsCard : public Card {
  Q_OBJECT

 public:
  explicit LabResultsCard(QWidget* parent = nullptr);

  void showResults(const ScenarioResult& current, const FinanceResult<MonthlyPnl>& unchanged);

  // "Name: value" for every line shown, in order.
  QStringList lineTexts() const;

 private:
  QLabel* addLine(const QString& name, bool strong);

  QList<QLabel*> names_;
  QList<QLabel*> values_;
};

}  // namespace brelmora

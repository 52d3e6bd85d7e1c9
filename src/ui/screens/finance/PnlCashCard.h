#pragma once

#include "ui/kit/Card.h"
#include "ui/screens/finance/FinanceServices.h"

#include <QList>

class QGridLayout;
class QLabel;

namespace brelmora {

class CashLineChart;
class Collapsible;
class MessageLines;
class Notice;
class RampUpInputs;
struct FinanceModel;
struct Project;

// "Lãi lỗ và dòng tiền": the steady month's P&L, how long the money lasts, the first months'
// sales and the simulated cash month by month.
class PnlCashCard : public Card {
  Q_OBJECT

 public:
  explicit PnlCashCard(const FinanceServices& services, QWidget* parent = nullptr);

  void showModel(const Project& project, const FinanceModel& model);

  // The 24-month cash line, under the simulation sentence; shown only with a simulation.
  CashLineChart* cashChart() const { return cashChart_; }

  QWidget* pnlRows() const { return pnlRows_; }
  QLabel* pnlValue(int row) const { return pnlValues_.at(row); }
  QLabel* profit() const { return pnlValues_.last(); }
  QLabel* pnlBasis() const { return basis_; }
  MessageLines* pnlIssues() const { return issues_; }
  QLabel* runway() const { return runway_; }
  Notice* noCash() const { return noCash_; }
  RampUpInputs* rampUp() const { return rampUp_; }
  QLabel* simulation() const { return simulation_; }
  Collapsible* monthly() const { return monthly_; }
  // Month m's cells: 0 month, 1 volume, 2 net cash flow, 3 cash left.
  QLabel* monthCell(int month, int column) const { return cells_.at((month - 1) * 4 + column); }

 private:
  QWidget* pnlRows_ = nullptr;
  QList<QLabel*> pnlValues_;
  QLabel* basis_ = nullptr;
  MessageLines* issues_ = nullptr;
  QLabel* runway_ = nullptr;
  Notice* noCash_ = nullptr;
  RampUpInputs* rampUp_ = nullptr;
  QLabel* simulation_ = nullptr;
  CashLineChart* cashChart_ = nullptr;
  Collapsible* monthly_ = nullptr;
  QList<QLabel*> cells_;
};

}  // namespace brelmora

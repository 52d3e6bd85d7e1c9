#pragma once

#include "ui/kit/Card.h"

class QLabel;

namespace brelmora {

class MessageLines;
class Notice;
struct FinanceModel;

// "Điểm hòa vốn": the orders a day that cover the fixed costs, or what is missing to tell.
class BreakEvenCard : public Card {
  Q_OBJECT

 public:
  explicit BreakEvenCard(QWidget* parent = nullptr);

  void showModel(const FinanceModel& model);

  QWidget* missing() const { return missing_; }
  MessageLines* issues() const { return issues_; }
  Notice* noBreakEven() const { return noBreakEven_; }
  QLabel* figure() const { return figure_; }
  QLabel* detail() const { return detail_; }
  QLabel* comparison() const { return comparison_; }
  MessageLines* assumptions() const { return assumptions_; }
  Notice* warnings() const { return warnings_; }
  MessageLines* warningLines() const { return warningLines_; }

 private:
  QWidget* missing_ = nullptr;
  MessageLines* issues_ = nullptr;
  Notice* noBreakEven_ = nullptr;
  QLabel* noBreakEvenText_ = nullptr;
  QWidget* reachable_ = nullptr;
  QLabel* figure_ = nullptr;
  QLabel* detail_ = nullptr;
  QLabel* comparison_ = nullptr;
  QWidget* assumptionBox_ = nullptr;
  MessageLines* assumptions_ = nullptr;
  Notice* warnings_ = nullptr;
  MessageLines* warningLines_ = nullptr;
};

}  // namespace brelmora

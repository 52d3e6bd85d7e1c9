#pragma once

#include "ui/kit/TransientInput.h"
#include "ui/screens/finance/FinanceServices.h"

#include <QList>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace brelmora {

// The first six months' sales as a share of the steady level. Each input is read when it is
// left: a blank cuts the list there, a number from 0 to 200 is stored in its month (earlier
// gaps become 100), anything else is ignored and the input shows the stored entry again. The
// list is saved only when it changed.
class RampUpInputs : public QWidget, public TransientInput {
  Q_OBJECT

 public:
  static constexpr int kMonths = 6;

  RampUpInputs(const FinanceServices& services, QWidget* parent = nullptr);

  void showPercents(const QList<double>& percents);

  QLineEdit* input(int month) const { return inputs_.at(month - 1); }
  QPushButton* trialButton() const { return trial_; }

 protected:
  void clearInput() override;

 private:
  void leave(int month);

  FinanceServices services_;
  QList<double> percents_;
  QList<QLineEdit*> inputs_;
  QList<QString> shown_;  // the text each input got from the document
  QPushButton* trial_ = nullptr;
};

}  // namespace brelmora

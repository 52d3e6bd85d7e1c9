#pragma once

#include "ui/kit/Card.h"
#include "ui/screens/opening/OpeningServices.h"

#include <QDate>

class QLabel;

namespace brelmora {

class Badge;
class SavedDateField;

// The real opening day and where the shop stands in its first ninety days: "Ngày {day}/90" with
// the phase and its focus, the completed message after day 90, and the four phases with the
// current one highlighted.
class NinetyDaysCard : public Card {
  Q_OBJECT

 public:
  explicit NinetyDaysCard(const OpeningServices& services, QWidget* parent = nullptr);

  void showProject(const Project& project, const QDate& today);

  SavedDateField* openedAt() const { return opened_; }
  QLabel* dayLine() const { return day_; }
  Badge* phaseBadge() const { return phase_; }
  QLabel* focus() const { return focus_; }
  QLabel* completed() const { return completed_; }
  QFrame* phaseRow(int index) const { return phases_.at(index); }

 private:
  OpeningServices services_;
  SavedDateField* opened_ = nullptr;
  QWidget* active_ = nullptr;
  QLabel* day_ = nullptr;
  Badge* phase_ = nullptr;
  QLabel* focus_ = nullptr;
  QLabel* completed_ = nullptr;
  QList<QFrame*> phases_;
};

}  // namespace brelmora

#pragma once

#include "domain/project/SectionRecords.h"
#include "ui/kit/Card.h"
#include "ui/screens/workbook/WorkbookServices.h"

class QPushButton;

namespace brelmora {

class ChoiceField;
class FormError;
class NumberField;
class TextField;

// The editor of one position. The pay field follows the pay basis: a monthly or an hourly
// rate, and for hourly pay the hours per person.
class PositionCard : public Card {
  Q_OBJECT

 public:
  PositionCard(const WorkbookServices& services, const Position& position,
               QWidget* parent = nullptr);
  void showPosition(const Position& position);

  TextField* title() const { return title_; }
  ChoiceField* role() const { return role_; }
  NumberField* headcount() const { return headcount_; }
  ChoiceField* payBasis() const { return basis_; }
  // The pay field shown for the current basis.
  NumberField* payRate() const;
  NumberField* hours() const { return hours_; }
  QPushButton* removeButton() const { return remove_; }

 private:
  ProjectEdit change(std::function<void(Position&)> apply) const;
  NumberField* newRateField(const QString& label);

  WorkbookServices services_;
  QString id_;
  bool hourly_ = false;
  TextField* title_ = nullptr;
  ChoiceField* role_ = nullptr;
  NumberField* headcount_ = nullptr;
  ChoiceField* basis_ = nullptr;
  NumberField* monthlyRate_ = nullptr;
  NumberField* hourlyRate_ = nullptr;
  NumberField* hours_ = nullptr;
  QPushButton* remove_ = nullptr;
  FormError* error_ = nullptr;
};

}  // namespace brelmora

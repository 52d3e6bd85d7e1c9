#pragma once

#include "domain/project/SectionRecords.h"
#include "ui/kit/Card.h"
#include "ui/kit/KeyedList.h"
#include "ui/screens/finance/FinanceServices.h"

#include <memory>

class QLabel;
class QPushButton;

namespace brelmora {

class ChoiceField;
class FormError;
class Notice;
class NumberField;
struct Project;

// One monthly fixed cost: its amount and its removal.
class FixedCostRow : public QWidget {
  Q_OBJECT

 public:
  FixedCostRow(const FinanceServices& services, const FixedCost& row, QWidget* parent = nullptr);

  void showRow(const FixedCost& row);

  NumberField* amount() const { return amount_; }
  QPushButton* removeButton() const { return remove_; }

 private:
  FinanceServices services_;
  NumberField* amount_ = nullptr;
  QPushButton* remove_ = nullptr;
};

// "Chi phí cố định hằng tháng": the rows, their sum, the active site's rent and the add form.
class FixedCostsCard : public Card {
  Q_OBJECT

 public:
  explicit FixedCostsCard(const FinanceServices& services, QWidget* parent = nullptr);
  ~FixedCostsCard() override;

  void showModel(const Project& project);

  QLabel* total() const { return total_; }
  Notice* siteRent() const { return siteRent_; }
  QPushButton* useRentButton() const { return useRent_; }
  QLabel* emptyLabel() const { return empty_; }
  FixedCostRow* row(const QString& id) const { return rows_->row(id); }
  qsizetype rowCount() const { return rows_->size(); }
  ChoiceField* category() const { return category_; }
  QPushButton* addButton() const { return add_; }
  FormError* addError() const { return error_; }

 private:
  FinanceServices services_;
  QLabel* total_ = nullptr;
  Notice* siteRent_ = nullptr;
  QLabel* siteRentText_ = nullptr;
  QPushButton* useRent_ = nullptr;
  qint64 siteRentVnd_ = 0;
  QLabel* empty_ = nullptr;
  std::unique_ptr<KeyedList<FixedCost, FixedCostRow>> rows_;
  ChoiceField* category_ = nullptr;
  QPushButton* add_ = nullptr;
  FormError* error_ = nullptr;
};

}  // namespace brelmora

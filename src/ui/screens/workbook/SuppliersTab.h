#pragma once

#include "ui/kit/KeyedList.h"
#include "ui/screens/workbook/SupplierCard.h"
#include "ui/screens/workbook/WorkbookTab.h"

#include <memory>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace brelmora {

class FormError;
class InputField;
class SourcingCard;

// "/project/suppliers": the supplier cards, the add form and the sourcing by ingredient.
class SuppliersTab : public WorkbookTab {
  Q_OBJECT

 public:
  explicit SuppliersTab(const WorkbookServices& services, QWidget* parent = nullptr);
  ~SuppliersTab() override;

  void showProject(const Project& project) override;

  QLabel* emptyLabel() const { return empty_; }
  SupplierCard* card(const QString& id) const { return cards_->row(id); }
  InputField* nameInput() const { return name_; }
  QPushButton* addButton() const { return add_; }
  QLabel* noIngredients() const { return noIngredients_; }
  SourcingCard* sourcing() const { return sourcing_; }

 private:
  QWidget* createAddForm();

  WorkbookServices services_;
  QLabel* empty_ = nullptr;
  std::unique_ptr<KeyedList<Supplier, SupplierCard>> cards_;
  InputField* name_ = nullptr;
  QPushButton* add_ = nullptr;
  FormError* addError_ = nullptr;
  QLabel* noIngredients_ = nullptr;
  SourcingCard* sourcing_ = nullptr;
};

}  // namespace brelmora

#pragma once

#include "domain/project/SectionRecords.h"
#include "ui/kit/Card.h"
#include "ui/screens/workbook/WorkbookServices.h"

class QPushButton;

namespace brelmora {

class FormError;
class NumberField;
class TextField;

// The editor of one supplier; "Xóa" asks first, then clears every reference to it.
class SupplierCard : public Card {
  Q_OBJECT

 public:
  SupplierCard(const WorkbookServices& services, const Supplier& supplier,
               QWidget* parent = nullptr);
  void showSupplier(const Supplier& supplier);

  TextField* name() const { return name_; }
  TextField* products() const { return products_; }
  TextField* contact() const { return contact_; }
  NumberField* leadTime() const { return leadTime_; }
  TextField* paymentTerms() const { return terms_; }
  TextField* notes() const { return notes_; }
  QPushButton* removeButton() const { return remove_; }

 private:
  TextField* addText(const QString& label, bool required,
                     std::function<void(Supplier&, const std::optional<QString>&)> apply);
  void confirmRemove();

  WorkbookServices services_;
  QString id_;
  QString shownName_;
  TextField* name_ = nullptr;
  TextField* products_ = nullptr;
  TextField* contact_ = nullptr;
  NumberField* leadTime_ = nullptr;
  TextField* terms_ = nullptr;
  TextField* notes_ = nullptr;
  QPushButton* remove_ = nullptr;
  FormError* error_ = nullptr;
};

}  // namespace brelmora

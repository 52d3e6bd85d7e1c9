/*
 * Declares the record an equipment card displays and the card that edits it. The record pairs the
 * item with the suppliers the card may offer.
 */
#pragma once

#include "domain/project/SectionRecords.h"
#include "ui/kit/Card.h"
#include "ui/screens/workbook/WorkbookServices.h"

#include <QList>

class QCheckBox;
class QPushButton;

namespace brelmora {

class ChoiceField;
class FormError;
class NumberField;
class TextField;

// What an equipment card shows: the item and the suppliers it may name.
struct EquipmentCardRecord {
  Equipment item;
  QList<Supplier> suppliers;
  // Defaulted equality compares the item and the supplier list, so a supplier change alone makes
  // two records differ.
  bool operator==(const EquipmentCardRecord&) const = default;
};

// The editor of one equipment item; every field saves on its own.
class EquipmentCard : public Card {
  Q_OBJECT

 public:
  EquipmentCard(const WorkbookServices& services, const EquipmentCardRecord& record,
                QWidget* parent = nullptr);
  void showRecord(const EquipmentCardRecord& record);

  TextField* name() const { return name_; }
  ChoiceField* priority() const { return priority_; }
  ChoiceField* category() const { return category_; }
  NumberField* quantity() const { return quantity_; }
  NumberField* unitCost() const { return unitCost_; }
  NumberField* power() const { return power_; }
  ChoiceField* supplier() const { return supplier_; }
  QCheckBox* needsWater() const { return water_; }
  QCheckBox* needsDrain() const { return drain_; }
  TextField* notes() const { return notes_; }
  QPushButton* removeButton() const { return remove_; }

 private:
  // Wraps a mutation of the item into an edit aimed at id_.
  ProjectEdit change(std::function<void(Equipment&)> apply) const;

  // Kept by value, and used by every save the card's fields make.
  WorkbookServices services_;
  // Set once from the record; showRecord never changes it.
  QString id_;
  TextField* name_ = nullptr;
  ChoiceField* priority_ = nullptr;
  ChoiceField* category_ = nullptr;
  NumberField* quantity_ = nullptr;
  NumberField* unitCost_ = nullptr;
  NumberField* power_ = nullptr;
  ChoiceField* supplier_ = nullptr;
  QCheckBox* water_ = nullptr;
  QCheckBox* drain_ = nullptr;
  TextField* notes_ = nullptr;
  QPushButton* remove_ = nullptr;
  FormError* error_ = nullptr;
};

}  // namespace brelmora

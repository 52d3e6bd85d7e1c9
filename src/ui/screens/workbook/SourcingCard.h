/*
 * Declares the sourcing card and its per-ingredient row, along with the SourcingRecord value that
 * each row is built from and compared by.
 */
#pragma once

#include "domain/project/SectionRecords.h"
#include "ui/kit/Card.h"
#include "ui/kit/KeyedList.h"
#include "ui/screens/workbook/WorkbookServices.h"

#include <QList>

#include <memory>

class QLabel;

namespace brelmora {

class ChoiceField;
class Notice;

// Everything one row shows. The defaulted == compares all five members, so two records differ when
// the name, either choice or the supplier list differs.
struct SourcingRecord {
  QString ingredientId;
  QString name;
  std::optional<QString> primaryId;
  std::optional<QString> backupId;
  // The project's whole supplier list, copied into each record.
  QList<Supplier> suppliers;
  bool operator==(const SourcingRecord&) const = default;
};

// One ingredient's primary and backup supplier; each list leaves out the other's choice.
class SourcingRow : public QWidget {
  Q_OBJECT

 public:
  SourcingRow(const WorkbookServices& services, const SourcingRecord& record,
              QWidget* parent = nullptr);
  void showRecord(const SourcingRecord& record);

  ChoiceField* primary() const { return primary_; }
  ChoiceField* backup() const { return backup_; }

 private:
  WorkbookServices services_;
  // The record last shown; its ids are what a change in the other chooser sends back unchanged.
  SourcingRecord record_;
  QLabel* name_ = nullptr;
  ChoiceField* primary_ = nullptr;
  ChoiceField* backup_ = nullptr;
};

// "Nguồn hàng theo nguyên liệu": the backup warning and one row per ingredient.
class SourcingCard : public Card {
  Q_OBJECT

 public:
  explicit SourcingCard(const WorkbookServices& services, QWidget* parent = nullptr);
  ~SourcingCard() override;

  void showProject(const Project& project);

  Notice* backupWarning() const { return warning_; }
  QLabel* warningText() const { return warningText_; }
  // Delegates the lookup by ingredient id to the keyed list.
  SourcingRow* row(const QString& ingredientId) const { return rows_->row(ingredientId); }

 private:
  WorkbookServices services_;
  Notice* warning_ = nullptr;
  QLabel* warningText_ = nullptr;
  std::unique_ptr<KeyedList<SourcingRecord, SourcingRow>> rows_;
};

}  // namespace brelmora

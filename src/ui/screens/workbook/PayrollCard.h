#pragma once

#include "ui/kit/Card.h"
#include "ui/screens/workbook/WorkbookServices.h"

class QLabel;
class QPushButton;

namespace brelmora {

class CsvExport;
class FormError;
class NumberField;

// "Quỹ lương dự kiến": the monthly payroll, the employer's contribution, what finance uses for
// pay and the push of the payroll into finance.
class PayrollCard : public Card {
  Q_OBJECT

 public:
  explicit PayrollCard(const WorkbookServices& services, QWidget* parent = nullptr);

  void showProject(const Project& project);

  QLabel* total() const { return total_; }
  QLabel* summary() const { return summary_; }
  NumberField* contribution() const { return contribution_; }
  QLabel* unknownLine() const { return unknown_; }
  QLabel* financeLine() const { return finance_; }
  QPushButton* pushButton() const { return push_; }
  CsvExport* csvExport() const { return csv_; }

 private:
  WorkbookServices services_;
  QLabel* total_ = nullptr;
  QLabel* summary_ = nullptr;
  NumberField* contribution_ = nullptr;
  QLabel* unknown_ = nullptr;
  QLabel* finance_ = nullptr;
  QPushButton* push_ = nullptr;
  FormError* pushError_ = nullptr;
  CsvExport* csv_ = nullptr;
};

}  // namespace brelmora

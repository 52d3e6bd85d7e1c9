#pragma once

#include "ui/kit/Card.h"
#include "ui/kit/KeyedList.h"
#include "ui/screens/opening/OpeningServices.h"
#include "ui/screens/opening/WeekSection.h"

#include <memory>

class QBoxLayout;
class QLabel;
class QPushButton;

namespace brelmora {

class DateField;
class FormError;
class WeeklyChart;

// "Số liệu hằng tuần": the chart of the weekly figures beside (on a narrow window, above) one
// closed section per week, the form "Thêm tuần" and the export "Xuất CSV".
class WeeklyLedger : public Card {
  Q_OBJECT

 public:
  static constexpr int kSideBySideWidth = 1200;

  explicit WeeklyLedger(const OpeningServices& services, QWidget* parent = nullptr);
  ~WeeklyLedger() override;

  void showProject(const Project& project);

  WeeklyChart* chart() const { return chart_; }
  WeekSection* week(const QString& weekStart) const { return weeks_->row(weekStart); }
  std::vector<QString> weekOrder() const { return weeks_->keys(); }
  DateField* newWeekDate() const { return date_; }
  QPushButton* addButton() const { return add_; }
  QPushButton* exportButton() const { return export_; }
  QLabel* exportResult() const { return exported_; }
  FormError* formError() const { return error_; }
  bool sideBySide() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void addWeekFromForm();
  void exportCsv();

  OpeningServices services_;
  QList<WeeklyMetric> shown_;
  QBoxLayout* columns_ = nullptr;
  WeeklyChart* chart_ = nullptr;
  std::unique_ptr<KeyedList<WeeklyMetric, WeekSection>> weeks_;
  QLabel* empty_ = nullptr;
  DateField* date_ = nullptr;
  QPushButton* add_ = nullptr;
  bool adding_ = false;
  FormError* error_ = nullptr;
  QPushButton* export_ = nullptr;
  QLabel* exported_ = nullptr;
};

}  // namespace brelmora

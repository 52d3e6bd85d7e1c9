#include "ui/screens/opening/WeeklyLedger.h"

#include "domain/format/Display.h"
#include "domain/opening/WeeklyMetricsCsv.h"
#include "host/FileDialogService.h"
#include "storage/UserMessage.h"
#include "ui/kit/Commit.h"
#include "ui/kit/DateField.h"
#include "ui/kit/FormError.h"
#include "ui/kit/Label.h"
#include "ui/kit/Theme.h"
#include "ui/screens/opening/WeekSection.h"
#include "ui/screens/opening/WeeklyChart.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace brelmora {

WeeklyLedger::WeeklyLedger(const OpeningServices& services, QWidget* parent)
    : Card(parent), services_(services) {
  setObjectName(u"weeklyLedger"_s);
  setAccessibleName(u"Số liệu hằng tuần"_s);
  body()->setSpacing(12);
  auto* head = new QHBoxLayout;
  head->addWidget(roleLabel(u"Số liệu hằng tuần"_s, u"h2"_s, this), 1);
  export_ = new QPushButton(u"Xuất CSV"_s, this);
  export_->setAutoDefault(false);
  export_->setAccessibleName(u"Xuất CSV số liệu hằng tuần"_s);
  setStyleRole(export_, "brmRole", u"secondary"_s);
  head->addWidget(export_, 0, Qt::AlignVCenter);
  body()->addLayout(head);
  body()->addWidget(
      roleLabel(u"Doanh thu, giá vốn, lương, hao hụt theo sổ sách của bạn. Tỷ lệ "
                u"chỉ tính khi đủ số liệu."_s,
                u"muted"_s, this));
  exported_ = roleLabel(QString(), u"success"_s, this);
  exported_->setVisible(false);
  body()->addWidget(exported_);

  columns_ = new QBoxLayout(QBoxLayout::TopToBottom);
  columns_->setSpacing(16);
  chart_ = new WeeklyChart(this);
  columns_->addWidget(chart_, 1, Qt::AlignTop);

  auto* list = new QWidget(this);
  list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* listLayout = new QVBoxLayout(list);
  listLayout->setContentsMargins(0, 0, 0, 0);
  listLayout->setSpacing(6);
  empty_ = roleLabel(u"Chưa có tuần nào."_s, u"muted"_s, list);
  listLayout->addWidget(empty_);
  weeks_ = std::make_unique<KeyedList<WeeklyMetric, WeekSection>>(
      listLayout, [](const WeeklyMetric& week) { return week.weekStart; },
      [this, list](const WeeklyMetric& week) { return new WeekSection(services_, week, list); },
      [](WeekSection* section, const WeeklyMetric& week) { section->showWeek(week); }, 1);

  auto* form = new QHBoxLayout;
  form->setSpacing(12);
  date_ = new DateField(u"Tuần bắt đầu từ ngày"_s, {}, list);
  form->addWidget(date_, 1);
  add_ = new QPushButton(u"Thêm tuần"_s, list);
  add_->setEnabled(false);
  form->addWidget(add_, 0, Qt::AlignBottom);
  listLayout->addSpacing(6);
  listLayout->addLayout(form);
  error_ = new FormError(list);
  listLayout->addWidget(error_);
  listLayout->addStretch(1);
  columns_->addWidget(list, 1);
  body()->addLayout(columns_);

  connect(date_, &DateField::changed, this,
          [this](const std::optional<QString>& value) { add_->setEnabled(value && !adding_); });
  connect(add_, &QPushButton::clicked, this, &WeeklyLedger::addWeekFromForm);
  connect(export_, &QPushButton::clicked, this, &WeeklyLedger::exportCsv);
}

WeeklyLedger::~WeeklyLedger() = default;

bool WeeklyLedger::sideBySide() const {
  return columns_->direction() == QBoxLayout::LeftToRight;
}

void WeeklyLedger::resizeEvent(QResizeEvent* event) {
  const auto wanted =
      event->size().width() >= kSideBySideWidth ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
  if (columns_->direction() != wanted) columns_->setDirection(wanted);
  Card::resizeEvent(event);
}

void WeeklyLedger::showProject(const Project& project) {
  shown_ = project.opening.weeklyMetrics;
  weeks_->reconcile(shown_);
  empty_->setVisible(shown_.isEmpty());
  chart_->showWeeks(shown_);
}

void WeeklyLedger::addWeekFromForm() {
  const std::optional<QString> start = date_->value();
  if (!start || adding_) return;
  adding_ = true;
  add_->setEnabled(false);
  error_->clearMessage();
  whenCommitted(services_.save(addWeek(*start)), this, [this, start](std::exception_ptr failure) {
    adding_ = false;
    if (failure) {
      error_->showMessage(userMessage(failure));
    } else if (date_->value() == start) {
      date_->setValue(std::nullopt);
    }
    add_->setEnabled(date_->value().has_value());
  });
}

void WeeklyLedger::exportCsv() {
  if (services_.files == nullptr) return;
  exported_->setVisible(false);
  const QByteArray csv = weeklyMetricsCsv(shown_);
  const qsizetype count = shown_.size();
  services_.files->saveFile(
      u"Xuất số liệu hằng tuần"_s, u"so-lieu-hang-tuan.csv"_s, {{u"Tệp CSV"_s, {u"csv"_s}}},
      [this, csv, count](std::optional<QString> path) {
        if (!path) return;
        QSaveFile file(*path);
        const bool ok =
            file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size() && file.commit();
        if (!ok) {
          error_->showMessage(u"Chưa lưu được tệp CSV. Hãy chọn thư mục khác rồi thử lại."_s);
          return;
        }
        error_->clearMessage();
        exported_->setText(u"Đã xuất "_s + formatNumber(double(count)) + u" tuần vào tệp "_s +
                           QFileInfo(*path).fileName() + u"."_s);
        exported_->setVisible(true);
      });
}

}  // namespace brelmora

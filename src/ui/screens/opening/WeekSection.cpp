/*
 * Presents one week as a collapsible section with one number field per WeeklyMetric member listed
 * in figures(). Each committed value is saved through updateWeek, keyed by weekStart_. The title
 * and ratio line come from weeklyRatios. fields_ is filled in figures() order, so showWeek pairs
 * fields_[i] with figures()[i] through the member pointer.
 */
#include "ui/screens/opening/WeekSection.h"

#include "domain/Numeric.h"
#include "domain/format/Display.h"
#include "domain/opening/FirstNinetyDays.h"
#include "ui/kit/NumberField.h"

#include <QGridLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

using Figure = std::optional<qint64> WeeklyMetric::*;

// member is a pointer to a WeeklyMetric field, so one writer lambda serves every figure.
struct FigureSpec {
  QString label;
  bool money;
  Figure member;
};

const QList<FigureSpec>& figures() {
  // Built once; its order sets each field's grid cell and its index in fields_.
  static const QList<FigureSpec> list = {
      {u"Doanh thu"_s, true, &WeeklyMetric::salesVnd},
      {u"Số đơn"_s, false, &WeeklyMetric::orders},
      {u"Giá vốn hàng bán"_s, true, &WeeklyMetric::cogsVnd},
      {u"Chi phí lương"_s, true, &WeeklyMetric::laborVnd},
      {u"Hao hụt"_s, true, &WeeklyMetric::wasteVnd},
      {u"Số đánh giá mới"_s, false, &WeeklyMetric::reviews},
  };
  return list;
}

std::optional<double> number(std::optional<qint64> value) {
  return value ? std::optional<double>(double(*value)) : std::nullopt;
}

QString headingOf(const WeeklyMetric& week, const WeeklyRatios& ratios) {
  return u"Tuần từ "_s + formatDate(week.weekStart) + u" · doanh thu "_s +
         formatVnd(number(week.salesVnd)) + u" · giá vốn "_s + percentText(ratios.cogsPercent) +
         u" · lương "_s + percentText(ratios.laborPercent);
}

}  // namespace

WeekSection::WeekSection(const OpeningServices& services, const WeeklyMetric& week, QWidget* parent)
    : Collapsible(QString(), false, parent), services_(services), weekStart_(week.weekStart) {
  setObjectName(u"week-"_s + week.weekStart);
  setRegionName(u"Tuần từ "_s + formatDate(week.weekStart));
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(16);
  grid->setVerticalSpacing(10);
  for (const FigureSpec& spec : figures()) {
    auto* field = new NumberField({.label = spec.label,
                                   .unit = spec.money ? u"đồng"_s : QString(),
                                   .maximum = kMaxSafeInteger},
                                  this);
    const Figure member = spec.member;
    field->setCommitAction([this, member](std::optional<double> value) {
      // Truncates toward zero, for example 12.9 to 12; a cleared field stays empty.
      const std::optional<qint64> whole =
          value ? std::optional<qint64>(qint64(*value)) : std::nullopt;
      // weekStart_ is read through this and never changes after construction, so every save
      // targets this section's week.
      return services_.save(
          updateWeek(weekStart_, [member, whole](WeeklyMetric& w) { w.*member = whole; }));
    });
    const int at = int(fields_.size());
    // Same two-column placement as the count-based cell rule: row at/2, column at%2.
    grid->addWidget(field, at / 2, at % 2, Qt::AlignTop);
    fields_.append(field);
  }
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  body()->addLayout(grid);
  ratios_ = new QLabel(this);
  ratios_->setWordWrap(true);
  body()->addWidget(ratios_);
  // Fills the title, fields and ratio line from the given week right away.
  showWeek(week);
}

void WeekSection::showWeek(const WeeklyMetric& week) {
  const WeeklyRatios ratios = weeklyRatios(week);
  setTitle(headingOf(week, ratios));
  for (qsizetype i = 0; i < figures().size(); ++i)
    fields_[i]->setValue(number(week.*(figures().at(i).member)));
  ratios_->setText(u"Giá trị trung bình mỗi đơn: "_s + formatVnd(ratios.averageTicketVnd) +
                   u" · hao hụt "_s + percentText(ratios.wastePercent));
}

}  // namespace brelmora

#include "ui/screens/opening/MilestoneList.h"

#include "domain/format/Display.h"
#include "domain/opening/OpeningPlan.h"
#include "domain/project/Codes.h"
#include "ui/kit/Label.h"
#include "ui/kit/Theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace brelmora {

MilestoneList::MilestoneList(QWidget* parent) : QWidget(parent) {
  setObjectName(u"milestoneList"_s);
  setAccessibleName(u"Các mốc khai trương"_s);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(6);
  for (int i = 0; i < milestones().size(); ++i) {
    Row row;
    row.dot = new QLabel(u"●"_s, this);
    row.dot->setAccessibleName(QString());
    row.label = roleLabel(QString(), u"strong"_s, this);
    row.date = new QLabel(this);
    row.count = roleLabel(QString(), u"muted"_s, this);
    grid->addWidget(row.dot, i, 0);
    grid->addWidget(row.label, i, 1);
    grid->addWidget(row.date, i, 2);
    grid->addWidget(row.count, i, 3);
    rows_.append(row);
  }
  grid->setColumnStretch(3, 1);
}

void MilestoneList::showMilestones(const QList<MilestoneEntry>& entries) {
  for (qsizetype i = 0; i < rows_.size() && i < entries.size(); ++i) {
    const MilestoneEntry& entry = entries.at(i);
    const Row& row = rows_.at(i);
    row.label->setText(entry.label);
    row.date->setText(entry.date ? formatDate(calendarDateText(*entry.date)) : u"Chưa có ngày"_s);
    QString count = formatNumber(entry.done) + u"/"_s + formatNumber(entry.count) + u" việc"_s;
    if (entry.overdue) count += u" · có việc trễ"_s;
    row.count->setText(count);
    // Overdue in the danger colour, passed milestones muted, the rest in the brand colour.
    const QRgb colour = entry.overdue ? colors::kDanger
                        : entry.past  ? colors::kMuted
                                      : colors::kPrimary;
    const QString dotStyle = u"color: %1;"_s.arg(themeColor(colour).name());
    if (row.dot->styleSheet() != dotStyle) row.dot->setStyleSheet(dotStyle);
    const QString role = entry.overdue ? u"error"_s : u"muted"_s;
    if (row.count->property("brmRole").toString() != role) setStyleRole(row.count, "brmRole", role);
  }
}

QStringList MilestoneList::rowTexts(int index) const {
  const Row& row = rows_.at(index);
  return {row.label->text(), row.date->text(), row.count->text()};
}

}  // namespace brelmora

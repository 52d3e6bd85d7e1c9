/*
 * Shows a task's title and a rich-text line built from the workstream label, the formatted due
 * date and an overdue mark in the danger theme colour. meta_ keeps the plain line and overdue_ the
 * flag, so callers can read them without parsing HTML.
 */
#include "ui/screens/opening/TaskSummary.h"

#include "domain/format/Display.h"
#include "domain/opening/OpeningPlan.h"
#include "domain/project/Codes.h"
#include "ui/kit/Label.h"
#include "ui/kit/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

TaskSummary::TaskSummary(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  title_ = roleLabel(QString(), u"strong"_s, this);
  layout->addWidget(title_);
  line_ = roleLabel(QString(), u"muted"_s, this);
  line_->setTextFormat(Qt::RichText);
  layout->addWidget(line_);
}

void TaskSummary::showTask(const PlanTask& task) {
  title_->setText(task.title);
  meta_ = workstreams().label(task.workstream);
  if (task.dueDate) meta_ += u" · hạn "_s + formatDate(calendarDateText(*task.dueDate));
  overdue_ = task.overdue;
  // One label, so that the mark wraps with the line instead of being cut off.
  QString html = meta_.toHtmlEscaped();
  if (overdue_) {
    html += u"<span style=\"color:%1\"> · trễ hạn</span>"_s.arg(themeColor(colors::kDanger).name());
  }
  line_->setText(html);
  // Screen readers get the plain-text line, with the overdue mark spelled out as text instead of a
  // coloured span.
  line_->setAccessibleName(overdue_ ? meta_ + u" · trễ hạn"_s : meta_);
}

}  // namespace brelmora

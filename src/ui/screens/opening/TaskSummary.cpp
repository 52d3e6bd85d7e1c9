#include "ui/screens/opening/TaskSummary.h"

#include "domain/format/Display.h"
#include "domain/opening/OpeningPlan.h"
#include "domain/project/Codes.h"
#include "ui/kit/FlowLayout.h"
#include "ui/kit/Label.h"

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
  // The overdue mark moves under the line when a narrow card has no room beside it.
  auto* line = new FlowLayout(nullptr, 0);
  meta_ = roleLabel(QString(), u"muted"_s, this);
  meta_->setWordWrap(false);
  overdue_ = roleLabel(u" · trễ hạn"_s, u"error"_s, this);
  overdue_->setWordWrap(false);
  line->addWidget(meta_);
  line->addWidget(overdue_);
  layout->addLayout(line);
}

void TaskSummary::showTask(const PlanTask& task) {
  title_->setText(task.title);
  QString meta = workstreams().label(task.workstream);
  if (task.dueDate) meta += u" · hạn "_s + formatDate(calendarDateText(*task.dueDate));
  meta_->setText(meta);
  overdue_->setVisible(task.overdue);
}

}  // namespace brelmora

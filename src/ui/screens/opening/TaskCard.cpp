#include "ui/screens/opening/TaskCard.h"

#include "domain/format/Display.h"
#include "ui/kit/Badge.h"
#include "ui/kit/Label.h"
#include "ui/screens/opening/TaskRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

TaskCard::TaskCard(const OpeningServices& services, const QString& title, const QString& emptyText,
                   QWidget* parent)
    : Card(parent), services_(services) {
  setAccessibleName(title);
  // The grid picks its columns from the width it gets; the card's own minimum would otherwise
  // keep a window that was once wide at three columns.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  body()->setSpacing(8);
  auto* head = new QHBoxLayout;
  head->setSpacing(10);
  head->addWidget(roleLabel(title, u"cardTitle"_s, this), 1, Qt::AlignTop);
  count_ = new Badge(QString(), std::nullopt, this);
  head->addWidget(count_, 0, Qt::AlignTop);
  body()->addLayout(head);
  empty_ = roleLabel(emptyText, u"muted"_s, this);
  body()->addWidget(empty_);
  auto* list = new QVBoxLayout;
  list->setSpacing(0);
  body()->addLayout(list);
  rows_ = std::make_unique<KeyedList<PlanTask, TaskRow>>(
      list, [](const PlanTask& task) { return task.id; },
      [this](const PlanTask& task) { return new TaskRow(services_, task, true, this); },
      [](TaskRow* row, const PlanTask& task) { row->showTask(task); });
  // Cards in one row share a height; their content starts at the top.
  body()->addStretch(1);
}

TaskCard::~TaskCard() = default;

void TaskCard::showTasks(const QList<PlanTask>& tasks) {
  count_->setText(formatNumber(double(tasks.size())));
  empty_->setVisible(tasks.isEmpty());
  rows_->reconcile(tasks);
}

}  // namespace brelmora

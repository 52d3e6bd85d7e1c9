#include "ui/screens/opening/NinetyDaysCard.h"

#include "domain/opening/FirstNinetyDays.h"
#include "ui/kit/Badge.h"
#include "ui/kit/Label.h"
#include "ui/kit/Theme.h"
#include "ui/screens/opening/SavedDateField.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

NinetyDaysCard::NinetyDaysCard(const OpeningServices& services, QWidget* parent)
    : Card(parent), services_(services) {
  setObjectName(u"ninetyDays"_s);
  setAccessibleName(u"90 ngày đầu"_s);
  body()->setSpacing(12);
  opened_ = new SavedDateField(
      u"Ngày mở cửa thật"_s, u"Bắt đầu đếm 90 ngày đầu."_s,
      [this](const std::optional<QString>& date) { services_.save(setOpenedAt(date)); }, this);
  body()->addWidget(opened_);

  active_ = new QWidget(this);
  auto* activeLayout = new QVBoxLayout(active_);
  activeLayout->setContentsMargins(0, 0, 0, 0);
  activeLayout->setSpacing(4);
  auto* line = new QHBoxLayout;
  line->setSpacing(0);
  day_ = roleLabel(QString(), u"strong"_s, active_);
  day_->setWordWrap(false);
  line->addWidget(day_);
  line->addWidget(new QLabel(u" · "_s, active_));
  phase_ = new Badge(QString(), Tone::Info, active_);
  line->addWidget(phase_);
  line->addStretch(1);
  activeLayout->addLayout(line);
  focus_ = new QLabel(active_);
  focus_->setWordWrap(true);
  activeLayout->addWidget(focus_);
  body()->addWidget(active_);
  completed_ = roleLabel(u"Đã qua 90 ngày đầu. Chuyển sang theo dõi vận hành ổn định."_s,
                         u"success"_s, this);
  body()->addWidget(completed_);

  auto* list = new QVBoxLayout;
  list->setSpacing(4);
  for (const NinetyDayPhase& phase : ninetyDayPhases()) {
    auto* row = new QFrame(this);
    row->setObjectName(u"phase-"_s + phase.id);
    setStyleRole(row, "brmRole", u"phaseRow"_s);
    auto* rowLayout = new QVBoxLayout(row);
    rowLayout->setContentsMargins(10, 6, 10, 6);
    rowLayout->setSpacing(2);
    rowLayout->addWidget(
        roleLabel(u"%1 (ngày %2–%3)"_s.arg(phase.label).arg(phase.fromDay).arg(phase.toDay),
                  u"strong"_s, row));
    rowLayout->addWidget(roleLabel(phase.focus, u"muted"_s, row));
    list->addWidget(row);
    phases_.append(row);
  }
  body()->addLayout(list);
}

void NinetyDaysCard::showProject(const Project& project, const QDate& today) {
  opened_->showValue(project.opening.openedAt);
  const NinetyDayStatus status = ninetyDayStatus(project.opening.openedAt, today);
  const bool active = status.status == u"ACTIVE" && status.day && status.phase;
  active_->setVisible(active);
  completed_->setVisible(status.status == u"COMPLETED");
  const QList<NinetyDayPhase>& phases = ninetyDayPhases();
  for (qsizetype i = 0; i < phases.size(); ++i) {
    const bool current = active && phases.at(i).id == *status.phase;
    setStyleFlag(phases_[i], "current", current);
    if (current) {
      day_->setText(u"Ngày %1/90"_s.arg(*status.day));
      phase_->setText(phases.at(i).label);
      focus_->setText(phases.at(i).focus);
    }
  }
}

}  // namespace brelmora

#include "ui/sections/GateCards.h"

#include "domain/gates/SectionContent.h"
#include "domain/project/Codes.h"
#include "ui/kit/Badge.h"
#include "ui/kit/Label.h"
#include "ui/kit/Theme.h"
#include "ui/sections/GateItemList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

GateCard::GateCard(ScreenContext& context, const Gate& gate, QWidget* parent)
    : Collapsible(gate.title, false, parent) {
  setObjectName(u"gate-"_s + gate.id);
  setAttribute(Qt::WA_StyledBackground);
  setStyleRole(this, "brmRole", u"gateCard"_s);
  layout()->setContentsMargins(20, 14, 20, 14);
  setStyleRole(header(), "brmRole", u"gateCardHeader"_s);

  auto* metaRow = new QHBoxLayout;
  metaRow->setSpacing(8);
  meta_ = roleLabel({}, u"muted"_s, this);
  badge_ = new Badge(u"Đã đủ"_s, Tone::Success, this);
  metaRow->addWidget(meta_, 1);
  metaRow->addWidget(badge_);
  static_cast<QVBoxLayout*>(layout())->insertLayout(1, metaRow);

  body()->addWidget(roleLabel(gate.summary, {}, this));
  items_ = new GateItemList(context, this);
  body()->addWidget(items_);
}

void GateCard::showGate(const EvaluatedGate& gate, const Project& project) {
  meta_->setText(
      u"Trước giai đoạn “%1” · %2/%3 việc"_s.arg(lifecycleStages().label(gate.checkpointBefore))
          .arg(gate.completedCount)
          .arg(gate.totalCount));
  badge_->setVisible(gate.complete);
  items_->setItems(gate.items, project);
}

GateCards::GateCards(ScreenContext& context, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(12);
  for (const Gate& gate : GATES) {
    auto* card = new GateCard(context, gate, this);
    cards_.insert(gate.id, card);
    layout->addWidget(card);
  }
}

void GateCards::showProject(const Project& project) {
  const QList<EvaluatedGate> gates = evaluateAllGates(project);
  const bool newProject = project.id != projectId_;
  projectId_ = project.id;
  const QList<bool> open = gateCardsOpen(gates, project.lifecycleState);
  for (qsizetype i = 0; i < gates.size(); ++i) {
    GateCard* card = cards_.value(gates.at(i).gateId);
    if (card == nullptr) continue;
    card->showGate(gates.at(i), project);
    if (newProject) card->setExpanded(open.at(i));
  }
}

}  // namespace brelmora

#include "ui/screens/dashboard/OverdueGateCard.h"

#include "domain/ToolRegistry.h"
#include "ui/kit/Badge.h"
#include "ui/kit/Label.h"
#include "ui/kit/LinkButton.h"
#include "ui/kit/TextLink.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

OverdueGateCard::OverdueGateCard(const EvaluatedGate& gate, Navigator& navigator, QWidget* parent)
    : Card(parent), navigator_(navigator) {
  setObjectName(u"overdue-"_s + gate.gateId);
  auto* head = new QHBoxLayout;
  head->setSpacing(10);
  title_ = roleLabel(QString(), u"cardTitle"_s, this);
  head->addWidget(title_, 1, Qt::AlignTop);
  count_ = new Badge(QString(), Tone::Warning, this);
  head->addWidget(count_, 0, Qt::AlignTop);
  body()->addLayout(head);
  linkBox_ = new QVBoxLayout;
  linkBox_->setSpacing(6);
  body()->addLayout(linkBox_);
  all_ = new LinkButton(u"Xem tất cả"_s, u"/project#gate-"_s + gate.gateId, navigator,
                        LinkStyle::Link, this);
  body()->addWidget(all_);
  // Cards in one row share a height; their content starts at the top.
  body()->addStretch(1);
  setGate(gate);
}

void OverdueGateCard::setGate(const EvaluatedGate& gate) {
  title_->setText(gate.title);
  setAccessibleName(gate.title);
  count_->setText(u"Còn %1/%2 việc"_s.arg(gate.unresolved.size()).arg(gate.totalCount));
  QStringList items;
  for (qsizetype i = 0; i < gate.unresolved.size() && i < kShownItems; ++i) {
    const EvaluatedItem& item = gate.unresolved.at(i);
    items << item.id << item.label << item.toolId.value_or(QString());
  }
  all_->setVisible(gate.unresolved.size() > kShownItems);
  if (items == shownItems_) return;
  shownItems_ = items;
  // Item links carry their target from construction, so they are made again; there are three.
  qDeleteAll(links_);
  links_.clear();
  for (qsizetype i = 0; i < gate.unresolved.size() && i < kShownItems; ++i) {
    const EvaluatedItem& item = gate.unresolved.at(i);
    auto* link = new TextLink(item.label, gateItemLink(item.id, item.toolId), navigator_, this);
    link->setObjectName(item.id);
    linkBox_->addWidget(link);
    links_.append(link);
  }
}

}  // namespace brelmora

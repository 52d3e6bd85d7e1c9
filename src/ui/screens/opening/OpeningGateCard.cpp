#include "ui/screens/opening/OpeningGateCard.h"

#include "domain/ToolRegistry.h"
#include "domain/format/Display.h"
#include "ui/kit/Badge.h"
#include "ui/kit/Label.h"
#include "ui/kit/TextLink.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

OpeningGateCard::OpeningGateCard(const QString& gateId, Navigator& navigator,
                                 std::optional<int> shownItems, QWidget* parent)
    : Card(parent), gateId_(gateId), navigator_(navigator), shownItems_(shownItems) {
  setObjectName(u"gate-"_s + gateId);
  auto* head = new QHBoxLayout;
  head->setSpacing(10);
  title_ = roleLabel(QString(), u"cardTitle"_s, this);
  head->addWidget(title_, 1, Qt::AlignTop);
  count_ = new Badge(QString(), std::nullopt, this);
  head->addWidget(count_, 0, Qt::AlignTop);
  body()->addLayout(head);
  complete_ = roleLabel(u"Đã đủ các mục kiểm tra."_s, u"success"_s, this);
  body()->addWidget(complete_);
  linkBox_ = new QVBoxLayout;
  linkBox_->setSpacing(6);
  body()->addLayout(linkBox_);
  more_ = roleLabel(QString(), u"muted"_s, this);
  body()->addWidget(more_);
  // Cards in one row share a height; their content starts at the top.
  body()->addStretch(1);
}

void OpeningGateCard::showGate(const EvaluatedGate& gate) {
  title_->setText(gate.title);
  setAccessibleName(gate.title);
  count_->setText(formatNumber(gate.completedCount) + u"/"_s + formatNumber(gate.totalCount));
  count_->setTone(gate.complete ? std::optional<Tone>(Tone::Success) : std::nullopt);
  complete_->setVisible(gate.complete);
  const qsizetype shown =
      std::min<qsizetype>(gate.unresolved.size(), shownItems_.value_or(gate.unresolved.size()));
  const qsizetype rest = gate.unresolved.size() - shown;
  more_->setVisible(rest > 0);
  if (rest > 0) more_->setText(u"và "_s + formatNumber(double(rest)) + u" việc khác"_s);

  QStringList items;
  for (qsizetype i = 0; i < shown; ++i) {
    const EvaluatedItem& item = gate.unresolved.at(i);
    items << item.id << item.label << item.toolId.value_or(QString());
  }
  if (items == shown_) return;
  shown_ = items;
  // Links carry their target from construction, so a changed list is made again.
  qDeleteAll(links_);
  links_.clear();
  for (qsizetype i = 0; i < shown; ++i) {
    const EvaluatedItem& item = gate.unresolved.at(i);
    auto* link = new TextLink(item.label, gateItemLink(item.id, item.toolId), navigator_, this);
    link->setObjectName(item.id);
    linkBox_->addWidget(link);
    links_.append(link);
  }
}

}  // namespace brelmora

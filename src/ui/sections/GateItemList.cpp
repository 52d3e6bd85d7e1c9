#include "ui/sections/GateItemList.h"

#include "domain/gates/SectionContent.h"

#include <QVBoxLayout>

namespace brelmora {

GateItemList::GateItemList(ScreenContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  rows_ = std::make_unique<KeyedList<GateItemRecord, GateItemRow>>(
      layout_, [](const GateItemRecord& record) { return record.item.id; },
      [this](const GateItemRecord& record) { return new GateItemRow(context_, record, this); },
      [](GateItemRow* row, const GateItemRecord& record) { row->setRecord(record); });
}

GateItemList::~GateItemList() = default;

void GateItemList::setItems(const QList<EvaluatedItem>& items, const Project& project) {
  QList<GateItemRecord> records;
  records.reserve(items.size());
  for (const EvaluatedItem& item : items)
    records.append({item, gateItemSourceLine(item, project)});
  rows_->reconcile(records);
}

}  // namespace brelmora

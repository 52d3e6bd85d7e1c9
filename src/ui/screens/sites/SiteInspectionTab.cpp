#include "ui/screens/sites/SiteInspectionTab.h"

#include "domain/project/Codes.h"
#include "domain/project/Project.h"
#include "ui/kit/Notice.h"
#include "ui/screens/sites/InspectionBlock.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

SiteInspectionTab::SiteInspectionTab(const SiteServices& services, QWidget* parent)
    : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(12);
  auto* notice = new Notice(Tone::Info, {}, this);
  notice->addText(
      u"Đây là danh sách tự kiểm tra khi đi xem mặt bằng. Kết quả ghi ở đây không thay thế kiểm "
      u"tra của thợ, kỹ sư hoặc cơ quan có thẩm quyền về điện, kết cấu, phòng cháy."_s);
  layout->addWidget(notice);
  for (const CodeEntry& category : inspectionCategories().entries()) {
    auto* block = new InspectionBlock(services, category.code, this);
    layout->addWidget(block);
    blocks_.append(block);
  }
}

void SiteInspectionTab::showSite(const Site& site) {
  for (InspectionBlock* block : std::as_const(blocks_))
    block->showItem(site.id, findKey(site.inspection, block->objectName()));
}

InspectionBlock* SiteInspectionTab::block(const QString& category) const {
  for (InspectionBlock* block : blocks_) {
    if (block->objectName() == category) return block;
  }
  return nullptr;
}

}  // namespace brelmora

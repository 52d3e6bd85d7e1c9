#include "ui/screens/sites/SiteParkingTab.h"

#include "domain/project/Project.h"
#include "ui/kit/Card.h"
#include "ui/kit/TextField.h"
#include "ui/screens/sites/SiteWidgets.h"
#include "ui/screens/sites/SourcedNumberField.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

SiteParkingTab::SiteParkingTab(const SiteServices& services, QWidget* parent)
    : QWidget(parent), services_(services) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Card* card = addSiteCard(layout, this, u"Chỗ để xe và lối vào"_s);
  capacity_ = new SourcedNumberField(services_, {u"parkingCapacity"_s, u"xe"_s}, card);
  card->body()->addWidget(capacity_);
  notes_ = new TextField({.label = u"Ghi chú chỗ để xe, vỉa hè, lối vào"_s,
                          .multiLine = true,
                          .placeholder = u"Vỉa hè rộng bao nhiêu, có bị cấm đỗ, khách dừng xe ở "
                                         u"đâu, giờ cao điểm có tắc không…"_s},
                         card);
  notes_->setCommitAction([this](const std::optional<QString>& value) {
    return services_.save(updateSite(siteId_, [value](Site& site) { site.parkingNotes = value; }));
  });
  card->body()->addWidget(notes_);
}

void SiteParkingTab::showSite(const Site& site) {
  siteId_ = site.id;
  capacity_->showSite(site);
  notes_->setValue(site.parkingNotes);
}

}  // namespace brelmora

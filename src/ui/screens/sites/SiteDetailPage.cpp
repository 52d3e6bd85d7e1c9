/*
 * Assembles a site's detail page: a back link, a header with the name, active badge and actions, a
 * strip of seven tabs, and one widget per tab in a single column where only the chosen one is
 * visible. showSite pushes the project, site and finance model to every tab at once, whether it is
 * visible or not. The header buttons save through the shared site services. Removal asks for
 * confirmation first and then returns to the site list.
 */
#include "ui/screens/sites/SiteDetailPage.h"

#include "domain/finance/FinanceModel.h"
#include "domain/project/Project.h"
#include "domain/sites/SiteMetrics.h"
#include "host/MessageService.h"
#include "ui/kit/Badge.h"
#include "ui/kit/LinkButton.h"
#include "ui/kit/TabStrip.h"
#include "ui/kit/Theme.h"
#include "ui/screens/sites/SiteCompetitorsTab.h"
#include "ui/screens/sites/SiteEvidenceTab.h"
#include "ui/screens/sites/SiteInspectionTab.h"
#include "ui/screens/sites/SiteLeaseTab.h"
#include "ui/screens/sites/SiteOverviewTab.h"
#include "ui/screens/sites/SiteParkingTab.h"
#include "ui/screens/sites/SiteTrafficTab.h"
#include "ui/shell/Navigator.h"
#include "ui/shell/Routes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

SiteDetailPage::SiteDetailPage(ScreenContext& context, const SiteServices& services,
                               QWidget* parent)
    : QWidget(parent), services_(services) {
  setObjectName(u"siteDetailPage"_s);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(16);
  // services_.navigator is dereferenced without a check, so it must be set; messages, by contrast,
  // may be null.
  layout->addWidget(new LinkButton(u"← Mặt bằng"_s, paths::str(paths::kSite), *services_.navigator,
                                   LinkStyle::Link, this),
                    0, Qt::AlignLeft);

  auto* header = new QHBoxLayout;
  header->setSpacing(12);
  name_ = new QLabel(this);
  name_->setWordWrap(true);
  name_->setTextFormat(Qt::PlainText);
  setStyleRole(name_, "brmRole", u"h1"_s);
  header->addWidget(name_, 1);
  active_ = new Badge(u"Mặt bằng đang chọn"_s, Tone::Success, this);
  header->addWidget(active_, 0, Qt::AlignVCenter);
  makeActive_ = new QPushButton(u"Chọn làm mặt bằng chính"_s, this);
  makeActive_->setAutoDefault(false);
  // siteId_ is read at click time, so the button acts on the site last passed to showSite.
  connect(makeActive_, &QPushButton::clicked, this,
          [this] { services_.save(setActiveSite(siteId_)); });
  header->addWidget(makeActive_, 0, Qt::AlignVCenter);
  remove_ = new QPushButton(u"Xóa mặt bằng"_s, this);
  remove_->setAutoDefault(false);
  setStyleRole(remove_, "brmRole", u"secondary"_s);
  connect(remove_, &QPushButton::clicked, this, &SiteDetailPage::confirmRemoval);
  header->addWidget(remove_, 0, Qt::AlignVCenter);
  layout->addLayout(header);

  // Each id must match one tested in showTab, or choosing that tab would show no widget.
  tabs_ = new TabStrip({{u"tong-quan"_s, u"Tổng quan"_s},
                        {u"do-xe"_s, u"Chỗ để xe"_s},
                        {u"dien-nuoc"_s, u"Điện nước"_s},
                        {u"hop-dong"_s, u"Hợp đồng thuê"_s},
                        {u"doi-thu"_s, u"Đối thủ"_s},
                        {u"luu-luong"_s, u"Lưu lượng"_s},
                        {u"bang-chung"_s, u"Bằng chứng"_s}},
                       u"tong-quan"_s, this);
  tabs_->setAccessibleName(u"Các phần của hồ sơ mặt bằng"_s);
  layout->addWidget(tabs_, 0, Qt::AlignLeft);
  overview_ = new SiteOverviewTab(services_, this);
  parking_ = new SiteParkingTab(services_, this);
  inspection_ = new SiteInspectionTab(services_, this);
  lease_ = new SiteLeaseTab(services_, this);
  competitors_ = new SiteCompetitorsTab(services_, this);
  // The traffic tab takes the screen context and the evidence tab takes neither; the other five
  // share the site services.
  traffic_ = new SiteTrafficTab(context, this);
  evidence_ = new SiteEvidenceTab(this);
  for (QWidget* tab : std::initializer_list<QWidget*>{overview_, parking_, inspection_, lease_,
                                                      competitors_, traffic_, evidence_})
    layout->addWidget(tab);
  layout->addStretch(1);

  // Besides the change signal, showTab is called once directly with currentId(), so the visible
  // widget matches the strip from the start.
  connect(tabs_, &TabStrip::currentChanged, this, &SiteDetailPage::showTab);
  tabs_->bindTo(*services_.navigator);
  showTab(tabs_->currentId());
}

void SiteDetailPage::showTab(const QString& id) {
  // Only the chosen tab takes room; the others keep their widgets and what was typed.
  overview_->setVisible(id == u"tong-quan");
  parking_->setVisible(id == u"do-xe");
  inspection_->setVisible(id == u"dien-nuoc");
  lease_->setVisible(id == u"hop-dong");
  competitors_->setVisible(id == u"doi-thu");
  traffic_->setVisible(id == u"luu-luong");
  evidence_->setVisible(id == u"bang-chung");
}

void SiteDetailPage::showSite(const Project& project, const Site& site, const FinanceModel& model) {
  siteId_ = site.id;
  siteName_ = site.name;
  name_->setText(site.name);
  const bool active = project.activeSiteId == site.id;
  active_->setVisible(active);
  // Exactly one of the active badge and the make-active button is visible.
  makeActive_->setVisible(!active);
  overview_->showSite(site);
  parking_->showSite(site);
  inspection_->showSite(site);
  lease_->showSite(site);
  competitors_->showSite(site);
  traffic_->showSite(project, site);
  // The evidence tab gets computed metrics rather than the site itself. They use the same finance
  // inputs and setup spend as the comparison screen.
  evidence_->showMetrics(siteMetrics(site, &model.inputs, {model.startup.setupSpendVnd}));
}

void SiteDetailPage::confirmRemoval() {
  // Without a message service, the remove button does nothing.
  if (services_.messages == nullptr) return;
  // The callback captures copies of the services and id, not this, so the answer acts on the site
  // shown when the dialog opened.
  const SiteServices services = services_;
  const QString id = siteId_;
  services_.messages->confirm(u"Xóa mặt bằng"_s,
                              u"Xóa mặt bằng “"_s + siteName_ + u"” và mọi số liệu đã ghi?"_s,
                              [services, id](bool yes) {
                                if (!yes) return;
                                Navigator* navigator = services.navigator;
                                // Navigation back to the list waits until the removal's save
                                // future finishes, with the navigator as the continuation's
                                // context.
                                services.save(removeSite(id)).then(navigator, [navigator] {
                                  navigator->navigate(paths::str(paths::kSite));
                                });
                              });
}

}  // namespace brelmora

#pragma once

#include "ui/screens/sites/SiteServices.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace brelmora {

class Badge;
class SiteCompetitorsTab;
class SiteEvidenceTab;
class SiteInspectionTab;
class SiteLeaseTab;
class SiteOverviewTab;
class SiteParkingTab;
class SiteTrafficTab;
class TabStrip;
struct FinanceModel;
struct Project;
struct ScreenContext;
struct Site;

// One site's page: the way back, its name, its active role, its removal, and its seven tabs.
class SiteDetailPage : public QWidget {
  Q_OBJECT

 public:
  SiteDetailPage(ScreenContext& context, const SiteServices& services, QWidget* parent = nullptr);

  void showSite(const Project& project, const Site& site, const FinanceModel& model);

  QLabel* nameLabel() const { return name_; }
  Badge* activeBadge() const { return active_; }
  QPushButton* makeActiveButton() const { return makeActive_; }
  QPushButton* removeButton() const { return remove_; }
  TabStrip* tabs() const { return tabs_; }
  SiteOverviewTab* overview() const { return overview_; }
  SiteParkingTab* parking() const { return parking_; }
  SiteInspectionTab* inspection() const { return inspection_; }
  SiteLeaseTab* lease() const { return lease_; }
  SiteCompetitorsTab* competitors() const { return competitors_; }
  SiteTrafficTab* traffic() const { return traffic_; }
  SiteEvidenceTab* evidence() const { return evidence_; }

 private:
  void showTab(const QString& id);
  void confirmRemoval();

  SiteServices services_;
  QString siteId_;
  QString siteName_;
  QLabel* name_ = nullptr;
  Badge* active_ = nullptr;
  QPushButton* makeActive_ = nullptr;
  QPushButton* remove_ = nullptr;
  TabStrip* tabs_ = nullptr;
  SiteOverviewTab* overview_ = nullptr;
  SiteParkingTab* parking_ = nullptr;
  SiteInspectionTab* inspection_ = nullptr;
  SiteLeaseTab* lease_ = nullptr;
  SiteCompetitorsTab* competitors_ = nullptr;
  SiteTrafficTab* traffic_ = nullptr;
  SiteEvidenceTab* evidence_ = nullptr;
};

}  // namespace brelmora

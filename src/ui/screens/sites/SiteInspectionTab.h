#pragma once

#include "ui/screens/sites/SiteServices.h"

#include <QList>
#include <QWidget>

namespace brelmora {

class InspectionBlock;
struct Site;

// "Điện nước": the self-inspection notice and one block per aspect, in the fixed order.
class SiteInspectionTab : public QWidget {
  Q_OBJECT

 public:
  explicit SiteInspectionTab(const SiteServices& services, QWidget* parent = nullptr);

  void showSite(const Site& site);

  InspectionBlock* block(const QString& category) const;

 private:
  QList<InspectionBlock*> blocks_;
};

}  // namespace brelmora

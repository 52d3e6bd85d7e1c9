#pragma once

#include "domain/project/SiteRecords.h"
#include "ui/kit/KeyedList.h"
#include "ui/screens/sites/TrafficSessionRow.h"

#include <QWidget>

#include <memory>

class QLabel;
class QVBoxLayout;

namespace brelmora {

struct Project;
struct ScreenContext;

// The "Lưu lượng" tab of a site's detail page: the per-hour summaries by day type, the saved
// sessions with "Đếm tiếp" and "Xóa", and the way into the counting screen.
class SiteTrafficTab : public QWidget {
  Q_OBJECT

 public:
  explicit SiteTrafficTab(ScreenContext& context, QWidget* parent = nullptr);
  ~SiteTrafficTab() override;

  // Shows this site of this version of the project.
  void showSite(const Project& project, const Site& site);

 private:
  void confirmRemoval(const QString& sessionId);

  ScreenContext& context_;
  QString siteId_;
  QLabel* weekday_ = nullptr;
  QLabel* weekend_ = nullptr;
  QWidget* sessions_ = nullptr;
  QLabel* error_ = nullptr;
  std::unique_ptr<KeyedList<TrafficSession, TrafficSessionRow>> rows_;
};

}  // namespace brelmora

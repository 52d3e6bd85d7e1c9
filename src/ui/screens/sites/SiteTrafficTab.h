#pragma once

#include <QWidget>

namespace brelmora {

struct Project;
struct ScreenContext;
struct Site;

// The "Lưu lượng" tab of a site's detail page: the per-hour summaries by day type, the saved
// sessions with "Đếm tiếp" and "Xóa", and the way into the counting screen.
class SiteTrafficTab : public QWidget {
  Q_OBJECT

 public:
  explicit SiteTrafficTab(ScreenContext& context, QWidget* parent = nullptr);

  // Shows this site of this version of the project.
  void showSite(const Project& project, const Site& site);

 private:
  ScreenContext& context_;
};

}  // namespace brelmora

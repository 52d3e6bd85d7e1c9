#include "ui/shell/Navigation.h"

#include "ui/shell/Routes.h"

using namespace Qt::StringLiterals;

namespace brelmora {

const QList<NavEntry>& mainNavigation() {
  using paths::str;
  static const QList<NavEntry> entries = {
      {u"Tổng quan"_s, str(paths::kDashboard), u"home"_s, {}},
      {u"Học viện"_s, str(paths::kAcademy), u"book"_s, {}},
      {u"Dự án của tôi"_s, str(paths::kProject), u"folder"_s, {}},
      {u"Mặt bằng"_s, str(paths::kSite), u"map"_s, {}},
      {u"Menu & công thức"_s, str(paths::kMenu), u"cup"_s, {}},
      {u"Tài chính"_s, str(paths::kFinance), u"chart"_s, {}},
      {u"Khai trương"_s, str(paths::kOpening), u"flag"_s, {}},
      {u"Thư viện"_s, str(paths::kLibrary), u"library"_s, {}},
      {u"Trò chơi pha chế"_s, str(paths::kGame), u"game"_s, {}},
  };
  return entries;
}

const QList<NavEntry>& studioTools() {
  using paths::str;
  static const QList<NavEntry> entries = {
      {u"Điều phối khai trương"_s, str(paths::kStudioOpening), u"flag"_s,
       u"Việc trễ hạn, việc 7 ngày tới và tiến độ từng mảng."_s},
      {u"Bố trí mặt bằng"_s, str(paths::kStudioFloorPlan), u"layout"_s,
       u"Phác bố trí quầy, bàn ghế, WC; đếm chỗ ngồi và diện tích."_s},
      {u"Luồng làm việc quầy bar"_s, str(paths::kStudioBarWorkflow), u"flow"_s,
       u"Gán các bước pha chế lên bản vẽ, ước tính quãng đường mỗi ly."_s},
      {u"Thiết bị & tải điện"_s, str(paths::kStudioElectrical), u"bolt"_s,
       u"Công suất thiết bị, tải giờ cao điểm so với điện được cấp."_s},
      {u"Phòng thử kịch bản tài chính"_s, str(paths::kStudioFinance), u"sliders"_s,
       u"Thay đổi từng giả định để thấy yếu tố nào ảnh hưởng lợi nhuận nhất."_s},
  };
  return entries;
}

bool isCurrentNavPath(const QString& entryPath, const QString& currentPath) {
  if (entryPath == u"/"_s) return currentPath == entryPath;
  return currentPath == entryPath || currentPath.startsWith(entryPath + u'/');
}

}  // namespace brelmora

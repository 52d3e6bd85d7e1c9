#include "ui/screens/project/ProjectTabs.h"

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

ProjectTab tab(const QString& id, const QString& label, const QString& title, const QString& intro,
               QStringList prefixes, QStringList modules) {
  return {id, label, SectionSpec{title, intro, std::move(prefixes), std::move(modules), 2}};
}

}  // namespace

const QList<ProjectTab>& projectTabs() {
  static const QList<ProjectTab> tabs = {
      {QString(), u"Tổng quan"_s, {}},
      tab(u"business-model"_s, u"Mô hình"_s, u"Mô hình kinh doanh"_s,
          u"Mô hình quyết định diện tích, vốn, nhân sự và số đơn cần bán mỗi ngày."_s,
          {u"project.business-model"_s}, {u"business-models"_s}),
      tab(u"customer"_s, u"Khách hàng"_s, u"Khách hàng"_s,
          u"Ai là khách chính của quán và họ cần gì."_s, {}, {u"customer-market"_s}),
      tab(u"sites"_s, u"Mặt bằng"_s, u"Mặt bằng"_s,
          u"Các mặt bằng bạn đang cân nhắc tại Hà Nội. Ô “Chưa biết” nghĩa là chưa có thông tin, "
          u"không phải bằng 0."_s,
          {u"site."_s}, {u"site-selection"_s, u"site-inspection-lease"_s}),
      tab(u"finance"_s, u"Tài chính"_s, u"Tài chính"_s,
          u"Vốn đầu tư, chi phí hằng tháng, điểm hòa vốn và dòng tiền dự phòng."_s, {u"finance."_s},
          {u"startup-finance"_s}),
      tab(u"menu"_s, u"Menu"_s, u"Menu & công thức"_s,
          u"Nguyên liệu, công thức chuẩn và giá vốn từng món."_s, {u"menu."_s}, {u"menu-recipe"_s}),
      tab(u"equipment"_s, u"Thiết bị"_s, u"Thiết bị"_s,
          u"Thiết bị cần có, nên có và có thể mua sau; yêu cầu điện nước của từng món."_s,
          {u"equipment."_s}, {u"equipment-pos-tech"_s}),
      tab(u"staffing"_s, u"Nhân sự"_s, u"Nhân sự"_s,
          u"Vị trí, số người, quỹ lương dự kiến, tuyển dụng và đào tạo."_s, {u"staffing."_s},
          {u"staffing"_s}),
      tab(u"suppliers"_s, u"Nhà cung cấp"_s, u"Nhà cung cấp"_s,
          u"Nhà cung cấp chính và dự phòng cho các nguyên liệu quan trọng."_s, {u"suppliers."_s},
          {u"suppliers-inventory"_s}),
      tab(u"legal"_s, u"Pháp lý"_s, u"Pháp lý & thuế"_s,
          u"Các chủ đề pháp lý cần tìm hiểu và kiểm chứng trước khi hoạt động."_s, {u"legal."_s},
          {u"tax-accounting-legal"_s}),
      tab(u"marketing"_s, u"Marketing"_s, u"Marketing"_s,
          u"Định vị, kênh tiếp cận khách và kế hoạch khai trương."_s, {u"marketing."_s},
          {u"marketing-sales"_s}),
      tab(u"opening"_s, u"Khai trương"_s, u"Khai trương"_s,
          u"Lịch chuẩn bị, khai trương thử và 90 ngày đầu."_s, {u"opening."_s},
          {u"opening"_s, u"first-90-days"_s}),
  };
  return tabs;
}

const ProjectTab* findProjectTab(const QString& id) {
  for (const ProjectTab& tab : projectTabs()) {
    if (tab.id == id) return &tab;
  }
  return nullptr;
}

}  // namespace brelmora

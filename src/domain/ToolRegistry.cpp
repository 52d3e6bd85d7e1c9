#include "domain/ToolRegistry.h"

using namespace Qt::StringLiterals;

namespace brelmora {

const QList<ToolEntry>& toolRegistry() {
  static const QList<ToolEntry> tools = {
      {u"project.overview"_s, u"Dự án của tôi"_s,
       u"Thông tin tổng quan về quán bạn đang chuẩn bị."_s, u"/project"_s},
      {u"project.business-model"_s, u"Mô hình kinh doanh"_s,
       u"Chọn mô hình và khách hàng mục tiêu."_s, u"/project/business-model"_s},
      {u"finance.startup-cost"_s, u"Chi phí khởi nghiệp"_s,
       u"Dự trù vốn đầu tư ban đầu theo hạng mục."_s, u"/finance?muc=dau-tu"_s},
      {u"finance.break-even"_s, u"Điểm hòa vốn"_s,
       u"Số đơn mỗi ngày cần bán để bù chi phí cố định."_s, u"/finance"_s},
      {u"finance.runway"_s, u"Dòng tiền dự phòng"_s,
       u"Quán trụ được bao lâu nếu doanh thu chưa đủ."_s, u"/finance"_s},
      {u"menu.ingredients"_s, u"Thư viện nguyên liệu"_s,
       u"Giá nguyên liệu dùng chung cho mọi công thức."_s, u"/menu"_s},
      {u"menu.recipe-builder"_s, u"Công thức & giá vốn"_s,
       u"Tính giá vốn từng món từ nguyên liệu."_s, u"/menu"_s},
      {u"site.analyzer"_s, u"Mặt bằng"_s, u"Lưu và đánh giá các mặt bằng ứng viên tại Hà Nội."_s,
       u"/site"_s},
      {u"site.traffic-survey"_s, u"Đếm lưu lượng"_s, u"Đếm người, xe máy, ô tô qua mặt bằng."_s,
       u"/site"_s},
      {u"site.compare"_s, u"So sánh mặt bằng"_s,
       u"So sánh tối đa 4 mặt bằng bằng số liệu minh bạch."_s, u"/site/so-sanh"_s},
      {u"opening.timeline"_s, u"Lịch khai trương"_s, u"Các mốc T−90 đến khai trương chính thức."_s,
       u"/opening"_s},
      {u"opening.checklist"_s, u"Checklist khai trương"_s, u"Việc cần xong theo từng mảng."_s,
       u"/opening"_s},
      {u"equipment.planner"_s, u"Thiết bị"_s, u"Danh sách thiết bị theo mức độ cần thiết."_s,
       u"/project/equipment"_s},
      {u"suppliers.planner"_s, u"Nhà cung cấp"_s, u"Nhà cung cấp chính và dự phòng."_s,
       u"/project/suppliers"_s},
      {u"staffing.planner"_s, u"Nhân sự"_s, u"Vị trí, số người và quỹ lương dự kiến."_s,
       u"/project/staffing"_s},
      {u"legal.center"_s, u"Pháp lý & thuế"_s,
       u"Các chủ đề pháp lý cần kiểm chứng trước khi làm."_s, u"/project/legal"_s},
      {u"project.backup"_s, u"Sao lưu dự án"_s, u"Xuất và khôi phục tệp dự án .brm."_s,
       u"/backup"_s},
  };
  return tools;
}

namespace {

const ToolEntry* findTool(const QString& toolId) {
  if (toolId.isEmpty()) return nullptr;
  for (const ToolEntry& tool : toolRegistry()) {
    if (tool.id == toolId) return &tool;
  }
  return nullptr;
}

}  // namespace

std::optional<QString> toolRoute(const QString& toolId) {
  const ToolEntry* tool = findTool(toolId);
  if (tool == nullptr) return std::nullopt;
  return tool->route;
}

QString toolTitle(const QString& toolId) {
  const ToolEntry* tool = findTool(toolId);
  return tool != nullptr ? tool->title : toolId;
}

QString gateItemLink(const QString& itemId, const std::optional<QString>& toolId) {
  if (toolId) {
    if (std::optional<QString> route = toolRoute(*toolId)) return *route;
  }
  return u"/project#"_s + itemId;
}

}  // namespace brelmora

#include "domain/opening/OpeningPlan.h"

#include "domain/project/Codes.h"

#include <algorithm>
#include <array>

namespace brelmora {

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<BuiltInTask, 41> kBuiltInTasks{{
    {u"site.lease-signed", u"SITE_LEASE", u"T_MINUS_90",
     u"Ký hợp đồng thuê sau khi đã kiểm tra giấy tờ và điều khoản"},
    {u"site.handover", u"SITE_LEASE", u"T_MINUS_90",
     u"Nhận bàn giao mặt bằng, chụp ảnh hiện trạng"},
    {u"site.utilities-transfer", u"SITE_LEASE", u"T_MINUS_60",
     u"Làm thủ tục điện, nước, internet đứng tên quán"},
    {u"design.concept-brief", u"DESIGN_CONSTRUCTION", u"T_MINUS_90",
     u"Chốt bản mô tả concept và phong cách"},
    {u"design.layout", u"DESIGN_CONSTRUCTION", u"T_MINUS_90",
     u"Chốt mặt bằng bố trí: quầy, chỗ ngồi, kho, WC"},
    {u"design.quotes", u"DESIGN_CONSTRUCTION", u"T_MINUS_90",
     u"Lấy ít nhất 2 báo giá thi công, so sánh hạng mục"},
    {u"design.construction-start", u"DESIGN_CONSTRUCTION", u"T_MINUS_60",
     u"Khởi công, có lịch thi công theo tuần"},
    {u"design.electrical-plumbing", u"DESIGN_CONSTRUCTION", u"T_MINUS_60",
     u"Hoàn thiện điện, cấp thoát nước trước khi ốp lát"},
    {u"design.handover", u"DESIGN_CONSTRUCTION", u"T_MINUS_14",
     u"Nghiệm thu thi công, lập danh sách lỗi cần sửa"},
    {u"equipment.list", u"EQUIPMENT", u"T_MINUS_90", u"Chốt danh sách thiết bị và công suất điện"},
    {u"equipment.order", u"EQUIPMENT", u"T_MINUS_60", u"Đặt mua thiết bị có thời gian giao lâu"},
    {u"equipment.install", u"EQUIPMENT", u"T_MINUS_14", u"Lắp đặt thiết bị"},
    {u"equipment.commission", u"EQUIPMENT", u"T_MINUS_7",
     u"Chạy thử thiết bị, chỉnh máy xay, máy pha"},
    {u"menu.draft", u"MENU", u"T_MINUS_60", u"Chốt menu nháp và giá bán dự kiến"},
    {u"menu.costing", u"MENU", u"T_MINUS_30", u"Tính giá vốn từng món"},
    {u"menu.final-recipes", u"MENU", u"T_MINUS_14", u"Chốt công thức chuẩn, định lượng"},
    {u"menu.print", u"MENU", u"T_MINUS_7", u"In menu, bảng giá"},
    {u"suppliers.shortlist", u"SUPPLIERS", u"T_MINUS_60", u"Chọn nhà cung cấp chính và dự phòng"},
    {u"suppliers.samples", u"SUPPLIERS", u"T_MINUS_30", u"Thử mẫu cà phê, sữa, nguyên liệu chính"},
    {u"suppliers.opening-order", u"SUPPLIERS", u"T_MINUS_7", u"Đặt hàng cho đợt khai trương"},
    {u"hiring.plan", u"HIRING", u"T_MINUS_60", u"Chốt vị trí, số người, mức lương"},
    {u"hiring.post", u"HIRING", u"T_MINUS_30", u"Đăng tuyển, phỏng vấn"},
    {u"hiring.contracts", u"HIRING", u"T_MINUS_14", u"Ký hợp đồng, nhận việc"},
    {u"training.recipes", u"TRAINING", u"T_MINUS_14", u"Đào tạo pha chế theo công thức chuẩn"},
    {u"training.service", u"TRAINING", u"T_MINUS_7", u"Đào tạo phục vụ, thu ngân, vệ sinh"},
    {u"training.sops", u"TRAINING", u"T_MINUS_7", u"Phát quy trình mở/đóng ca, tiền mặt, vệ sinh"},
    {u"legal.registration", u"LEGAL", u"T_MINUS_60",
     u"Hoàn tất đăng ký kinh doanh theo hình thức đã chọn"},
    {u"legal.tax", u"LEGAL", u"T_MINUS_30", u"Tìm hiểu nghĩa vụ thuế, hóa đơn áp dụng cho quán"},
    {u"legal.food-safety", u"LEGAL", u"T_MINUS_30",
     u"Tìm hiểu yêu cầu an toàn thực phẩm và hồ sơ cần có"},
    {u"legal.fire-safety", u"LEGAL", u"T_MINUS_30",
     u"Tìm hiểu yêu cầu phòng cháy chữa cháy cho quy mô quán"},
    {u"legal.signage", u"LEGAL", u"T_MINUS_14", u"Kiểm tra quy định về biển hiệu tại địa phương"},
    {u"pos.setup", u"POS_TECH", u"T_MINUS_14",
     u"Cài máy bán hàng: menu, giá, phương thức thanh toán"},
    {u"pos.payments", u"POS_TECH", u"T_MINUS_7", u"Thử thanh toán chuyển khoản, thẻ, ví"},
    {u"pos.wifi", u"POS_TECH", u"T_MINUS_7", u"Kiểm tra wifi, âm thanh, camera thu ngân nếu có"},
    {u"marketing.listing", u"MARKETING", u"T_MINUS_30",
     u"Tạo trang Google Maps/mạng xã hội của quán"},
    {u"marketing.content", u"MARKETING", u"T_MINUS_14", u"Chuẩn bị ảnh, nội dung giới thiệu"},
    {u"marketing.launch", u"MARKETING", u"T_MINUS_7",
     u"Chốt chương trình khai trương và ngân sách"},
    {u"soft.invite", u"SOFT_OPENING_TEST", u"T_MINUS_7",
     u"Mời khách quen, người thân cho buổi khai trương thử"},
    {u"soft.run", u"SOFT_OPENING_TEST", u"SOFT_OPENING",
     u"Chạy khai trương thử, ghi số đơn sai, thời gian ra món"},
    {u"soft.fix", u"SOFT_OPENING_TEST", u"SOFT_OPENING", u"Chọn và sửa 3 vấn đề lớn nhất"},
    {u"grand.ready", u"SOFT_OPENING_TEST", u"GRAND_OPENING",
     u"Rà lại việc tồn đọng trước khai trương chính thức"},
}};

constexpr int kSoftOpeningDefaultOffset = -3;

PlanTask planTask(const QString& id, const QString& workstream, const QString& milestone,
                  const QString& title, bool custom, const Project& project,
                  const QList<std::optional<QDate>>& dates, const QDate& today) {
  PlanTask task{id,        workstream,   milestone,    title, custom,
                u"TODO"_s, std::nullopt, std::nullopt, false};
  if (const TaskState* state = findKey(project.opening.tasks, id)) {
    task.status = state->status;
    task.note = state->note;
  }
  task.dueDate = dates[milestones().indexOf(milestone)];
  task.overdue = task.dueDate && *task.dueDate < today && task.open();
  return task;
}

bool nextBefore(const PlanTask& a, const PlanTask& b) {
  if (a.overdue != b.overdue) return a.overdue;
  const auto ma = milestones().indexOf(a.milestone);
  const auto mb = milestones().indexOf(b.milestone);
  if (ma != mb) return ma < mb;
  return a.id < b.id;
}

}  // namespace

std::span<const BuiltInTask> builtInTasks() {
  return kBuiltInTasks;
}

int milestoneOffsetDays(QStringView milestone) {
  if (milestone == u"T_MINUS_90") return -90;
  if (milestone == u"T_MINUS_60") return -60;
  if (milestone == u"T_MINUS_30") return -30;
  if (milestone == u"T_MINUS_14") return -14;
  if (milestone == u"T_MINUS_7") return -7;
  if (milestone == u"SOFT_OPENING") return kSoftOpeningDefaultOffset;
  return 0;
}

QDate calendarDate(const std::optional<QString>& text) {
  if (!text || text->size() != 10) return {};
  return QDate::fromString(*text, Qt::ISODate);
}

QString calendarDateText(const QDate& date) {
  return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

QList<std::optional<QDate>> milestoneDates(const std::optional<QString>& grandOpeningDate,
                                           const std::optional<QString>& softOpeningDate) {
  QList<std::optional<QDate>> dates(milestones().size());
  const QDate grand = calendarDate(grandOpeningDate);
  if (!grand.isValid()) return dates;
  const QDate soft = calendarDate(softOpeningDate);
  for (qsizetype i = 0; i < dates.size(); ++i) {
    const QString& milestone = milestones().entries()[i].code;
    dates[i] = milestone == u"SOFT_OPENING" && soft.isValid()
                   ? soft
                   : grand.addDays(milestoneOffsetDays(milestone));
  }
  return dates;
}

QList<PlanTask> planTasks(const Project& project, const QDate& today) {
  const auto dates =
      milestoneDates(project.founder.targetOpeningDate, project.opening.softOpeningDate);
  QList<PlanTask> tasks;
  tasks.reserve(qsizetype(kBuiltInTasks.size()) + project.opening.customTasks.size());
  for (const auto& task : kBuiltInTasks) {
    tasks.append(planTask(QString::fromUtf16(task.id), QString::fromUtf16(task.workstream),
                          QString::fromUtf16(task.milestone), QString::fromUtf16(task.title), false,
                          project, dates, today));
  }
  for (const auto& task : project.opening.customTasks) {
    if (!workstreams().contains(task.workstream) || !milestones().contains(task.milestone))
      continue;
    tasks.append(planTask(task.id, task.workstream, task.milestone, task.title, true, project,
                          dates, today));
  }
  return tasks;
}

QList<WorkstreamProgress> workstreamProgress(const QList<PlanTask>& tasks) {
  QList<WorkstreamProgress> out;
  for (const auto& workstream : workstreams().entries())
    out.append({workstream.code, 0, 0});
  for (const auto& task : tasks) {
    if (task.status == u"NOT_APPLICABLE") continue;
    auto& progress = out[workstreams().indexOf(task.workstream)];
    ++progress.total;
    if (task.status == u"DONE") ++progress.done;
  }
  return out;
}

QList<PlanTask> nextTasks(const QList<PlanTask>& tasks, qsizetype n) {
  QList<PlanTask> open;
  for (const auto& task : tasks) {
    if (task.open()) open.append(task);
  }
  std::stable_sort(open.begin(), open.end(), nextBefore);
  if (open.size() > n) open.resize(std::max<qsizetype>(n, 0));
  return open;
}

QList<MilestoneEntry> milestoneTimeline(const Project& project, const QList<PlanTask>& tasks,
                                        const QDate& today) {
  const auto dates =
      milestoneDates(project.founder.targetOpeningDate, project.opening.softOpeningDate);
  QList<MilestoneEntry> out;
  for (qsizetype i = 0; i < milestones().size(); ++i) {
    const auto& milestone = milestones().entries()[i];
    MilestoneEntry entry;
    entry.milestone = milestone.code;
    entry.label = milestone.label;
    entry.date = dates[i];
    entry.past = dates[i] && *dates[i] < today;
    out.append(entry);
  }
  for (const auto& task : tasks) {
    auto& entry = out[milestones().indexOf(task.milestone)];
    ++entry.total;
    const bool notApplicable = task.status == u"NOT_APPLICABLE";
    const bool done = task.status == u"DONE";
    if (!notApplicable) ++entry.count;
    if (done) ++entry.done;
    if (done || notApplicable) ++entry.closed;
    if (task.overdue) entry.overdue = true;
  }
  return out;
}

}  // namespace brelmora

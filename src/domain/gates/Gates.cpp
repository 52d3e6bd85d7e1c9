#include "domain/gates/Gates.h"

#include "domain/project/Codes.h"

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

const std::optional<QString> kNone;

std::optional<QString> some(QString id) {
  return std::optional<QString>(std::move(id));
}

Gate conceptGate() {
  return {u"CONCEPT"_s,
          u"Kiểm tra ý tưởng"_s,
          u"Trước khi đi tìm mặt bằng: biết mình bán cho ai, theo mô hình nào và cần bao nhiêu "
          u"vốn."_s,
          u"LOOKING_FOR_SITE"_s,
          {
              {u"concept.target-customer"_s, u"Đã xác định khách hàng mục tiêu"_s,
               u"Mô tả nhóm khách chính: họ là ai, đến lúc nào, chi bao nhiêu."_s,
               some(u"project.business-model"_s), some(u"founder.targetCustomer"_s)},
              {u"concept.business-model"_s, u"Đã chọn mô hình kinh doanh"_s,
               u"Chọn một mô hình cụ thể thay vì “chưa chắc”."_s, some(u"project.business-model"_s),
               some(u"founder.preferredModel"_s)},
              {u"concept.preliminary-economics"_s, u"Đã tính sơ bộ kinh tế của quán"_s,
               u"Ước tính giá bán, chi phí mỗi ly, chi phí cố định và số đơn hòa vốn."_s,
               some(u"finance.break-even"_s), kNone},
              {u"concept.capital-range"_s, u"Đã biết khoảng vốn có thể dùng"_s,
               u"Ghi khoảng ngân sách hoặc tổng vốn dự kiến."_s, some(u"project.overview"_s),
               some(u"founder.capitalVnd"_s)},
              {u"concept.competitor-research"_s, u"Đã khảo sát đối thủ cơ bản"_s,
               u"Ghé ít nhất vài quán cùng mô hình gần khu vực bạn nhắm tới và ghi lại giá, khách, "
               u"giờ đông."_s,
               kNone, kNone},
          }};
}

Gate preLeaseGate() {
  return {
      u"PRE_LEASE"_s,
      u"Trước khi đặt cọc / ký thuê"_s,
      u"Kiểm chứng mặt bằng bằng số liệu và giấy tờ trước khi chuyển tiền."_s,
      u"LEASE_SIGNED"_s,
      {
          {u"pre-lease.site-economics"_s, u"Đã tính kinh tế mặt bằng"_s,
           u"Tiền thuê trên m², trên chỗ ngồi và so với doanh thu dự kiến."_s,
           some(u"site.analyzer"_s), kNone},
          {u"pre-lease.weekday-traffic"_s, u"Đã đếm lưu lượng ngày thường"_s,
           u"Ít nhất một buổi đếm vào khung giờ bán chính của ngày thường."_s,
           some(u"site.traffic-survey"_s), kNone},
          {u"pre-lease.weekend-traffic"_s, u"Đã đếm lưu lượng cuối tuần"_s,
           u"Ít nhất một buổi đếm vào cuối tuần."_s, some(u"site.traffic-survey"_s), kNone},
          {u"pre-lease.parking-access"_s, u"Đã kiểm tra chỗ để xe và lối vào"_s,
           u"Khách dừng xe ở đâu, có bị cấm đỗ, vỉa hè rộng bao nhiêu."_s, some(u"site.analyzer"_s),
           kNone},
          {u"pre-lease.electricity"_s, u"Đã kiểm tra điện"_s,
           u"Công suất, loại điện (1 pha/3 pha), giá điện áp dụng."_s, some(u"site.analyzer"_s),
           kNone},
          {u"pre-lease.water-drainage"_s, u"Đã kiểm tra cấp và thoát nước"_s,
           u"Vị trí cấp nước, thoát nước cho quầy bar và WC."_s, some(u"site.analyzer"_s), kNone},
          {u"pre-lease.lease-terms"_s, u"Đã rõ điều khoản tăng giá và tiền cọc"_s,
           u"Mức tăng giá hằng năm, điều kiện hoàn cọc, thời hạn thuê."_s, some(u"site.analyzer"_s),
           kNone},
          {u"pre-lease.ownership-evidence"_s, u"Đã xem giấy tờ chứng minh quyền cho thuê"_s,
           u"Người cho thuê là chủ sở hữu hoặc có quyền cho thuê lại hợp pháp."_s,
           some(u"site.analyzer"_s), kNone},
          {u"pre-lease.break-even-model"_s, u"Đã có mô hình hòa vốn cho mặt bằng này"_s,
           u"Số đơn mỗi ngày cần bán với tiền thuê của mặt bằng này."_s,
           some(u"finance.break-even"_s), kNone},
          {u"pre-lease.cash-runway"_s, u"Đã tính dòng tiền dự phòng sau đầu tư"_s,
           u"Số tháng quán trụ được sau khi chi tiền thi công và thiết bị."_s,
           some(u"finance.runway"_s), kNone},
      }};
}

Gate preConstructionGate() {
  return {
      u"PRE_CONSTRUCTION"_s,
      u"Trước khi thi công"_s,
      u"Chốt thiết kế, ngân sách và hạ tầng trước khi đội thi công bắt đầu."_s,
      u"DESIGN_SETUP"_s,
      {
          {u"pre-construction.concept-brief"_s, u"Đã có bản mô tả concept"_s,
           u"Phong cách, khách mục tiêu, menu chính và trải nghiệm mong muốn."_s,
           some(u"project.business-model"_s), some(u"founder.concept"_s)},
          {u"pre-construction.layout"_s, u"Đã có mặt bằng bố trí"_s,
           u"Vị trí quầy, chỗ ngồi, kho, WC, lối đi."_s, kNone, kNone},
          {u"pre-construction.budget"_s, u"Đã chốt ngân sách thi công"_s,
           u"Ngân sách theo hạng mục, có dự phòng phát sinh."_s, some(u"finance.startup-cost"_s),
           kNone},
          {u"pre-construction.lease-conditions"_s, u"Đã rõ điều kiện cải tạo trong hợp đồng"_s,
           u"Được sửa những gì, có phải hoàn trạng khi trả mặt bằng không."_s, kNone, kNone},
          {u"pre-construction.electrical-plan"_s, u"Đã có phương án điện"_s,
           u"Danh sách thiết bị, công suất và vị trí ổ cắm."_s, some(u"equipment.planner"_s),
           kNone},
          {u"pre-construction.plumbing-drainage"_s, u"Đã có phương án cấp thoát nước"_s,
           u"Đường nước cho quầy bar, máy pha, máy rửa và WC."_s, kNone, kNone},
          {u"pre-construction.fire-safety"_s, u"Đã tìm hiểu yêu cầu phòng cháy chữa cháy"_s,
           u"Yêu cầu áp dụng cho quy mô quán của bạn; cần kiểm chứng với cơ quan có thẩm "
           u"quyền."_s,
           some(u"legal.center"_s), kNone},
          {u"pre-construction.wc-plan"_s, u"Đã có phương án WC"_s,
           u"Vị trí, số lượng và thoát nước."_s, kNone, kNone},
          {u"pre-construction.bar-kitchen-workflow"_s, u"Đã thiết kế luồng làm việc quầy bar/bếp"_s,
           u"Thứ tự từ nhận order đến trả món, tránh đi lại thừa."_s, kNone, kNone},
          {u"pre-construction.equipment-specs"_s, u"Đã chốt thông số thiết bị"_s,
           u"Kích thước, điện, nước của thiết bị chính."_s, some(u"equipment.planner"_s), kNone},
      }};
}

Gate softOpeningGate() {
  return {u"SOFT_OPENING"_s,
          u"Trước khi khai trương thử"_s,
          u"Menu, con người, hàng hóa và quy trình đã sẵn sàng để phục vụ khách thật."_s,
          u"SOFT_OPENING"_s,
          {
              {u"soft-opening.menu-costing"_s, u"Đã tính giá vốn menu"_s,
               u"Mỗi món có giá vốn và giá bán."_s, some(u"menu.recipe-builder"_s), kNone},
              {u"soft-opening.standard-recipes"_s, u"Đã có công thức chuẩn"_s,
               u"Định lượng chuẩn cho từng món để nhân viên pha đồng đều."_s,
               some(u"menu.recipe-builder"_s), kNone},
              {u"soft-opening.equipment-commissioned"_s, u"Thiết bị đã lắp đặt và chạy thử"_s,
               u"Máy pha, máy xay, tủ lạnh, máy làm đá hoạt động ổn định."_s,
               some(u"equipment.planner"_s), kNone},
              {u"soft-opening.pos-ready"_s, u"Máy bán hàng (POS) đã sẵn sàng"_s,
               u"Menu, giá và thanh toán đã cài đặt."_s, kNone, kNone},
              {u"soft-opening.staff-hired"_s, u"Đã tuyển đủ nhân viên"_s,
               u"Đủ người cho các ca dự kiến."_s, some(u"staffing.planner"_s), kNone},
              {u"soft-opening.core-training"_s, u"Đã đào tạo nhân viên nòng cốt"_s,
               u"Pha chế, phục vụ, thu ngân, vệ sinh."_s, some(u"staffing.planner"_s), kNone},
              {u"soft-opening.suppliers-ready"_s, u"Nhà cung cấp đã sẵn sàng"_s,
               u"Có nhà cung cấp chính và dự phòng cho nguyên liệu quan trọng."_s,
               some(u"suppliers.planner"_s), kNone},
              {u"soft-opening.opening-inventory"_s, u"Đã nhập hàng khai trương"_s,
               u"Nguyên liệu, ly, bao bì đủ cho những ngày đầu."_s, kNone, kNone},
              {u"soft-opening.sops"_s, u"Đã có quy trình mở/đóng ca, vệ sinh, tiền mặt"_s,
               u"Quy trình viết ra, nhân viên đã đọc."_s, some(u"opening.checklist"_s), kNone},
              {u"soft-opening.legal-reviewed"_s, u"Đã rà soát các yêu cầu pháp lý liên quan"_s,
               u"Đăng ký kinh doanh, thuế, an toàn thực phẩm, PCCC — cần kiểm chứng trước khi "
               u"hoạt động."_s,
               some(u"legal.center"_s), kNone},
          }};
}

Gate grandOpeningGate() {
  return {u"GRAND_OPENING"_s,
          u"Sẵn sàng khai trương chính thức"_s,
          u"Dựa trên số liệu thật từ khai trương thử, những vấn đề nào còn tồn đọng."_s,
          u"OPEN_FIRST_90_DAYS"_s,
          {
              {u"grand-opening.order-errors"_s, u"Đã ghi nhận và xử lý lỗi order"_s,
               u"Số đơn sai và nguyên nhân."_s, kNone, kNone},
              {u"grand-opening.average-ticket"_s, u"Đã đo giá trị trung bình mỗi hóa đơn"_s,
               u"So với giả định tài chính."_s, kNone, kNone},
              {u"grand-opening.ticket-time"_s, u"Đã đo thời gian ra món"_s,
               u"Thời gian từ order đến trả món giờ cao điểm."_s, kNone, kNone},
              {u"grand-opening.stockouts"_s, u"Đã xử lý tình trạng hết hàng"_s,
               u"Món nào hết, vì sao."_s, kNone, kNone},
              {u"grand-opening.waste"_s, u"Đã theo dõi hao hụt"_s, u"Nguyên liệu bỏ đi và lý do."_s,
               kNone, kNone},
              {u"grand-opening.staff-issues"_s, u"Đã xử lý vấn đề nhân sự"_s,
               u"Thiếu người, sai quy trình, mâu thuẫn ca."_s, kNone, kNone},
              {u"grand-opening.customer-feedback"_s, u"Đã thu thập phản hồi khách"_s,
               u"Điều khách khen và phàn nàn."_s, kNone, kNone},
          }};
}

}  // namespace

const QList<Gate> GATES = {conceptGate(), preLeaseGate(), preConstructionGate(), softOpeningGate(),
                           grandOpeningGate()};

UnknownGateError::UnknownGateError(const QString& gateId)
    : message_(u"Unknown gate "_s + gateId), what_(message_.toStdString()) {}

const Gate& gateById(QStringView gateId) {
  for (const Gate& gate : GATES) {
    if (gate.id == gateId) return gate;
  }
  throw UnknownGateError(gateId.toString());
}

const GateItem* findGateItem(QStringView itemId) {
  for (const Gate& gate : GATES) {
    for (const GateItem& item : gate.items) {
      if (item.id == itemId) return &item;
    }
  }
  return nullptr;
}

int gatePosition(const Gate& gate) {
  return lifecycleIndex(gate.checkpointBefore);
}

}  // namespace brelmora

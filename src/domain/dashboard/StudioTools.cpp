#include "domain/dashboard/StudioTools.h"

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

struct AreaTool {
  const char16_t* key;
  const char16_t* reason;
};

QString titleOf(QStringView key) {
  if (key == u"opening") return u"Điều phối khai trương"_s;
  if (key == u"documents") return u"Kho tài liệu"_s;
  if (key == u"evidence") return u"Ảnh hiện trạng mặt bằng"_s;
  if (key == u"floorPlan") return u"Bố trí mặt bằng"_s;
  if (key == u"barWorkflow") return u"Luồng làm việc quầy bar"_s;
  if (key == u"electrical") return u"Thiết bị & tải điện"_s;
  if (key == u"finance") return u"Phòng thử kịch bản tài chính"_s;
  return key.toString();
}

QList<AreaTool> areaTools(QStringView area) {
  if (area == u"PLANNING") {
    return {{u"finance",
             u"Thử xem lợi nhuận thay đổi thế nào khi số đơn, giá bán hay tiền thuê lệch so với dự "
             u"tính."},
            {u"documents", u"Gom kế hoạch, báo giá và ghi chép khảo sát vào một chỗ trên máy."}};
  }
  if (area == u"SITE") {
    return {
        {u"evidence", u"Chụp và ghi chú hiện trạng điện, nước, trần, vỉa hè trước khi đặt cọc."},
        {u"electrical", u"Ước tính tải điện thiết bị để hỏi chủ nhà và thợ điện đúng câu hỏi."},
        {u"finance", u"Kiểm tra tiền thuê của từng mặt bằng ảnh hưởng thế nào đến lợi nhuận."}};
  }
  if (area == u"DESIGN") {
    return {{u"floorPlan", u"Phác bố trí quầy, bàn ghế, kho, WC và đếm số chỗ ngồi."},
            {u"barWorkflow", u"Sắp xếp quầy bar theo luồng pha chế để giảm đi lại giờ cao điểm."},
            {u"electrical", u"Tổng hợp công suất thiết bị trước khi thi công điện."},
            {u"documents", u"Lưu bản vẽ, báo giá thi công và hợp đồng thuê."}};
  }
  if (area == u"OPENING") {
    return {{u"opening", u"Xem việc trễ hạn và việc cần làm trong 7 ngày tới theo từng mảng."},
            {u"documents", u"Giữ giấy tờ pháp lý, hợp đồng lao động và quy trình ở một chỗ."},
            {u"barWorkflow", u"Kiểm tra lại luồng quầy bar trước buổi khai trương thử."}};
  }
  if (area == u"OPERATIONS") {
    return {{u"finance",
             u"So sánh số liệu thật với các kịch bản để quyết định giá, giờ mở cửa, nhân sự."},
            {u"documents", u"Lưu hóa đơn nhà cung cấp, quy trình vận hành và hồ sơ nhân sự."},
            {u"opening", u"Rà lại các việc khai trương còn dở."}};
  }
  return {};
}

}  // namespace

QString stageArea(QStringView stage) {
  if (stage == u"IDEA" || stage == u"MARKET_VALIDATION") return u"PLANNING"_s;
  if (stage == u"LOOKING_FOR_SITE" || stage == u"SITE_SELECTED") return u"SITE"_s;
  if (stage == u"LEASE_SIGNED" || stage == u"DESIGN_SETUP") return u"DESIGN"_s;
  if (stage == u"HIRING_TRAINING" || stage == u"SOFT_OPENING") return u"OPENING"_s;
  if (stage == u"OPEN_FIRST_90_DAYS" || stage == u"STABLE_OPERATIONS" ||
      stage == u"EXPANSION_READINESS") {
    return u"OPERATIONS"_s;
  }
  return {};
}

QList<StudioToolRecommendation> recommendedStudioTools(QStringView stage,
                                                       const QMap<QString, QString>& studioPaths) {
  QList<StudioToolRecommendation> result;
  for (const AreaTool& tool : areaTools(stageArea(stage))) {
    const QString key = QString::fromUtf16(tool.key);
    const auto path = studioPaths.constFind(key);
    if (path == studioPaths.constEnd()) continue;
    result.append({key, titleOf(key), QString::fromUtf16(tool.reason), *path});
  }
  return result;
}

}  // namespace brelmora

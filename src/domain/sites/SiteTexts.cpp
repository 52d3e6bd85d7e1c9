/*
 * Maps category and field codes to fixed Vietnamese display texts through two function-local
 * static tables that are built on first use. inspectionHint and inspectionMessageLabel share one
 * lookup over the inspection table, and siteFigureLabel scans its own table. All three return an
 * empty QString for a code that is not in their table.
 */
#include "domain/sites/SiteTexts.h"

#include <array>

namespace brelmora {

using namespace Qt::StringLiterals;

namespace {

struct InspectionText {
  QStringView category;
  QString hint;
  QString messageLabel;
};

// Built once on the first call and kept for the life of the program, so the pointers that
// inspectionText hands out never dangle.
const std::array<InspectionText, 8>& inspectionTexts() {
  static const std::array<InspectionText, 8> texts{{
      {u"BUILDING_CONDITION",
       u"Tường, trần, sàn có nứt, thấm, dột không? Cầu thang an toàn không?"_s,
       u"kết cấu, hiện trạng"_s},
      {u"ELECTRICITY", u"Điện 1 pha hay 3 pha, công suất, giá điện áp dụng, vị trí công tơ."_s,
       u"điện"_s},
      {u"WATER_SUPPLY", u"Áp lực nước, vị trí đường nước tới quầy bar."_s, u"cấp nước"_s},
      {u"DRAINAGE", u"Thoát nước quầy bar và WC, mùi, tắc nghẽn khi mưa."_s, u"thoát nước"_s},
      {u"WC", u"Số lượng, vị trí, có cần cải tạo không."_s, u"nhà vệ sinh"_s},
      {u"EXHAUST_VENTILATION", u"Có chỗ đặt hút mùi, máy lạnh, cục nóng không."_s,
       u"hút mùi, thông gió"_s},
      {u"LOADING_ACCESS", u"Xe chở hàng dừng ở đâu, giờ được phép."_s, u"lối nhập hàng"_s},
      {u"STORAGE", u"Chỗ để nguyên liệu khô, đá, đồ dùng."_s, u"kho"_s},
  }};
  return texts;
}

// Linear search with exact, case-sensitive matching, where the first entry with that category
// wins. A null result marks an unknown code, and the two public getters turn it into an empty
// string.
const InspectionText* inspectionText(QStringView category) {
  for (const auto& text : inspectionTexts()) {
    if (text.category == category) return &text;
  }
  return nullptr;
}

}  // namespace

QString inspectionHint(QStringView category) {
  const auto* text = inspectionText(category);
  return text ? text->hint : QString();
}

QString inspectionMessageLabel(QStringView category) {
  const auto* text = inspectionText(category);
  return text ? text->messageLabel : QString();
}

QString siteFigureLabel(QStringView field) {
  static const std::array<std::pair<QStringView, QString>, 9> labels{{
      {u"address", u"Địa chỉ"_s},
      {u"rentVnd", u"Tiền thuê mỗi tháng"_s},
      {u"depositVnd", u"Tiền đặt cọc"_s},
      {u"floorAreaM2", u"Diện tích sàn"_s},
      {u"usableAreaM2", u"Diện tích sử dụng được"_s},
      {u"frontageM", u"Mặt tiền"_s},
      {u"floors", u"Số tầng"_s},
      {u"estimatedSeats", u"Số chỗ ngồi dự kiến"_s},
      {u"parkingCapacity", u"Số xe máy có thể để"_s},
  }};
  for (const auto& [key, label] : labels) {
    if (key == field) return label;
  }
  return {};
}

}  // namespace brelmora

/*
 * Holds the fixed list of legal topics and two checks over dashboard lessons. One finds the
 * legal-sensitive lessons that belong to a topic; the other tells whether a sensitive lesson's
 * last review is older than its limit.
 */
#include "domain/workbook/LegalTopics.h"

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {
constexpr qint64 kLegalReviewDays = 183;
constexpr qint64 kMarketReviewDays = 365;
}  // namespace

const QList<LegalTopic>& legalTopics() {
  static const QList<LegalTopic> topics = {
      {u"REGISTRATION"_s, u"Đăng ký kinh doanh"_s,
       u"Mở quán theo hình thức nào và đăng ký ở đâu?"_s},
      {u"TAX"_s, u"Thuế"_s, u"Quán phải kê khai, nộp những loại thuế nào?"_s},
      {u"E_INVOICE"_s, u"Hóa đơn điện tử"_s,
       u"Khi nào phải xuất hóa đơn, dùng loại hóa đơn nào?"_s},
      {u"FOOD_SAFETY"_s, u"An toàn thực phẩm"_s,
       u"Quán cần đáp ứng điều kiện và giấy tờ gì về an toàn thực phẩm?"_s},
      {u"FIRE_SAFETY"_s, u"Phòng cháy chữa cháy"_s,
       u"Quy mô quán của bạn thuộc diện phải làm thủ tục phòng cháy nào?"_s},
      {u"LABOR"_s, u"Lao động"_s, u"Hợp đồng, lương tối thiểu, bảo hiểm cho nhân viên."_s},
      {u"SIGNAGE"_s, u"Biển hiệu, quảng cáo"_s, u"Biển hiệu cần đúng quy định nào tại Hà Nội?"_s},
  };
  return topics;
}

// Keeps the input order. Lessons not flagged legalSensitive are dropped even when their legalTopic
// matches.
QList<DashboardLesson> legalLessonsOf(const QList<DashboardLesson>& lessons, QStringView topic) {
  QList<DashboardLesson> out;
  for (const DashboardLesson& lesson : lessons) {
    if (lesson.legalSensitive && lesson.legalTopic == topic) out.append(lesson);
  }
  return out;
}

bool isReviewStale(const DashboardLesson& lesson, QDate today) {
  if (!lesson.legalSensitive && !lesson.marketSensitive) return false;
  // Only the first ten characters are parsed, so a full timestamp is read by its date part. The
  // age must exceed the limit: 183 days is still fresh and 184 is stale. A review date after today
  // gives a negative age and is never stale.
  const QDate reviewed = QDate::fromString(lesson.lastReviewedAt.left(10), Qt::ISODate);
  if (!reviewed.isValid() || !today.isValid()) return false;
  const qint64 age = reviewed.daysTo(today);
  return age > (lesson.legalSensitive ? kLegalReviewDays : kMarketReviewDays);
}

}  // namespace brelmora

/*
 * Builds the Vietnamese strings shown for shift cards, best results, star comments and the
 * accessible name of the cup being built. Each is made from catalogue lookups and plain numbers,
 * and none keeps any state.
 */
#include "game/GameText.h"

#include "domain/Numeric.h"
#include "domain/format/Display.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace brelmora::game {

QString shiftCardLine(const ShiftDef& shift) {
  // The duration is shown in whole seconds, rounded from milliseconds divided by 1000, so 90000 ms
  // shows as 90.
  return QString::number(shift.customers) + u" khách · "_s +
         QString::number(qint64(roundHalfUp(double(shift.durationMs) / 1000.0))) + u" giây · "_s +
         QString::number(shift.menu.size()) + u" món"_s;
}

QString lockedBadge(const ShiftDef& shift) {
  const ShiftDef* by = findShift(shift.unlockedBy);
  // An unlockedBy that names no catalogue shift gives an empty badge, the same as a shift with no
  // unlocking shift.
  return by ? u"Đạt 1 sao ở "_s + by->name.toLower() + u" để mở"_s : QString();
}

QString bestLine(const BestResult& best) {
  // Stars outside 0-3 are clamped so both repeat counts stay non-negative: 5 shows three filled
  // stars and -1 shows three empty ones.
  const int lit = std::clamp(best.stars, 0, 3);
  return u"Kỷ lục: "_s + QString(lit, u'★') + QString(3 - lit, u'☆') + u" · "_s +
         formatVnd(double(best.grossFromIngredientsVnd));
}

QString starComment(int stars) {
  switch (stars) {
    case 3:
      return u"Xuất sắc: phục vụ gần như mọi khách và không lãng phí ly nào."_s;
    case 2:
      return u"Tốt! Bớt một vài ly làm hỏng là đạt 3 sao."_s;
    case 1:
      return u"Tạm được. Làm đúng thứ tự từ đầu sẽ đỡ phải đổ ly và giữ được khách."_s;
    // Any count other than 1, 2 or 3, negatives included, gets the zero-star comment.
    default:
      return u"Chưa ổn: nhiều khách bỏ về. Hãy luyện công thức trong chế độ Học công thức trước."_s;
  }
}

QString cupAccessibleName(const QStringList& cup, bool spoiled) {
  QStringList labels;
  for (const QString& code : cup) {
    const Station* s = findStation(code);
    // An unknown station code is shown as the raw code rather than dropped.
    labels << (s ? s->label : code);
  }
  return u"Ly đang pha: "_s + (labels.isEmpty() ? u"trống"_s : labels.join(u", "_s)) +
         (spoiled ? u" (đã hỏng)"_s : QString());
}

}  // namespace brelmora::game

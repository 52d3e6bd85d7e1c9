/*
 * Turns calculator messages into display lines: each TREATED_AS_ZERO text is cut down to its field
 * label by removing the fixed prefix and suffix, and all those labels are joined into one closing
 * line.
 */
#include "domain/finance/FinanceDisplay.h"

using namespace Qt::StringLiterals;

namespace brelmora {

QList<QString> financeMessageLines(const QList<FinanceMessage>& messages) {
  static const QString kPrefix = u"Chưa nhập "_s;
  static const QString kSuffix = u"; đang tính bằng 0."_s;
  QList<QString> lines;
  QStringList zeroLabels;
  for (const FinanceMessage& message : messages) {
    if (message.code != u"TREATED_AS_ZERO") {
      lines.append(message.message);
      continue;
    }
    QString label = message.message;
    // A text missing the prefix or suffix keeps that part, so the label list can hold the whole
    // message.
    if (label.startsWith(kPrefix)) label.remove(0, kPrefix.size());
    if (label.endsWith(kSuffix)) label.chop(kSuffix.size());
    zeroLabels.append(label);
  }
  if (!zeroLabels.isEmpty()) {
    lines.append(u"Đang tính bằng 0 vì chưa nhập: %1."_s.arg(zeroLabels.join(u", "_s)));
  }
  return lines;
}

}  // namespace brelmora

#pragma once

#include "domain/finance/FinanceResult.h"

#include <QList>
#include <QString>

// Texts the finance screens build from calculator results.
namespace brelmora {

// One line per message, except that every TREATED_AS_ZERO warning is merged into one last line
// "Đang tính bằng 0 vì chưa nhập: {labels}.".
QList<QString> financeMessageLines(const QList<FinanceMessage>& messages);

}  // namespace brelmora

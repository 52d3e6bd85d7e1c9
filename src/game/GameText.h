#pragma once

#include "game/GameCatalog.h"
#include "game/GameSave.h"

#include <QString>
#include <QStringList>

namespace brelmora::game {

// "6 khách · 90 giây · 4 món" under a shift's name on its card.
QString shiftCardLine(const ShiftDef& shift);

// "Đạt 1 sao ở ca sáng để mở" on a locked shift; empty for one that is always open.
QString lockedBadge(const ShiftDef& shift);

// "Kỷ lục: ★★☆ · 18.000 đ".
QString bestLine(const BestResult& best);

// The summary's comment for a star count (0-3).
QString starComment(int stars);

// "Ly đang pha: Ly thủy tinh, Sữa đặc", "Ly đang pha: trống", with " (đã hỏng)" when spoiled.
QString cupAccessibleName(const QStringList& cup, bool spoiled);

}  // namespace brelmora::game

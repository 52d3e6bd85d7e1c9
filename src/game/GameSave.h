#pragma once

#include "domain/Json.h"
#include "game/ShiftSummary.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace brelmora::game {

// Key of the per-user settings value that holds best results and the display setting.
inline constexpr char kGameSaveKey[] = "coffee.game.v1";

enum class Energy { Auto, On, Off };

QString energyName(Energy energy);

struct BestResult {
  int stars = 0;
  int served = 0;
  qint64 grossFromIngredientsVnd = 0;
  friend bool operator==(const BestResult&, const BestResult&) = default;
};

struct GameSave {
  QMap<QString, BestResult> best;  // by shift id
  Energy energy = Energy::Auto;
};

// The stored value, as JSON text or an already parsed value. Whatever it holds, the result is
// sound: unknown shifts and malformed entries are dropped, a bad energy reads as AUTO.
GameSave readGameSave(const QString& text);
GameSave readGameSave(const Json& value);
Json gameSaveJson(const GameSave& save);
QString gameSaveText(const GameSave& save);

struct RecordOutcome {
  bool replaced = false;   // the result is now the stored best and should be saved
  bool newRecord = false;  // announce it: replaced with at least one star
};

// Keeps the better of the stored best and this result: more stars, or as many and more gross.
RecordOutcome recordResult(GameSave& save, const QString& shiftId, const ShiftSummary& summary);

// A shift is open when it has no unlocking shift or that shift's best has a star.
bool isShiftOpen(const GameSave& save, const QString& shiftId);
QStringList unlockedShifts(const GameSave& save);

// What the system reports for the AUTO setting; unknown facts count as not calm.
struct SystemMotion {
  std::optional<int> batteryPercent;
  bool charging = false;
  bool reducedMotion = false;
};

bool isCalm(Energy energy, const SystemMotion& system);

}  // namespace brelmora::game

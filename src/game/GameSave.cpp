/*
 * Reads and writes the game's saved state, which is each shift's best result and the energy
 * setting, as JSON, and updates it after a shift. Reading never fails: anything malformed falls
 * back to the default, entry by entry, and only catalog shift ids are read or written.
 * recordResult decides when a new result becomes the best, and isShiftOpen uses those bests to
 * unlock shifts along unlockedBy. isCalm resolves the energy setting against the system's battery
 * and motion preference.
 */
#include "game/GameSave.h"

#include "domain/JsonInput.h"
#include "domain/Numeric.h"
#include "game/GameCatalog.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace brelmora::game {

namespace {

// Stored values are short; anything far larger is not ours.
constexpr std::size_t kMaxSaveBytes = 64 * 1024;

// Accepts only a number that is a safe integer within [low, high]; 2.5, a string, or a value past
// high all give nullopt.
std::optional<qint64> integerIn(const Json& v, double low, double high) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  if (!isSafeInteger(d) || d < low || d > high) return std::nullopt;
  return qint64(d);
}

std::optional<BestResult> readBest(const Json& v, const ShiftDef& shift) {
  if (!v.is_object()) return std::nullopt;
  // All three fields must be valid or the whole entry is dropped, and served may not exceed the
  // shift's customer count.
  const auto stars = v.contains("stars") ? integerIn(v["stars"], 0, 3) : std::nullopt;
  const auto served =
      v.contains("served") ? integerIn(v["served"], 0, shift.customers) : std::nullopt;
  const auto gross =
      v.contains("grossFromIngredientsVnd")
          ? integerIn(v["grossFromIngredientsVnd"], -kMaxSafeInteger, kMaxSafeInteger)
          : std::nullopt;
  if (!stars || !served || !gross) return std::nullopt;
  return BestResult{int(*stars), int(*served), *gross};
}

}  // namespace

QString energyName(Energy energy) {
  switch (energy) {
    case Energy::On:
      return u"ON"_s;
    case Energy::Off:
      return u"OFF"_s;
    // Auto falls through to the shared return, so any value the switch does not list also reads as
    // AUTO.
    case Energy::Auto:
      break;
  }
  return u"AUTO"_s;
}

GameSave readGameSave(const Json& value) {
  GameSave save;
  if (!value.is_object()) return save;
  if (value.contains("best") && value["best"].is_object()) {
    for (const ShiftDef& shift : shifts()) {
      const std::string key = shift.id.toStdString();
      // Keys that are not catalog shift ids are ignored.
      if (!value["best"].contains(key)) continue;
      if (auto best = readBest(value["best"][key], shift)) save.best.insert(shift.id, *best);
    }
  }
  if (value.contains("energy") && value["energy"].is_string()) {
    const std::string& e = value["energy"].get_ref<const std::string&>();
    // Any other string leaves the energy at its default.
    if (e == "ON") save.energy = Energy::On;
    if (e == "OFF") save.energy = Energy::Off;
  }
  return save;
}

GameSave readGameSave(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  JsonInputLimits limits;
  limits.maxBytes = kMaxSaveBytes;
  limits.maxDepth = 16;
  limits.maxObjectMembers = 100;
  // Empty text or text past the limit is refused before parsing; a parse failure also gives the
  // default save.
  if (bytes.isEmpty() || std::size_t(bytes.size()) > kMaxSaveBytes) return {};
  const std::optional<Json> parsed = parseJsonText(
      std::string_view(bytes.constData(), std::size_t(bytes.size())), nullptr, limits);
  return parsed ? readGameSave(*parsed) : GameSave{};
}

Json gameSaveJson(const GameSave& save) {
  Json best = Json::object();
  // Iterating the catalog writes the bests in shift order and drops any entry whose id is not a
  // shift.
  for (const ShiftDef& shift : shifts()) {
    const auto it = save.best.constFind(shift.id);
    if (it == save.best.cend()) continue;
    best[shift.id.toStdString()] = Json{{"stars", it->stars},
                                        {"served", it->served},
                                        {"grossFromIngredientsVnd", it->grossFromIngredientsVnd}};
  }
  return Json{{"best", std::move(best)}, {"energy", energyName(save.energy).toStdString()}};
}

QString gameSaveText(const GameSave& save) {
  return QString::fromStdString(gameSaveJson(save).dump());
}

RecordOutcome recordResult(GameSave& save, const QString& shiftId, const ShiftSummary& summary) {
  const BestResult result{summary.stars, summary.served, summary.grossFromIngredientsVnd};
  const auto it = save.best.constFind(shiftId);
  // Fewer stars never replace a best. With a best of 2 stars and 50000 gross, 2 stars and 60000
  // replace it, but 1 star and 90000 do not. Served is not compared.
  const bool replaces =
      it == save.best.cend() || result.stars > it->stars ||
      (result.stars == it->stars && result.grossFromIngredientsVnd > it->grossFromIngredientsVnd);
  if (!replaces) return {};
  save.best.insert(shiftId, result);
  // The second value tells whether the new best has at least one star, the same threshold
  // isShiftOpen uses.
  return {true, result.stars >= 1};
}

bool isShiftOpen(const GameSave& save, const QString& shiftId) {
  const ShiftDef* shift = findShift(shiftId);
  if (!shift) return false;
  // A shift with no unlockedBy is open from the start; otherwise its predecessor needs a best of
  // at least one star.
  if (shift->unlockedBy.isEmpty()) return true;
  const auto it = save.best.constFind(shift->unlockedBy);
  return it != save.best.cend() && it->stars >= 1;
}

QStringList unlockedShifts(const GameSave& save) {
  QStringList open;
  for (const ShiftDef& shift : shifts())
    if (isShiftOpen(save, shift.id)) open << shift.id;
  return open;
}

bool isCalm(Energy energy, const SystemMotion& system) {
  if (energy == Energy::On) return true;
  if (energy == Energy::Off) return false;
  // An unknown battery level never counts as low, and neither does a charging device.
  const bool lowBattery = system.batteryPercent && *system.batteryPercent <= 30 && !system.charging;
  return lowBattery || system.reducedMotion;
}

}  // namespace brelmora::game

/*
 * Replays a JSON script through the game rules without a real clock. runReplay picks SHIFT or
 * PRACTICE mode, and the helpers validate each field and throw ScriptError at the first problem,
 * which runReplay turns into nullopt plus the message. In SHIFT mode the script's "at" values
 * serve as real milliseconds for a ShiftRun started at 0. The script's saved value decides whether
 * the shift is locked and then takes the result. PRACTICE mode feeds choose, press and empty to a
 * PracticeRun, and both modes return a document with a log of messages.
 */
#include "game/ReplayScript.h"

#include "domain/Numeric.h"
#include "game/GameSave.h"
#include "game/Mulberry32.h"
#include "game/PracticeRun.h"
#include "game/ShiftRun.h"

using namespace Qt::StringLiterals;

namespace brelmora::game {

namespace {

// Real time of an action: a day is far beyond any shift, the bound only keeps sums in range.
constexpr double kMaxAt = 1e12;

// Carries the one-line reason from any throw site to the catch in runReplay, which is the only
// place it is caught.
struct ScriptError {
  QString message;
};

[[noreturn]] void fail(const QString& message) {
  throw ScriptError{message};
}

// Labels an action by its index in the array, for example "actions[3]", as the prefix of error
// messages.
QString where(std::size_t index) {
  return u"actions["_s + QString::number(index) + u"]"_s;
}

// A missing member fails with the context and the name; the returned reference points into the
// script.
const Json& member(const Json& object, const char* name, const QString& context) {
  if (!object.contains(name)) fail(context + u": missing \""_s + QLatin1StringView(name) + u"\""_s);
  return object[name];
}

QString stringMember(const Json& object, const char* name, const QString& context) {
  const Json& v = member(object, name, context);
  if (!v.is_string()) {
    fail(context + u": \""_s + QLatin1StringView(name) + u"\" must be a string"_s);
  }
  return QString::fromStdString(v.get<std::string>());
}

qint64 integerMember(const Json& object, const char* name, const QString& context, double low,
                     double high) {
  const Json& v = member(object, name, context);
  // A non-number maps to 0.5, which is not an integer, so strings, booleans and null fail with the
  // same range message as fractions do.
  const double d = v.is_number() ? v.get<double>() : 0.5;
  // Both bounds are inclusive: with 0 and kMaxAt, an at of -1 or 1.5 fails, while 0 passes.
  if (!isSafeInteger(d) || d < low || d > high) {
    fail(context + u": \""_s + QLatin1StringView(name) + u"\" must be an integer from "_s +
         QString::number(qint64(low)) + u" to "_s + QString::number(qint64(high)));
  }
  return qint64(d);
}

const Json& actionList(const Json& script) {
  const Json& actions = member(script, "actions", u"script"_s);
  if (!actions.is_array()) fail(u"script: \"actions\" must be an array"_s);
  // The count is capped before any action is read.
  if (actions.size() > kMaxReplayActions) {
    fail(u"script: more than "_s + QString::number(kMaxReplayActions) + u" actions"_s);
  }
  return actions;
}

QString knownStation(const Json& action, const QString& context) {
  const QString code = stringMember(action, "station", context);
  // Station codes are checked against the catalogue here, so neither run is ever given an unknown
  // one.
  if (!findStation(code)) fail(context + u": unknown station "_s + code);
  return code;
}

Json text(const QString& s) {
  return s.toStdString();
}

Json stringList(const QStringList& list) {
  Json out = Json::array();
  for (const QString& s : list)
    out.push_back(s.toStdString());
  return out;
}

// Serialises the whole run state; servedAt is null for customers who were never served.
Json stateJson(const ShiftState& state) {
  Json customers = Json::array();
  for (const Customer& c : state.customers) {
    customers.push_back(Json{{"id", c.id},
                             {"drinkId", text(c.drinkId)},
                             {"arriveAt", c.arriveAt},
                             {"leaveAt", c.leaveAt},
                             {"look", c.look},
                             {"status", text(statusName(c.status))},
                             {"servedAt", c.servedAt ? Json(*c.servedAt) : Json(nullptr)}});
  }
  return Json{{"shiftId", text(state.shiftId)},    {"endsAt", state.endsAt},
              {"customers", std::move(customers)}, {"cup", stringList(state.cup)},
              {"spoiled", state.spoiled},          {"spoiledCups", state.spoiledCups},
              {"wastedVnd", state.wastedVnd},      {"wrongSteps", state.wrongSteps}};
}

Json summaryJson(const ShiftSummary& s) {
  return Json{{"served", s.served},
              {"left", s.left},
              {"total", s.total},
              {"spoiledCups", s.spoiledCups},
              {"wrongSteps", s.wrongSteps},
              {"revenueVnd", s.revenueVnd},
              {"ingredientsVnd", s.ingredientsVnd},
              {"wastedVnd", s.wastedVnd},
              {"grossFromIngredientsVnd", s.grossFromIngredientsVnd},
              {"servedPercent", s.servedPercent},
              {"stars", s.stars}};
}

enum class ShiftAction { Press, Pour, Serve, Pause, Resume, End };

struct ScriptedAction {
  qint64 at = 0;
  ShiftAction action = ShiftAction::Press;
  QString name;
  QString station;
};

// Every action is parsed and validated before the run starts, so a bad action anywhere fails the
// script, even one the shift would never reach.
QList<ScriptedAction> shiftActions(const Json& script) {
  static const QList<std::pair<QString, ShiftAction>> names = {
      {u"press"_s, ShiftAction::Press},   {u"pour"_s, ShiftAction::Pour},
      {u"serve"_s, ShiftAction::Serve},   {u"pause"_s, ShiftAction::Pause},
      {u"resume"_s, ShiftAction::Resume}, {u"end"_s, ShiftAction::End}};
  QList<ScriptedAction> list;
  const Json& actions = actionList(script);
  qint64 last = 0;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const QString context = where(i);
    if (!actions[i].is_object()) fail(context + u": must be an object"_s);
    ScriptedAction a;
    a.at = integerMember(actions[i], "at", context, 0, kMaxAt);
    // Times must not decrease, but equal times are allowed, so several actions may share one
    // moment.
    if (a.at < last) fail(context + u": \"at\" goes back in time"_s);
    last = a.at;
    a.name = stringMember(actions[i], "action", context);
    const auto found = std::find_if(names.cbegin(), names.cend(),
                                    [&a](const auto& n) { return n.first == a.name; });
    if (found == names.cend()) fail(context + u": unknown action "_s + a.name);
    a.action = found->second;
    // Only press reads a station; a station member on any other action is ignored.
    if (a.action == ShiftAction::Press) a.station = knownStation(actions[i], context);
    list << a;
  }
  return list;
}

GameSave savedValue(const Json& script) {
  // Without a saved member the save is empty, so the lock check sees no stars and AUTO energy is
  // reported.
  if (!script.contains("saved")) return {};
  const Json& saved = script["saved"];
  // A string is read as stored JSON text and anything else as an already parsed value; malformed
  // parts are dropped rather than failing the script.
  if (saved.is_string()) return readGameSave(QString::fromStdString(saved.get<std::string>()));
  return readGameSave(saved);
}

Json replayShift(const Json& script) {
  const QString shiftId = stringMember(script, "shiftId", u"script"_s);
  const ShiftDef* shift = findShift(shiftId);
  if (!shift) fail(u"script: unknown shift "_s + shiftId);
  // The seed accepts any safe integer, negatives included, and keeps only its low 32 bits: -1
  // becomes 4294967295.
  const std::uint32_t seed =
      reduceSeed(integerMember(script, "seed", u"script"_s, -kMaxSafeInteger, kMaxSafeInteger));
  GameSave save = savedValue(script);
  if (!isShiftOpen(save, shiftId)) fail(u"script: shift "_s + shiftId + u" is locked"_s);
  const QList<ScriptedAction> actions = shiftActions(script);

  // Starting the run at real time 0 lets each action's at serve directly as the real milliseconds
  // the run's clock reads.
  ShiftRun run(*shift, seed, 0);
  Json log = Json::array();
  for (const ScriptedAction& a : actions) {
    // Arrivals, departures and the end are run up to this action's time first; once the shift has
    // ended, the remaining actions are skipped.
    run.wake(a.at);
    if (run.ended()) break;
    std::optional<PressResult> result;
    // acted takes each call's own return, so a press that returns nothing or an action the run
    // refuses is left out of the log.
    bool acted = false;
    switch (a.action) {
      case ShiftAction::Press:
        result = run.press(a.station, a.at);
        acted = result.has_value();
        break;
      case ShiftAction::Pour:
        acted = run.pour(a.at);
        break;
      case ShiftAction::Serve:
        acted = run.serve(a.at);
        break;
      case ShiftAction::Pause:
        acted = run.pause(a.at);
        break;
      case ShiftAction::Resume:
        acted = run.resume(a.at);
        break;
      case ShiftAction::End:
        acted = run.endEarly(a.at);
        break;
    }
    if (!acted) continue;
    log.push_back(Json{{"action", text(a.name)},
                       {"result", result ? Json(text(pressResultName(*result))) : Json(nullptr)},
                       {"message", text(run.message())}});
  }
  // After the last action the shift plays out without input; a script that ends paused leaves it
  // unended, and that is reported as an error.
  run.runToEnd();
  if (!run.ended()) fail(u"script: ends while the shift is paused, so the shift never ends"_s);

  // The result is recorded into the save read from the script, so best, bestReplaced, newRecord
  // and unlocked all reflect this run.
  const RecordOutcome outcome = recordResult(save, shiftId, *run.summary());
  // Only the best map of the serialised save is returned; energy is reported separately by its
  // name.
  Json best = gameSaveJson(save)["best"];
  return Json{{"mode", "SHIFT"},
              {"shiftId", text(shiftId)},
              {"seed", seed},
              {"state", stateJson(run.state())},
              {"endedAt", *run.endedAt()},
              {"summary", summaryJson(*run.summary())},
              {"log", std::move(log)},
              {"best", std::move(best)},
              {"bestReplaced", outcome.replaced},
              {"newRecord", outcome.newRecord},
              {"unlocked", stringList(unlockedShifts(save))},
              {"energy", text(energyName(save.energy))}};
}

Json replayPractice(const Json& script) {
  const Json& actions = actionList(script);
  PracticeRun practice;
  Json log = Json::array();
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const QString context = where(i);
    if (!actions[i].is_object()) fail(context + u": must be an object"_s);
    const QString name = stringMember(actions[i], "action", context);
    if (name == u"choose"_s) {
      const QString drinkId = stringMember(actions[i], "drinkId", context);
      // An unknown drink fails the script, while a wrong press only changes the practice message.
      if (!practice.choose(drinkId)) fail(context + u": unknown drink "_s + drinkId);
    } else if (name == u"press"_s) {
      // press's return value is ignored, so a press on a complete cup is logged with the message
      // unchanged.
      practice.press(knownStation(actions[i], context));
    } else if (name == u"empty"_s) {
      practice.empty();
    } else {
      fail(context + u": unknown action "_s + name);
    }
    // Every practice action is logged, whatever its effect, unlike shift actions.
    log.push_back(Json{{"action", text(name)}, {"message", text(practice.message())}});
  }
  return Json{{"mode", "PRACTICE"},
              {"practice",
               {{"drinkId", text(practice.drink().id)},
                {"cup", stringList(practice.cup())},
                {"complete", practice.complete()},
                {"completedCount", practice.completedCount()},
                {"message", text(practice.message())}}},
              {"log", std::move(log)}};
}

}  // namespace

std::optional<Json> runReplay(const Json& script, QString* error) {
  try {
    // The script must be an object before any member is read.
    if (!script.is_object()) fail(u"script: must be a JSON object"_s);
    const QString mode = stringMember(script, "mode", u"script"_s);
    if (mode == u"SHIFT"_s) return replayShift(script);
    if (mode == u"PRACTICE"_s) return replayPractice(script);
    // fail always throws, so the final return is reached only through the catch.
    fail(u"script: unknown mode "_s + mode);
  } catch (const ScriptError& e) {
    // error may be null, in which case the reason is discarded.
    if (error) *error = e.message;
  }
  return std::nullopt;
}

}  // namespace brelmora::game

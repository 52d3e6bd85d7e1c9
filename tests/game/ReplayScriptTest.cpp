#include "game/ReplayScript.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace brelmora;
using namespace brelmora::game;

namespace {

// Scripts are outside input: every malformed one is refused with a reason, never run.
TEST(ReplayScript, RefusesMalformedScriptsWithAReason) {
  struct Case {
    const char* script;
    const char* reason;
  };
  const Case cases[] = {
      {"[]", "must be a JSON object"},
      {R"({"mode":"GAME","actions":[]})", "unknown mode GAME"},
      {R"({"mode":"SHIFT","shiftId":"NGAY","seed":1,"actions":[]})", "unknown shift NGAY"},
      {R"({"mode":"SHIFT","shiftId":"TRUA","seed":1,"actions":[]})", "shift TRUA is locked"},
      {R"({"mode":"SHIFT","shiftId":"SANG","seed":1.5,"actions":[]})",
       "\"seed\" must be an integer"},
      {R"({"mode":"SHIFT","shiftId":"SANG","seed":"1","actions":[]})",
       "\"seed\" must be an integer"},
      {R"({"mode":"SHIFT","shiftId":"SANG","seed":1,"actions":{}})",
       "\"actions\" must be an array"},
      {R"({"mode":"SHIFT","shiftId":"SANG","seed":1,"actions":[{"at":5,"action":"serve"},{"at":4,"action":"serve"}]})",
       "actions[1]: \"at\" goes back in time"},
      {R"({"mode":"SHIFT","shiftId":"SANG","seed":1,"actions":[{"at":-1,"action":"serve"}]})",
       "actions[0]: \"at\" must be an integer"},
      {R"({"mode":"SHIFT","shiftId":"SANG","seed":1,"actions":[{"at":1,"action":"press","station":"MAY_XAY"}]})",
       "actions[0]: unknown station MAY_XAY"},
      {R"({"mode":"SHIFT","shiftId":"SANG","seed":1,"actions":[{"at":1,"action":"press"}]})",
       "actions[0]: missing \"station\""},
      {R"({"mode":"SHIFT","shiftId":"SANG","seed":1,"actions":[{"at":1,"action":"dance"}]})",
       "actions[0]: unknown action dance"},
      {R"({"mode":"SHIFT","shiftId":"SANG","seed":1,"actions":[7]})",
       "actions[0]: must be an object"},
      {R"({"mode":"SHIFT","shiftId":"SANG","seed":1,"actions":[{"at":1,"action":"pause"}]})",
       "ends while the shift is paused"},
      {R"({"mode":"PRACTICE","actions":[{"action":"choose","drinkId":"TRA_SUA"}]})",
       "actions[0]: unknown drink TRA_SUA"},
      {R"({"mode":"PRACTICE","actions":[{"action":"serve"}]})", "actions[0]: unknown action serve"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    QString error;
    EXPECT_FALSE(runReplay(Json::parse(c.script), &error).has_value());
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << error.toStdString();
  }
  Json huge{{"mode", "PRACTICE"}, {"actions", Json::array()}};
  for (std::size_t i = 0; i <= kMaxReplayActions; ++i)
    huge["actions"].push_back(Json{{"action", "empty"}});
  QString error;
  EXPECT_FALSE(runReplay(huge, &error).has_value());
  EXPECT_TRUE(error.contains(u"more than 10000 actions"_s)) << error.toStdString();
}

// A stored value that unlocks the midday shift lets it run; a 0-star result is kept quietly.
TEST(ReplayScript, UsesTheSavedValueAndReportsTheRecord) {
  const Json script = Json::parse(R"({"mode":"SHIFT","shiftId":"TRUA","seed":-1,
      "saved":"{\"best\":{\"SANG\":{\"stars\":1,\"served\":3,\"grossFromIngredientsVnd\":50000}},\"energy\":\"ON\"}",
      "actions":[{"at":10,"action":"press","station":"KHUAY"},{"at":20,"action":"end"},
                 {"at":30,"action":"serve"}]})");
  QString error;
  const std::optional<Json> out = runReplay(script, &error);
  ASSERT_TRUE(out.has_value()) << error.toStdString();
  EXPECT_EQ((*out)["seed"], 4294967295u);
  EXPECT_EQ((*out)["endedAt"], 20);
  EXPECT_EQ((*out)["log"].size(), 2u) << "the serve after the end is not applied";
  EXPECT_EQ((*out)["log"][0]["result"], "WRONG");
  EXPECT_TRUE((*out)["log"][1]["result"].is_null());
  EXPECT_EQ((*out)["summary"]["stars"], 0);
  EXPECT_EQ((*out)["summary"]["left"], 10);
  EXPECT_EQ((*out)["bestReplaced"], true);
  EXPECT_EQ((*out)["newRecord"], false);
  EXPECT_EQ((*out)["best"]["TRUA"]["stars"], 0);
  EXPECT_EQ((*out)["unlocked"], Json::parse(R"(["SANG","TRUA"])"));
  EXPECT_EQ((*out)["energy"], "ON");
}

}  // namespace

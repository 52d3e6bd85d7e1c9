#include "game/GameSave.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace brelmora::game;

namespace {

ShiftSummary result(int stars, qint64 gross, int served = 3) {
  ShiftSummary s;
  s.stars = stars;
  s.grossFromIngredientsVnd = gross;
  s.served = served;
  return s;
}

TEST(GameSave, MalformedValuesFallBackOrDropTheBadEntry) {
  const BestResult sang{2, 5, 100000};
  struct Case {
    const char* text;
    QMap<QString, BestResult> best;
    Energy energy;
  };
  const QMap<QString, BestResult> none;
  const QMap<QString, BestResult> onlySang{{u"SANG"_s, sang}};
  const Case cases[] = {
      {"", none, Energy::Auto},
      {"not json", none, Energy::Auto},
      {"[1,2]", none, Energy::Auto},
      {"null", none, Energy::Auto},
      {R"({"best":[],"energy":"OFF"})", none, Energy::Off},
      {R"({"best":"SANG","energy":"on"})", none, Energy::Auto},
      {R"({"energy":7})", none, Energy::Auto},
      {R"({"best":{"SANG":{"stars":2,"served":5,"grossFromIngredientsVnd":100000}},"energy":"ON"})",
       onlySang, Energy::On},
      // Unknown shifts, stars out of range, fractions, strings and missing fields are dropped.
      {R"({"best":{"SANG":{"stars":2,"served":5,"grossFromIngredientsVnd":100000},
          "NGAY":{"stars":3,"served":1,"grossFromIngredientsVnd":1},
          "TRUA":{"stars":4,"served":1,"grossFromIngredientsVnd":1},
          "TOI":{"stars":1.5,"served":1,"grossFromIngredientsVnd":1}}})",
       onlySang, Energy::Auto},
      {R"({"best":{"TRUA":{"stars":"2","served":1,"grossFromIngredientsVnd":1}}})", none,
       Energy::Auto},
      {R"({"best":{"TRUA":{"stars":2,"grossFromIngredientsVnd":1}}})", none, Energy::Auto},
      {R"({"best":{"SANG":{"stars":2,"served":7,"grossFromIngredientsVnd":1}}})", none,
       Energy::Auto},
      {R"({"best":{"SANG":{"stars":2,"served":5,"grossFromIngredientsVnd":1e300}}})", none,
       Energy::Auto},
      {R"({"best":{"SANG":[2,5,1]}})", none, Energy::Auto},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const GameSave save = readGameSave(QString::fromUtf8(c.text));
    EXPECT_EQ(save.best, c.best);
    EXPECT_EQ(save.energy, c.energy);
  }
  // Deep nesting and oversized text are refused whole, not parsed.
  EXPECT_TRUE(readGameSave(QString(100000, u'[')).best.isEmpty());
}

TEST(GameSave, WrittenValueReadsBackTheSame) {
  GameSave save;
  save.energy = Energy::Off;
  save.best.insert(u"TRUA"_s, BestResult{1, 6, -2500});
  save.best.insert(u"SANG"_s, BestResult{3, 6, 120000});
  const QString text = gameSaveText(save);
  EXPECT_EQ(text,
            uR"({"best":{"SANG":{"stars":3,"served":6,"grossFromIngredientsVnd":120000},)"
            uR"("TRUA":{"stars":1,"served":6,"grossFromIngredientsVnd":-2500}},"energy":"OFF"})"_s);
  const GameSave back = readGameSave(text);
  EXPECT_EQ(back.best, save.best);
  EXPECT_EQ(back.energy, save.energy);
}

TEST(GameSave, BestResultReplacementAndUnlocking) {
  GameSave save;
  EXPECT_EQ(unlockedShifts(save), QStringList{u"SANG"_s});

  // A first 0-star result is stored silently and unlocks nothing.
  RecordOutcome o = recordResult(save, u"SANG"_s, result(0, 5000));
  EXPECT_TRUE(o.replaced);
  EXPECT_FALSE(o.newRecord);
  EXPECT_EQ(save.best[u"SANG"_s].stars, 0);
  EXPECT_FALSE(isShiftOpen(save, u"TRUA"_s));

  struct Step {
    int stars;
    qint64 gross;
    bool replaced;
  };
  const Step steps[] = {
      {1, 1000, true},    // more stars replaces, even with less gross; announced, unlocks TRUA
      {1, 1000, false},   // equal stars, equal gross
      {1, 999, false},    // equal stars, lower gross
      {1, 1001, true},    // equal stars, higher gross
      {0, 90000, false},  // fewer stars, whatever the gross
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.stars << " stars, gross " << s.gross);
    const BestResult before = save.best[u"SANG"_s];
    o = recordResult(save, u"SANG"_s, result(s.stars, s.gross));
    EXPECT_EQ(o.replaced, s.replaced);
    EXPECT_EQ(o.newRecord, s.replaced);
    const BestResult expected = s.replaced ? BestResult{s.stars, 3, s.gross} : before;
    EXPECT_EQ(save.best[u"SANG"_s], expected);
  }
  EXPECT_EQ(unlockedShifts(save), (QStringList{u"SANG"_s, u"TRUA"_s}));
  recordResult(save, u"TRUA"_s, result(2, 1));
  EXPECT_EQ(unlockedShifts(save), (QStringList{u"SANG"_s, u"TRUA"_s, u"TOI"_s}));
  EXPECT_FALSE(isShiftOpen(save, u"NGAY"_s));
}

TEST(GameSave, CalmMode) {
  struct Case {
    Energy energy;
    SystemMotion system;
    bool calm;
  };
  const Case cases[] = {
      {Energy::On, {}, true},
      {Energy::Off, {20, false, true}, false},
      {Energy::Auto, {}, false},
      {Energy::Auto, {30, false, false}, true},
      {Energy::Auto, {31, false, false}, false},
      {Energy::Auto, {10, true, false}, false},
      {Energy::Auto, {std::nullopt, false, true}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isCalm(c.energy, c.system), c.calm)
        << energyName(c.energy).toStdString() << " " << c.system.batteryPercent.value_or(-1);
  }
}

}  // namespace

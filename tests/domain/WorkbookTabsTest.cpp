/*
 * Checks two workbook tabs. On the legal side: when a lesson's review goes stale, the fixed order
 * of legal topics, and filtering lessons by topic. On the sourcing side: counting ingredients
 * whose supply rests on a single supplier.
 */
#include "domain/workbook/LegalTopics.h"
#include "domain/workbook/Sourcing.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

// Builds a lesson from just the fields these checks read: id, review date string, the two
// sensitivity flags and the topic.
DashboardLesson lesson(const QString& id, const QString& reviewed, bool legal, bool market,
                       const QString& topic = {}) {
  DashboardLesson l;
  l.id = id;
  l.lastReviewedAt = reviewed;
  l.legalSensitive = legal;
  l.marketSensitive = market;
  l.legalTopic = topic;
  return l;
}

}  // namespace

// Legal lessons stay fresh for 183 days and go stale at 184. Market lessons stay fresh for 365 and
// go stale at 366. With both flags the legal limit applies, so 200 days is stale. Lessons with
// neither flag never go stale.
TEST(LegalTopics, ReviewsGoStaleAfterHalfAYearForLawAndAYearForMarketFigures) {
  const QDate today(2026, 12, 15);
  struct Case {
    QDate reviewed;
    bool legal;
    bool market;
    bool stale;
  };
  const Case cases[] = {
      {today.addDays(-183), true, false, false},   {today.addDays(-184), true, false, true},
      {today.addDays(-365), false, true, false},   {today.addDays(-366), false, true, true},
      {today.addDays(-200), true, true, true},      // legal wins when both
      {today.addDays(-2000), false, false, false},  // ordinary lessons never go stale
  };
  for (const Case& c : cases) {
    const DashboardLesson l = lesson(u"x"_s, c.reviewed.toString(Qt::ISODate), c.legal, c.market);
    EXPECT_EQ(isReviewStale(l, today), c.stale) << c.reviewed.toString(Qt::ISODate).toStdString();
  }
  // A review date that does not parse is not treated as stale.
  EXPECT_FALSE(isReviewStale(lesson(u"x"_s, u"soon"_s, true, false), today));
}

TEST(LegalTopics, TopicsKeepTheirOrderAndListOnlyLegalSensitiveLessonsOfTheTopic) {
  QStringList codes;
  for (const LegalTopic& topic : legalTopics())
    codes.append(topic.code);
  EXPECT_EQ(codes, (QStringList{u"REGISTRATION"_s, u"TAX"_s, u"E_INVOICE"_s, u"FOOD_SAFETY"_s,
                                u"FIRE_SAFETY"_s, u"LABOR"_s, u"SIGNAGE"_s}));

  // Lesson b shares the TAX topic but is only market-sensitive, so it is left out; a and d keep
  // their input order.
  const QList<DashboardLesson> lessons = {
      lesson(u"a"_s, {}, true, false, u"TAX"_s), lesson(u"b"_s, {}, false, true, u"TAX"_s),
      lesson(u"c"_s, {}, true, false, u"LABOR"_s), lesson(u"d"_s, {}, true, false, u"TAX"_s)};
  QStringList ids;
  for (const DashboardLesson& l : legalLessonsOf(lessons, u"TAX"))
    ids.append(l.id);
  EXPECT_EQ(ids, (QStringList{u"a"_s, u"d"_s}));
  EXPECT_TRUE(legalLessonsOf(lessons, u"SIGNAGE").isEmpty());
}

// Milk counts, with an existing primary and no backup. Tea counts because its backup names no
// supplier. Ice has no primary, and sugar's primary is dangling, so neither counts. Coffee has a
// working backup. That makes 2.
TEST(Sourcing, CountsIngredientsWithAPrimarySupplierButNoUsableBackup) {
  Project project;
  project.suppliers = {{u"s1"_s, u"Sữa Ba Vì"_s, {}, {}, {}, {}, {}},
                       {u"s2"_s, u"Đại lý Minh"_s, {}, {}, {}, {}, {}}};
  const auto ingredient = [](const QString& id, std::optional<QString> primary,
                             std::optional<QString> backup) {
    Ingredient i;
    i.id = id;
    i.name = id;
    i.primarySupplierId = std::move(primary);
    i.backupSupplierId = std::move(backup);
    return i;
  };
  project.ingredients = {ingredient(u"milk"_s, u"s1"_s, std::nullopt),      // counts
                         ingredient(u"coffee"_s, u"s1"_s, u"s2"_s),         // has a backup
                         ingredient(u"ice"_s, std::nullopt, std::nullopt),  // nothing chosen
                         ingredient(u"tea"_s, u"s2"_s, u"gone"_s),          // dangling backup
                         ingredient(u"sugar"_s, u"gone"_s, std::nullopt)};  // dangling primary
  EXPECT_EQ(ingredientsWithoutBackup(project), 2);
}

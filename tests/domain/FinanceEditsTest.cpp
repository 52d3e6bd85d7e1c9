/*
 * Tests the project edits for finance. Each edit is built from its arguments and returns a
 * callable that maps a Project to a changed Project, so edits are chained by reassigning p.
 * Results are often passed through projectToJson and parseProject to show that the edited document
 * still loads. rampUpAfterInput is a pure check that returns the new ramp-up list, or nothing when
 * no save is needed.
 */
#include "ProjectTestSupport.h"
#include "domain/finance/FinanceEdits.h"
#include "domain/finance/Scenarios.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brelmora {
namespace {

Project emptyProject() {
  return parseProject(testing::minimalDocument());
}

// Rows are keyed by category, and the list keeps category order rather than entry order:
// LEASE_DEPOSIT goes before SIGNAGE although it was set later. Setting a second amount on SIGNAGE
// updates its row instead of adding one.
TEST(FinanceEdits, StartupCellsKeepOneRowPerCategoryInOrder) {
  Project p = emptyProject();
  p = setStartupAmount(u"SIGNAGE"_s, StartupAmount::Expected, 5000000)(p);
  p = setStartupAmount(u"LEASE_DEPOSIT"_s, StartupAmount::Actual, 60000000)(p);
  p = setStartupAmount(u"SIGNAGE"_s, StartupAmount::Actual, 6000000)(p);
  ASSERT_EQ(p.finance.startupCosts.size(), 2);
  EXPECT_EQ(p.finance.startupCosts[0].category, u"LEASE_DEPOSIT"_s);
  EXPECT_EQ(p.finance.startupCosts[1].expectedVnd, 5000000);
  EXPECT_EQ(p.finance.startupCosts[1].actualVnd, 6000000);

  p = setStartupAmount(u"LEASE_DEPOSIT"_s, StartupAmount::Actual, std::nullopt)(p);
  ASSERT_EQ(p.finance.startupCosts.size(), 1);  // all three values null: the row goes
  p.finance.startupCosts[0].note = u"đã có báo giá"_s;
  p = setStartupAmount(u"SIGNAGE"_s, StartupAmount::Expected, std::nullopt)(p);
  p = setStartupAmount(u"SIGNAGE"_s, StartupAmount::Actual, std::nullopt)(p);
  EXPECT_EQ(p.finance.startupCosts.size(), 1);  // a note keeps it
  EXPECT_NO_THROW(parseProject(projectToJson(p)));
}

// Position k counts from 1, and filling a later position pads the gap with 100. A blank or
// whitespace entry cuts the list at k. "72,5" is read with a comma decimal. Out-of-range values,
// text that is not a number, unchanged values and clearing past the end give nullopt.
TEST(FinanceEdits, RampUpInputsFollowTheirOwnRule) {
  struct Case {
    QList<double> current;
    int k;
    QString text;
    std::optional<QList<double>> expected;
  };
  const QList<Case> cases = {
      {{}, 2, u"120"_s, QList<double>{100, 120}},
      {{100, 120}, 1, u""_s, QList<double>{}},
      {{}, 1, u"250"_s, std::nullopt},
      {{50, 70, 85}, 2, u"  "_s, QList<double>{50}},
      {{50, 70}, 2, u"70"_s, std::nullopt},  // unchanged: nothing to save
      {{50}, 1, u"72,5"_s, QList<double>{72.5}},
      {{50}, 1, u"abc"_s, std::nullopt},
      {{}, 3, u""_s, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rampUpAfterInput(c.current, c.k, c.text), c.expected) << c.text.toStdString();
  }
}

// A field set to 0 or to nullopt is dropped. When no field is left, the scenario itself is
// removed, and setCustomScenario with only zero changes stores none.
TEST(FinanceEdits, CustomScenarioFieldsRoundTripThroughTheDocument) {
  Project p = emptyProject();
  p = setCustomScenarioField(u"rentPercent"_s, 10)(p);
  p = setCustomScenarioField(u"ordersPerDayPercent"_s, -30)(p);
  Project back = parseProject(projectToJson(p));
  ASSERT_TRUE(back.finance.customScenario);
  EXPECT_EQ(back.finance.customScenario->rentPercent, 10);
  EXPECT_EQ(back.finance.customScenario->ordersPerDayPercent, -30);

  back = setCustomScenarioField(u"rentPercent"_s, 0)(back);
  back = setCustomScenarioField(u"ordersPerDayPercent"_s, std::nullopt)(back);
  EXPECT_FALSE(back.finance.customScenario);  // no field left

  ScenarioChanges zero;
  zero.payrollPercent = 0;
  EXPECT_FALSE(setCustomScenario(zero)(p).finance.customScenario);
}

// A new row gets its category's default label and no amount. useRentForFixedCosts adds a labelled
// RENT row when there is none; otherwise it writes into the first RENT row and leaves any later
// ones alone.
TEST(FinanceEdits, FixedCostRowsAndTheSiteRent) {
  Project p = emptyProject();
  p = addFixedCost(u"UTILITIES"_s)(p);
  ASSERT_EQ(p.finance.fixedCosts.size(), 1);
  EXPECT_EQ(p.finance.fixedCosts[0].label, u"Điện, nước, gas"_s);
  EXPECT_EQ(p.finance.fixedCosts[0].amountVnd, std::nullopt);

  p = useRentForFixedCosts(18000000)(p);  // no RENT row yet: one is added
  ASSERT_EQ(p.finance.fixedCosts.size(), 2);
  EXPECT_EQ(p.finance.fixedCosts[1].label, u"Tiền thuê mặt bằng"_s);
  p = addFixedCost(u"RENT"_s)(p);
  p = useRentForFixedCosts(20000000)(p);  // the first RENT row changes
  EXPECT_EQ(p.finance.fixedCosts[1].amountVnd, 20000000);
  EXPECT_EQ(p.finance.fixedCosts[2].amountVnd, std::nullopt);

  p = removeFixedCost(p.finance.fixedCosts[0].id)(p);
  EXPECT_EQ(p.finance.fixedCosts.size(), 2);
  EXPECT_NO_THROW(parseProject(projectToJson(p)));
}

// The edit itself accepts any number. Values beyond what the document allows, here 100001 orders a
// day or 1e300, are only refused when the saved JSON is parsed again.
TEST(FinanceEdits, NumbersTheDocumentCannotHoldAreRefusedOnSave) {
  const Project p = emptyProject();
  EXPECT_THROW(parseProject(projectToJson(setFinanceNumber(u"ordersPerDay"_s, 100001)(p))),
               ProjectValidationError);
  EXPECT_THROW(parseProject(projectToJson(setFinanceNumber(u"averageTicketVnd"_s, 1e300)(p))),
               ProjectValidationError);
  const Project saved =
      parseProject(projectToJson(setFinanceNumber(u"averageTicketVnd"_s, 45000)(p)));
  EXPECT_EQ(saved.finance.averageTicketVnd, 45000);
}

}  // namespace
}  // namespace brelmora

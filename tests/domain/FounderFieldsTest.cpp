/*
 * Tests that the founder field table has eight entries and that each key's setter changes only the
 * founder data, its getter reads the new value back, and clearing it with nullopt restores the
 * bare founder. It also checks lookup by key, that writing with the wrong kind of setter changes
 * nothing, and which option list the budget range uses.
 */
#include "GateTestSupport.h"

#include "domain/project/FounderFields.h"

#include <gtest/gtest.h>

namespace brelmora {
namespace {

using testing::bareProject;

TEST(FounderFieldsTest, EveryKeyReadsAndWritesItsOwnFieldOnly) {
  ASSERT_EQ(FOUNDER_FIELDS().size(), 8);
  const Project base = bareProject();
  for (const FounderField& field : FOUNDER_FIELDS()) {
    Project edited = field.kind == FounderFieldKind::Money
                         ? withFounderMoney(base, field.key, 500000000)
                         : withFounderText(base, field.key, u"x"_s);
    ASSERT_NE(edited.founder, base.founder) << field.key.toStdString();
    if (field.kind == FounderFieldKind::Money) {
      EXPECT_EQ(founderMoney(edited.founder, field.key), 500000000);
      EXPECT_EQ(withFounderMoney(edited, field.key, std::nullopt).founder, base.founder);
    } else {
      EXPECT_EQ(founderText(edited.founder, field.key), u"x"_s);
      EXPECT_EQ(withFounderText(edited, field.key, std::nullopt).founder, base.founder);
    }
    // findFounderField returns the address of the table entry itself, so pointer equality shows it
    // found this same element.
    EXPECT_EQ(findFounderField(field.key), &field);
  }
  EXPECT_EQ(findFounderField(u"founder.name"), nullptr);
  // A text write to a money key, or a money write to a text key, leaves the founder exactly as it
  // was.
  EXPECT_EQ(withFounderText(base, u"founder.capitalVnd", u"5"_s).founder, base.founder);
  EXPECT_EQ(withFounderMoney(base, u"founder.concept", 5).founder, base.founder);
  EXPECT_EQ(findFounderField(u"founder.budgetRange")->options, &budgetRanges());
}

}  // namespace
}  // namespace brelmora

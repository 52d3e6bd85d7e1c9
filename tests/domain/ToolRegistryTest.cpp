/*
 * Checks the fixed tool registry and the lookups built on it: routes, titles, and the link for a
 * gate item, which may point at a tool.
 */
#include "domain/ToolRegistry.h"
#include "support/QtPrinters.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

TEST(ToolRegistry, LooksUpRoutesTitlesAndGateItemLinks) {
  EXPECT_EQ(toolRegistry().size(), 17);
  QSet<QString> ids;
  for (const ToolEntry& tool : toolRegistry())
    ids.insert(tool.id);
  // Seventeen entries with seventeen distinct ids means no id appears twice.
  EXPECT_EQ(ids.size(), 17);
  EXPECT_EQ(toolRegistry().first().id, u"project.overview"_s);
  EXPECT_EQ(toolRegistry().last().id, u"project.backup"_s);

  EXPECT_EQ(toolRoute(u"finance.startup-cost"_s), u"/finance?muc=dau-tu"_s);
  EXPECT_EQ(toolRoute(u"site.compare"_s), u"/site/so-sanh"_s);
  // An empty id or a bare prefix such as "finance" has no route; only full ids match.
  EXPECT_FALSE(toolRoute(u""_s).has_value());
  EXPECT_FALSE(toolRoute(u"finance"_s).has_value());

  EXPECT_EQ(toolTitle(u"finance.runway"_s), u"Dòng tiền dự phòng"_s);
  // An unknown id falls back to the id itself as its title.
  EXPECT_EQ(toolTitle(u"khong.co"_s), u"khong.co"_s);

  // A known tool's route wins. With no tool, or an unknown one, the link is the project page
  // anchored at the gate item id.
  EXPECT_EQ(gateItemLink(u"pre-lease.electricity"_s, u"staffing.planner"_s),
            u"/project/staffing"_s);
  EXPECT_EQ(gateItemLink(u"pre-lease.electricity"_s, std::nullopt),
            u"/project#pre-lease.electricity"_s);
  EXPECT_EQ(gateItemLink(u"idea.goal"_s, u"unknown.tool"_s), u"/project#idea.goal"_s);
}

}  // namespace

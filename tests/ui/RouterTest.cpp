#include "support/QtPrinters.h"
#include "ui/shell/Location.h"
#include "ui/shell/Navigation.h"
#include "ui/shell/Navigator.h"
#include "ui/shell/Routes.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

struct RouteCase {
  QString address;
  QString pattern;  // empty: not found
  QHash<QString, QString> params;
};

TEST(RouteTable, ResolvesEveryKindOfPath) {
  const std::vector<RouteCase> cases = {
      {u"/"_s, u"/"_s, {}},
      {u""_s, u"/"_s, {}},
      {u"/start/chua-co-quan"_s, u"/start/chua-co-quan"_s, {}},
      {u"/academy/fnb-mindset"_s, u"/academy/:slug"_s, {{u"slug"_s, u"fnb-mindset"_s}}},
      {u"/project/legal"_s, u"/project/:tab"_s, {{u"tab"_s, u"legal"_s}}},
      // A static segment wins over a parameter.
      {u"/site/so-sanh"_s, u"/site/so-sanh"_s, {}},
      {u"/site/abc-123"_s, u"/site/:siteId"_s, {{u"siteId"_s, u"abc-123"_s}}},
      {u"/site/abc/dem-luu-luong?phien=7"_s,
       u"/site/:siteId/dem-luu-luong"_s,
       {{u"siteId"_s, u"abc"_s}}},
      {u"/site/so-sanh/dem-luu-luong"_s,
       u"/site/:siteId/dem-luu-luong"_s,
       {{u"siteId"_s, u"so-sanh"_s}}},
      {u"/library/mau/hop-dong-thue"_s,
       u"/library/mau/:templateId"_s,
       {{u"templateId"_s, u"hop-dong-thue"_s}}},
      {u"/library/tinh-huong/quan-a"_s,
       u"/library/tinh-huong/:caseId"_s,
       {{u"caseId"_s, u"quan-a"_s}}},
      {u"/finance?muc=dau-tu#bang"_s, u"/finance"_s, {}},
      {u"/tools/"_s, u"/tools"_s, {}},
      {u"/academy/b%C3%A0i%201"_s, u"/academy/:slug"_s, {{u"slug"_s, u"bài 1"_s}}},
      {u"/tro-choi/pha-che"_s, u"/tro-choi/pha-che"_s, {}},
      {u"/studio/anh-mat-bang"_s, u"/studio/anh-mat-bang"_s, {}},
      // Anything else resolves to nothing, without failing.
      {u"/khong-co"_s, QString(), {}},
      {u"/site/a/b"_s, QString(), {}},
      {u"/studio"_s, QString(), {}},
      {u"/library/mau"_s, QString(), {}},
      {u"//?&=#"_s, u"/"_s, {}},
  };
  for (const RouteCase& c : cases) {
    const RouteMatch match = RouteTable::standard().match(Location::parse(c.address));
    EXPECT_EQ(match.pattern, c.pattern) << c.address.toStdString();
    EXPECT_EQ(match.params, c.params) << c.address.toStdString();
  }
}

TEST(Location, KeepsQueryAndFragmentThroughParseAndPrint) {
  const Location a =
      Location::parse(u"/site/x?muc=thue&q=c%C3%A0%20ph%C3%AA#pre-lease.electricity"_s);
  EXPECT_EQ(a.path, u"/site/x"_s);
  EXPECT_EQ(a.queryValue(u"muc"_s), u"thue"_s);
  EXPECT_EQ(a.queryValue(u"q"_s), u"cà phê"_s);
  EXPECT_FALSE(a.queryValue(u"phien"_s).has_value());
  EXPECT_EQ(a.fragment, u"pre-lease.electricity"_s);
  EXPECT_EQ(Location::parse(a.toString()), a);

  // Setting a parameter keeps its place; removing it drops it and the "?".
  EXPECT_EQ(a.withQuery(u"muc"_s, u"tong-quan"_s).toString(),
            u"/site/x?muc=tong-quan&q=c%C3%A0%20ph%C3%AA#pre-lease.electricity"_s);
  EXPECT_EQ(Location::parse(u"/finance?muc=dau-tu"_s).withQuery(u"muc"_s, std::nullopt).toString(),
            u"/finance"_s);
  EXPECT_EQ(Location::parse(u"search?q=a+b&q=c"_s).queryValue(u"q"_s), u"a b"_s);
}

TEST(Navigator, GoesBackAndForwardAndReplacesTheCurrentEntry) {
  Navigator nav(u"/"_s);
  QSignalSpy changed(&nav, &Navigator::locationChanged);
  nav.navigate(u"/academy"_s);
  nav.navigate(u"/finance"_s);
  nav.replace(Location::parse(u"/finance?muc=dau-tu"_s));  // a tab change
  EXPECT_EQ(nav.historySize(), 3);
  nav.navigate(u"/finance?muc=dau-tu"_s);  // the same address adds nothing
  EXPECT_EQ(nav.historySize(), 3);
  EXPECT_EQ(changed.count(), 3);

  nav.back();
  EXPECT_EQ(nav.current().path, u"/academy"_s);
  nav.forward();
  EXPECT_EQ(nav.current().toString(), u"/finance?muc=dau-tu"_s);
  nav.back();
  nav.back();
  EXPECT_FALSE(nav.canGoBack());
  nav.back();  // nothing further back: no change
  EXPECT_EQ(nav.current().path, u"/"_s);

  // Going somewhere new drops the forward entries.
  nav.navigate(u"/tools"_s);
  EXPECT_FALSE(nav.canGoForward());
  nav.back();
  EXPECT_EQ(nav.current().path, u"/"_s);
  nav.forward();
  EXPECT_EQ(nav.current().path, u"/tools"_s);
}

TEST(Navigation, MarksTheCurrentEntry) {
  EXPECT_TRUE(isCurrentNavPath(u"/"_s, u"/"_s));
  EXPECT_FALSE(isCurrentNavPath(u"/"_s, u"/academy"_s));
  EXPECT_TRUE(isCurrentNavPath(u"/academy"_s, u"/academy/fnb-mindset"_s));
  EXPECT_TRUE(isCurrentNavPath(u"/site"_s, u"/site/so-sanh"_s));
  EXPECT_FALSE(isCurrentNavPath(u"/site"_s, u"/sites"_s));
  EXPECT_EQ(mainNavigation().size(), 9);
  EXPECT_EQ(studioTools().size(), 5);
}

}  // namespace

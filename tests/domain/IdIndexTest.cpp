#include "domain/IdIndex.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brelmora {
namespace {

TEST(IdIndex, FindsEveryIdAndKeepsTheFirstOfDuplicates) {
  // More ids than reserved, so the table grows; ids that differ only late in the text or only in
  // length share most of their bytes.
  QStringList ids;
  for (int i = 0; i < 500; ++i)
    ids.append(u"ingredient-0000000000-%1"_s.arg(i));
  ids.append(u"ingredient-0000000000-1"_s);  // a duplicate of position 1
  ids.append(QString());                     // an empty id is an id like any other
  ids.append(u"nguyên liệu"_s);
  ids.append({u"a"_s, u"ab"_s, u"abc"_s, u"abcd"_s, u"abcde"_s});  // each way of reading a short id
  IdIndex index(4);
  for (qsizetype i = 0; i < ids.size(); ++i)
    index.insert(ids[i], i);

  EXPECT_EQ(index.size(), 507);
  for (qsizetype i = 0; i < 500; ++i)
    ASSERT_EQ(index.find(ids[i]), i) << ids[i].toStdString();
  EXPECT_EQ(index.find(u"ingredient-0000000000-1"), 1);
  EXPECT_EQ(index.find(u""), 501);
  EXPECT_EQ(index.find(u"nguyên liệu"), 502);
  EXPECT_EQ(index.find(u"a"), 503);
  EXPECT_EQ(index.find(u"abc"), 505);
  EXPECT_EQ(index.find(u"abcde"), 507);
  for (const QString& missing : {u"ingredient-0000000000-500"_s, u"ingredient-0000000000-"_s,
                                 u"nguyen lieu"_s, u"b"_s, u"abd"_s, u"abcdf"_s}) {
    EXPECT_EQ(index.find(missing), -1) << missing.toStdString();
  }
  EXPECT_EQ(IdIndex().find(u"x"), -1);
}

}  // namespace
}  // namespace brelmora

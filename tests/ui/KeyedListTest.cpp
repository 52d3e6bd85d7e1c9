#include "support/QtPrinters.h"
#include "ui/kit/KeyedList.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace brelmora;

namespace {

struct Row {
  QString id;
  QString name;
  bool operator==(const Row&) const = default;
};

TEST(KeyedList, ReconcilesByIdWithoutRebuildingUntouchedRows) {
  QWidget host;
  auto* layout = new QVBoxLayout(&host);
  layout->addWidget(new QLabel(u"Tiêu đề"_s));  // a heading the list must leave alone
  int created = 0;
  int updated = 0;
  KeyedList<Row, QLabel> list(
      layout, [](const Row& r) { return r.id; },
      [&](const Row& r) {
        ++created;
        return new QLabel(r.name);
      },
      [&](QLabel* label, const Row& r) {
        ++updated;
        label->setText(r.name);
      },
      1);

  list.reconcile(
      std::vector<Row>{{u"a"_s, u"Máy pha"_s}, {u"b"_s, u"Máy xay"_s}, {u"c"_s, u"Tủ mát"_s}});
  EXPECT_EQ(created, 3);
  QPointer<QLabel> a = list.row(u"a"_s);
  QPointer<QLabel> b = list.row(u"b"_s);
  QPointer<QLabel> c = list.row(u"c"_s);

  // b renamed, a removed, d added, c moved first.
  list.reconcile(std::vector<Row>{
      {u"c"_s, u"Tủ mát"_s}, {u"b"_s, u"Máy xay cà phê"_s}, {u"d"_s, u"Lò nướng"_s}});
  EXPECT_EQ(created, 4);
  EXPECT_EQ(updated, 1);
  EXPECT_TRUE(a.isNull());
  EXPECT_EQ(list.row(u"b"_s), b.data());
  EXPECT_EQ(list.row(u"c"_s), c.data());
  EXPECT_EQ(b->text(), u"Máy xay cà phê"_s);
  ASSERT_EQ(layout->count(), 4);
  EXPECT_EQ(layout->itemAt(1)->widget(), c.data());
  EXPECT_EQ(layout->itemAt(2)->widget(), b.data());
  EXPECT_EQ(layout->itemAt(3)->widget(), list.row(u"d"_s));

  // A repeated id shows once; an empty list clears every row but the heading.
  list.reconcile(std::vector<Row>{{u"d"_s, u"Lò nướng"_s}, {u"d"_s, u"Khác"_s}});
  EXPECT_EQ(list.size(), 1);
  list.reconcile(std::vector<Row>{});
  EXPECT_EQ(layout->count(), 1);
}

}  // namespace

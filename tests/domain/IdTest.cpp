#include "domain/Id.h"

#include "support/QtPrinters.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace brelmora {
namespace {

TEST(IdTest, NewIdIsLowerCaseVersion4UuidAndUnique) {
  // Version nibble 4, variant bits 10 (first hex digit of the fourth group 8, 9, a or b).
  const QRegularExpression shape(
      QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
  QSet<QString> seen;
  for (int i = 0; i < 500; ++i) {
    const QString id = newId();
    ASSERT_TRUE(shape.match(id).hasMatch()) << id.toStdString();
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 500);
}

}  // namespace
}  // namespace brelmora

#include "ui/kit/Icon.h"

#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brelmora {
namespace {

// The colours an icon's pixmap is drawn in, ignoring the transparent background.
QSet<QRgb> inkColours(const QPixmap& pixmap) {
  QSet<QRgb> colours;
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (qAlpha(pixel) == 255) colours.insert(pixel & 0xffffff);
    }
  }
  return colours;
}

TEST(LineIcon, DrawsEachStateInItsColourAtTheAskedSizeAndRatio) {
  const QIcon icon = lineIcon(u"home"_s, QColor(0x123456), QColor(0xffffff));
  ASSERT_FALSE(icon.isNull());

  const QPixmap normal = icon.pixmap(QSize(22, 22), 1.0, QIcon::Normal, QIcon::Off);
  EXPECT_EQ(normal.size(), QSize(22, 22));
  EXPECT_EQ(inkColours(normal), QSet<QRgb>{0x123456});
  EXPECT_EQ(inkColours(icon.pixmap(QSize(22, 22), 1.0, QIcon::Normal, QIcon::On)),
            QSet<QRgb>{0xffffff});

  const QPixmap sharp = icon.pixmap(QSize(22, 22), 2.0, QIcon::Normal, QIcon::Off);
  EXPECT_EQ(sharp.size(), QSize(44, 44));
  EXPECT_EQ(sharp.devicePixelRatio(), 2.0);

  // Without a checked colour the checked state keeps the normal one.
  EXPECT_EQ(inkColours(lineIcon(u"check"_s, QColor(0x123456))
                           .pixmap(QSize(18, 18), 1.0, QIcon::Normal, QIcon::On)),
            QSet<QRgb>{0x123456});
  EXPECT_TRUE(lineIcon(u"no-such-icon"_s, QColor(0x123456)).isNull());
}

}  // namespace
}  // namespace brelmora

/*
 * Paints the game's scenery, customer figures, cup, station icons, stars, timer bars and key caps
 * with QPainter primitives, so each drawing scales to whatever rectangle it is given. Every public
 * painter saves and restores the painter, which leaves the caller's pen, brush, transform and clip
 * as they were. Several of them map a fixed design box into the target through fitInto and then
 * draw in those design units. The anonymous-namespace helpers draw pieces of the backdrop and the
 * cup's special bands, and run inside those saved states. paintCup draws whatever CupLayers and
 * CupMotion the caller passes, so the time and animation progress are worked out outside this
 * file.
 */
#include "ui/screens/game/GameArt.h"

#include "game/CupLayers.h"
#include "game/GameCatalog.h"
#include "ui/kit/ArtColors.h"
#include "ui/kit/Theme.h"

#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// QColor built from a QRgb always comes out opaque, so the alpha is applied separately here.
QColor rgb(QRgb value, int alpha = 255) {
  QColor c(value);
  c.setAlpha(alpha);
  return c;
}

// Maps a design box of the given size into rect, keeping proportions and centring it.
void fitInto(QPainter& p, const QRectF& rect, double width, double height) {
  // The smaller ratio makes the whole box fit. For example, a 100 x 140 box in a 200 x 200 rect
  // scales by min(2, 1.43) = 1.43, which gives about 143 x 200, centred with about 28.6 px free on
  // each side.
  const double scale = std::min(rect.width() / width, rect.height() / height);
  p.translate(rect.center().x() - width * scale / 2, rect.center().y() - height * scale / 2);
  p.scale(scale, scale);
}

void paintBricks(QPainter& p, const QRectF& wall) {
  p.fillRect(wall, rgb(artColors::kMortar));
  const double h = 18;
  const double w = 46;
  int row = 0;
  // Rows are 18 units tall and bricks 46 wide. Odd rows start half a brick to the left so the
  // joints stagger, and each brick is inset by 1.5 on every side so the mortar fill shows through
  // as the gaps.
  for (double y = wall.top(); y < wall.bottom(); y += h, ++row) {
    const double shift = (row % 2) ? -w / 2 : 0;
    for (double x = wall.left() + shift; x < wall.right(); x += w) {
      QRectF brick(x + 1.5, y + 1.5, w - 3, h - 3);
      // Bricks that reach past the wall's edges are trimmed to it, and a brick left with no area
      // is skipped.
      brick = brick.intersected(wall);
      if (brick.isEmpty()) continue;
      // The shade follows a fixed pattern of column and row instead of randomness, so a wall of a
      // given size always gets the same dark bricks, about one in five.
      const bool dark = (int(x / w) + row * 3) % 5 == 0;
      p.fillRect(brick, rgb(dark ? artColors::kBrickDark : artColors::kBrick));
    }
  }
}

void paintLamp(QPainter& p, double x, double top, double drop) {
  p.setPen(QPen(rgb(artColors::kLamp), 1.5));
  p.drawLine(QPointF(x, top), QPointF(x, top + drop));
  // The glow is a radial gradient centred on the bulb that fades from alpha 150 to 0 over radius
  // 46. It is drawn before the shade so the shade sits on top of it.
  QRadialGradient glow(QPointF(x, top + drop + 14), 46);
  glow.setColorAt(0, rgb(artColors::kLampGlow, 150));
  glow.setColorAt(1, rgb(artColors::kLampGlow, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(QPointF(x, top + drop + 14), 46, 46);
  QPainterPath shade;
  shade.moveTo(x - 6, top + drop);
  shade.lineTo(x + 6, top + drop);
  shade.lineTo(x + 15, top + drop + 13);
  shade.lineTo(x - 15, top + drop + 13);
  shade.closeSubpath();
  p.setBrush(rgb(artColors::kLamp));
  p.drawPath(shade);
  p.setBrush(rgb(artColors::kLampGlow));
  p.drawEllipse(QPointF(x, top + drop + 14), 5, 3);
}

void paintShelf(QPainter& p, double x, double y, double width) {
  p.setPen(Qt::NoPen);
  const QRgb jarColours[] = {artColors::kWoodLight, colors::kTan, artColors::kLeaf, 0xd9c08a,
                             artColors::kBrickDark};
  // There is one jar per 28 units of width, with at least two, spaced evenly across the width
  // minus 6 at each end. For example, a width of 170 gives int(6.07) = 6 jars. Heights cycle
  // through 18, 23 and 28.
  const int jars = std::max(2, int(width / 28));
  for (int i = 0; i < jars; ++i) {
    const double jx = x + 6 + i * (width - 12) / jars;
    const double jh = 18 + (i % 3) * 5;
    p.setBrush(rgb(colors::kCream, 220));
    p.drawRoundedRect(QRectF(jx, y - jh, 18, jh), 3, 3);
    p.setBrush(rgb(jarColours[i % 5]));
    // The coloured contents fill the lower 60% of each jar; the wooden lid sits 3 units above the
    // jar's top.
    p.drawRoundedRect(QRectF(jx + 2, y - jh * 0.6, 14, jh * 0.6 - 1), 2, 2);
    p.setBrush(rgb(artColors::kWood));
    p.drawRect(QRectF(jx + 3, y - jh - 3, 12, 4));
  }
  p.setBrush(rgb(artColors::kWood));
  p.drawRect(QRectF(x, y, width, 5));
}

void paintPlant(QPainter& p, double x, double bottom) {
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 5; ++i) {
    // Five leaves fan out from -70 to +70 degrees in 35-degree steps. Each is rotated about a
    // point 26 units above the bottom, just under the pot's rim at 28, so the leaves rise out of
    // the pot.
    const double angle = -70 + i * 35;
    p.save();
    p.translate(x, bottom - 26);
    p.rotate(angle);
    p.setBrush(rgb(i % 2 ? artColors::kLeaf : artColors::kLeafDark));
    p.drawEllipse(QRectF(-7, -38, 14, 38));
    p.restore();
  }
  p.setBrush(rgb(artColors::kPot));
  QPainterPath pot;
  pot.moveTo(x - 15, bottom - 28);
  pot.lineTo(x + 15, bottom - 28);
  pot.lineTo(x + 11, bottom);
  pot.lineTo(x - 11, bottom);
  pot.closeSubpath();
  p.drawPath(pot);
}

void paintBoard(QPainter& p, const QRectF& board) {
  p.setPen(QPen(rgb(artColors::kWood), 4));
  p.setBrush(rgb(artColors::kBoard));
  p.drawRoundedRect(board, 4, 4);
  QFont f = p.font();
  f.setPixelSize(13);
  f.setBold(true);
  p.setFont(f);
  p.setPen(rgb(artColors::kChalk));
  const QRectF inner = board.adjusted(10, 6, -10, -6);
  p.drawText(QRectF(inner.left(), inner.top(), inner.width(), 18), Qt::AlignCenter, u"Thực đơn"_s);
  f.setBold(false);
  f.setPixelSize(11);
  p.setFont(f);
  const QStringList items = {u"Nâu đá"_s, u"Bạc xỉu"_s, u"Cà phê muối"_s, u"Trà đào"_s};
  // The title takes the top 22 units of the inner box and the rest is split evenly among the
  // items. For example, a 106-high board has an inner height of 94, which gives lines of (94 - 22)
  // / 4 = 18.
  const double line = (inner.height() - 22) / items.size();
  for (int i = 0; i < items.size(); ++i) {
    p.drawText(QRectF(inner.left(), inner.top() + 22 + i * line, inner.width(), line),
               Qt::AlignLeft | Qt::AlignVCenter, u"• "_s + items[i]);
  }
}

void paintIce(QPainter& p, const QRectF& band) {
  p.fillRect(band, rgb(0xdff1fb, 90));
  // A cube's size is 70% of the band height, capped at 17. The five cubes sit at 14%, 32%, 50%,
  // 68% and 86% of the width and alternate in height and tilt.
  const double size = std::min(band.height() * 0.7, 17.0);
  for (int i = 0; i < 5; ++i) {
    const double cx = band.left() + band.width() * (0.14 + 0.18 * i);
    const double cy = band.top() + band.height() * (i % 2 ? 0.62 : 0.38);
    p.save();
    p.translate(cx, cy);
    p.rotate(i % 2 ? 14 : -11);
    p.setPen(QPen(rgb(0xffffff, 220), 1));
    p.setBrush(rgb(0xdff1fb, 170));
    p.drawRoundedRect(QRectF(-size / 2, -size / 2, size, size), 2.5, 2.5);
    p.restore();
  }
}

void paintFoam(QPainter& p, const QRectF& band, const QColor& colour) {
  p.fillRect(band, colour);
  p.setPen(Qt::NoPen);
  // Lighter bubbles go inside the band. The flat ellipses centred on the band's top edge then
  // stick out half above it, giving the foam a lumpy top.
  p.setBrush(colour.lighter(106));
  for (int i = 0; i < 7; ++i) {
    const double r = 2.2 + (i % 3);
    p.drawEllipse(QPointF(band.left() + band.width() * (0.08 + 0.14 * i),
                          band.top() + band.height() * (i % 2 ? 0.35 : 0.65)),
                  r, r);
  }
  p.setBrush(colour);
  for (int i = 0; i < 6; ++i)
    p.drawEllipse(QPointF(band.left() + band.width() * (0.1 + 0.16 * i), band.top()), 6, 3);
}

void paintFruit(QPainter& p, const QRectF& band, const QColor& colour) {
  p.setPen(QPen(colour.darker(125), 1));
  p.setBrush(colour);
  for (int i = 0; i < 3; ++i) {
    const double cx = band.left() + band.width() * (0.25 + 0.25 * i);
    QPainterPath slice;
    // Each slice is a half disc whose flat edge lies on the band's centre line, at a quarter, half
    // and three quarters of the width. Its radius is 90% of the band height, capped at 16, so the
    // dome can rise above the band.
    const double r = std::min(band.height() * 0.9, 16.0);
    slice.moveTo(cx - r, band.center().y());
    slice.arcTo(QRectF(cx - r, band.center().y() - r, 2 * r, 2 * r), 180, -180);
    slice.closeSubpath();
    p.drawPath(slice);
  }
}

}  // namespace

void paintBackdrop(QPainter& p, const QRectF& rect, bool board) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setClipRect(rect);
  // The counter is 30 units tall or a fifth of the height, whichever is less: a 230-high rect gets
  // 30, a 100-high rect gets 20. The brick wall fills everything above it.
  const double counterTop = rect.bottom() - std::min(30.0, rect.height() * 0.2);
  paintBricks(p, QRectF(rect.left(), rect.top(), rect.width(), counterTop - rect.top()));
  // With the board up, the lamps keep left of it.
  const double lampSpread = board ? 0.22 : 0.3;
  for (int i = 0; i < 3; ++i)
    paintLamp(p, rect.left() + rect.width() * (0.18 + lampSpread * i), rect.top(),
              14 + (i % 2) * 10);
  // The shelf sits 62% of the way down the wall and is 28% of the width wide, capped at 170.
  const double shelfY = rect.top() + (counterTop - rect.top()) * 0.62;
  paintShelf(p, rect.left() + 18, shelfY, std::min(170.0, rect.width() * 0.28));
  paintPlant(p, rect.right() - 34, counterTop);
  if (board) {
    const double bw = 128;
    // The board is at most 106 tall and keeps 20 units clear of the counter. Its right edge, 74 in
    // from the rect's right, stays left of the plant, which spans 49 to 19 in from the right.
    const double bh = std::min(106.0, counterTop - rect.top() - 20);
    paintBoard(p, QRectF(rect.right() - bw - 74, rect.top() + 12, bw, bh));
  }
  // The gradient runs from light wood at the counter's top to dark wood at the rect's bottom.
  QLinearGradient wood(0, counterTop, 0, rect.bottom());
  wood.setColorAt(0, rgb(artColors::kWoodLight));
  wood.setColorAt(1, rgb(artColors::kWood));
  p.fillRect(QRectF(rect.left(), counterTop, rect.width(), rect.bottom() - counterTop), wood);
  p.restore();
}

void paintCustomer(QPainter& p, const QRectF& rect, int look, bool waving) {
  // Out-of-range looks draw as look 0 or 5. Shirt colours follow the look itself, skin follows
  // look % 3 and hair colour follows (look + 1) % 3, so look 4 uses shirt 4, skin 1 and hair
  // colour 2.
  const int l = std::clamp(look, 0, 5);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  fitInto(p, rect, 100, 140);
  const QColor shirt = rgb(artColors::kShirt[l]);
  const QColor skin = rgb(artColors::kSkin[l % 3]);
  const QColor hair = rgb(artColors::kHair[(l + 1) % 3]);
  p.setPen(Qt::NoPen);
  // Body and arms.
  p.setBrush(shirt);
  p.drawRoundedRect(QRectF(22, 72, 56, 68), 24, 24);
  // The raised arm is rotated 30 degrees about a shoulder point at (72, 82). It is drawn before
  // the head so the head overlaps it.
  if (waving) {
    p.save();
    p.translate(72, 82);
    p.rotate(30);
    p.drawRoundedRect(QRectF(-6, -40, 13, 44), 6, 6);
    p.setBrush(skin);
    p.drawEllipse(QPointF(0.5, -42), 7, 7);
    p.restore();
  }
  // Head, hair, face.
  p.setBrush(skin);
  p.drawRect(QRectF(44, 60, 12, 14));
  p.drawEllipse(QPointF(50, 44), 21, 23);
  p.setBrush(hair);
  // The hair style follows look % 3, so looks 0 and 3, 1 and 4, and 2 and 5 share a style; the cap
  // is added for look 3 and the glasses for look 4 below.
  switch (l % 3) {
    case 0:  // short
      p.drawChord(QRectF(28, 19, 44, 36), 0, 180 * 16);
      break;
    case 1:  // long
      p.drawChord(QRectF(27, 19, 46, 38), 0, 180 * 16);
      p.drawRoundedRect(QRectF(27, 34, 9, 34), 4, 4);
      p.drawRoundedRect(QRectF(64, 34, 9, 34), 4, 4);
      break;
    default:  // bun
      p.drawChord(QRectF(28, 19, 44, 34), 0, 180 * 16);
      p.drawEllipse(QPointF(50, 18), 9, 8);
      break;
  }
  if (l >= 3) {  // a cap or glasses tell the second three apart
    p.setBrush(shirt.darker(130));
    if (l == 3) {
      p.drawChord(QRectF(27, 17, 46, 30), 0, 180 * 16);
      p.drawRoundedRect(QRectF(46, 28, 32, 5), 2, 2);
    }
  }
  // A round-capped pen 2.2 wide turns each drawPoint into a dot for an eye.
  p.setPen(QPen(rgb(colors::kText), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawPoint(QPointF(42, 46));
  p.drawPoint(QPointF(58, 46));
  if (l == 4) {
    p.setPen(QPen(rgb(colors::kText), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(42, 46), 6, 5);
    p.drawEllipse(QPointF(58, 46), 6, 5);
    p.drawLine(QPointF(48, 46), QPointF(52, 46));
  }
  p.setPen(QPen(rgb(colors::kText), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt arc angles are in sixteenths of a degree. The span from 200 to 340 degrees is the lower
  // part of the ellipse, so the mouth is a smile.
  p.drawArc(QRectF(43, 50, 14, 9), 200 * 16, 140 * 16);
  p.restore();
}

void paintCup(QPainter& p, const QRectF& rect, const game::CupLayers& layers, bool spoiled,
              const CupMotion& motion) {
  using game::LayerKind;
  using game::Vessel;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  fitInto(p, rect, 120, 160);
  // The shake is applied after fitInto, so CupMotion::shake is in the 120 x 160 drawing units, not
  // in pixels.
  p.translate(motion.shake, 0);
  const bool glass = layers.vessel == Vessel::Glass;
  // The inside of the vessel, where the bands go.
  QPainterPath inside;
  // The glass is a trapezoid that narrows from x 22..98 at the top to x 30..90 at y 148; the mug's
  // inside is a rounded rectangle spanning y 62 to 142. Band positions are read in these same
  // drawing units.
  if (glass) {
    inside.moveTo(22, 24);
    inside.lineTo(98, 24);
    inside.lineTo(90, 148);
    inside.lineTo(30, 148);
  } else {
    inside.addRoundedRect(QRectF(20, 62, 72, 80), 10, 10);
  }
  inside.closeSubpath();

  p.setPen(Qt::NoPen);
  p.setBrush(rgb(glass ? 0xffffff : artColors::kMug, glass ? 110 : 255));
  p.drawPath(inside);
  p.save();
  // Clipping to the inside lets each band be filled the full 120 units wide while showing only
  // within the vessel.
  p.setClipPath(inside);
  for (int i = 0; i < layers.bands.size(); ++i) {
    const game::CupBand& b = layers.bands[i];
    double height = b.heightPx;
    // Only the newest band grows. Its height is scaled by newestBand, clamped to 0..1, while its
    // bottom stays fixed, so it rises from bottomPx: a 30-unit band at 0.5 draws 15 tall.
    if (i == layers.bands.size() - 1) height *= std::clamp(motion.newestBand, 0.0, 1.0);
    const QRectF band(0, b.bottomPx - height, 120, height);
    const QColor colour = rgb(b.colour);
    switch (b.kind) {
      case LayerKind::Ice:
        // Ice and fruit keep 20 units in from each side, while foam and plain liquid fill the full
        // clipped width.
        paintIce(p, band.adjusted(20, 0, -20, 0));
        break;
      case LayerKind::Foam:
        paintFoam(p, band, colour);
        break;
      case LayerKind::Fruit:
        paintFruit(p, band.adjusted(20, 0, -20, 0), colour);
        break;
      default:
        p.fillRect(band, colour);
        break;
    }
  }
  // This restore drops the clip, so the outline below can be stroked across the vessel's edge.
  p.restore();

  // The vessel's outline on top of its content.
  p.setBrush(Qt::NoBrush);
  if (glass) {
    p.setPen(QPen(rgb(artColors::kGlass), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(inside);
    p.setPen(QPen(rgb(0xffffff, 170), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(30, 36), QPointF(35, 120));
  } else {
    p.setPen(QPen(rgb(colors::kMuted), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(inside);
    // The handle is the right half of an ellipse, from -90 to 90 degrees. The flat ellipse under
    // the mug is drawn filled.
    p.drawArc(QRectF(82, 78, 28, 38), -90 * 16, 180 * 16);
    p.setBrush(rgb(artColors::kMug));
    p.drawEllipse(QRectF(8, 140, 96, 14));
    // Steam shows only when the mug holds something. Each of the three wisps is offset by a third
    // of a cycle: with steamPhase 0.9 they lift by 7.2, 1.87 and 4.53 units.
    if (!layers.bands.isEmpty()) {
      p.setPen(QPen(rgb(artColors::kSteam, 200), 2.4, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      for (int i = 0; i < 3; ++i) {
        const double x = 38 + i * 16;
        const double lift = std::fmod(motion.steamPhase + i / 3.0, 1.0) * 8;
        QPainterPath steam;
        steam.moveTo(x, 56 - lift);
        steam.cubicTo(x - 7, 46 - lift, x + 7, 38 - lift, x, 28 - lift);
        p.drawPath(steam);
      }
    }
  }
  if (layers.stirred) {
    p.setPen(QPen(rgb(colors::kMuted), 3.5, Qt::SolidLine, Qt::RoundCap));
    // The spoon's handle starts above the rim and its bowl ends low inside the vessel; the points
    // differ because the glass is taller than the mug.
    const QPointF top = glass ? QPointF(96, 6) : QPointF(84, 40);
    const QPointF end = glass ? QPointF(70, 118) : QPointF(64, 120);
    p.drawLine(top, end);
    p.setBrush(rgb(colors::kMuted));
    p.drawEllipse(end, 5, 8);
  }
  // The cross is painted after everything else so it stays on top at the upper right.
  if (spoiled) {
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(colors::kDanger));
    p.drawEllipse(QPointF(100, 20), 14, 14);
    p.setPen(QPen(rgb(colors::kSurface), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(94, 14), QPointF(106, 26));
    p.drawLine(QPointF(106, 14), QPointF(94, 26));
  }
  p.restore();
}

void paintStationIcon(QPainter& p, const QRectF& rect, const game::Station& station) {
  using game::LayerKind;
  using game::Vessel;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  fitInto(p, rect, 24, 24);
  const QPen outline(rgb(colors::kPrimaryDark), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // The vessel checks come first, so a station that picks a cup shows that cup whatever its kind;
  // then stirring gets a spoon, and every other station gets a swatch in its own colour.
  if (station.picksCup == Vessel::Glass) {
    p.setPen(outline);
    p.setBrush(rgb(0xffffff));
    QPainterPath glass;
    glass.moveTo(6, 3);
    glass.lineTo(18, 3);
    glass.lineTo(16.5, 21);
    glass.lineTo(7.5, 21);
    glass.closeSubpath();
    p.drawPath(glass);
  } else if (station.picksCup == Vessel::Mug) {
    p.setPen(outline);
    p.setBrush(rgb(artColors::kMug));
    p.drawRoundedRect(QRectF(4, 8, 13, 13), 2, 2);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(13, 10, 8, 8), -90 * 16, 180 * 16);
  } else if (station.kind == LayerKind::Stir) {
    p.setPen(QPen(rgb(colors::kPrimaryDark), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 3), QPointF(9, 16));
    p.setBrush(rgb(colors::kPrimaryDark));
    p.drawEllipse(QPointF(8, 18), 3, 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rgb(colors::kPrimaryDark), 1.4));
    p.drawArc(QRectF(2, 12, 20, 10), 200 * 16, 140 * 16);
  } else {
    const QColor fill = rgb(station.colour);
    p.setPen(QPen(fill.darker(140), 1.2));
    p.setBrush(fill);
    switch (station.kind) {
      case LayerKind::Ice:
        p.drawRoundedRect(QRectF(4, 8, 9, 9), 2, 2);
        p.drawRoundedRect(QRectF(11, 5, 9, 9), 2, 2);
        p.drawRoundedRect(QRectF(9, 13, 9, 9), 2, 2);
        break;
      case LayerKind::Foam:
        p.drawEllipse(QPointF(8, 14), 5, 5);
        p.drawEllipse(QPointF(16, 14), 5, 5);
        p.drawEllipse(QPointF(12, 9), 6, 6);
        break;
      case LayerKind::Fruit: {
        QPainterPath slice;
        slice.moveTo(3, 15);
        slice.arcTo(QRectF(3, 4, 18, 22), 180, -180);
        slice.closeSubpath();
        p.drawPath(slice);
        break;
      }
      // Any kind not listed above, including plain liquids, is drawn as a drop.
      default: {  // a drop
        QPainterPath drop;
        drop.moveTo(12, 2);
        drop.cubicTo(18, 10, 20, 14, 20, 16);
        drop.arcTo(QRectF(4, 8, 16, 15), 0, -180);
        drop.cubicTo(4, 14, 6, 10, 12, 2);
        p.drawPath(drop);
        break;
      }
    }
  }
  p.restore();
}

void paintStar(QPainter& p, const QRectF& rect, bool lit) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  fitInto(p, rect, 24, 24);
  QPolygonF star;
  // Ten points alternate between an outer radius of 11 and an inner radius of 4.6, starting
  // straight up at -90 degrees and stepping 36 degrees. The centre sits at y 12.5, half a unit
  // below the middle of the 24 box.
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 ? 4.6 : 11;
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    star << QPointF(12 + r * std::cos(a), 12.5 + r * std::sin(a));
  }
  p.setPen(QPen(rgb(lit ? artColors::kStar : colors::kBorder).darker(lit ? 115 : 110), 1.2,
                Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(rgb(lit ? artColors::kStar : colors::kBorder));
  p.drawPolygon(star);
  p.restore();
}

void paintTimerBar(QPainter& p, const QRectF& rect, double fraction) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const double radius = rect.height() / 2;
  p.setPen(Qt::NoPen);
  p.setBrush(rgb(colors::kBorder));
  p.drawRoundedRect(rect, radius, radius);
  // The fill is at least as wide as the bar is tall, so it never gets narrower than its round
  // ends: a 200 x 10 bar at 0.02 would be 4 wide but draws 10. The gradient spans the whole bar,
  // so a nearly empty fill shows only red.
  const double f = std::clamp(fraction, 0.0, 1.0);
  if (f > 0) {
    QLinearGradient shade(rect.topLeft(), rect.topRight());
    shade.setColorAt(0, rgb(artColors::kTimerRed));
    shade.setColorAt(0.5, rgb(artColors::kTimerAmber));
    shade.setColorAt(1, rgb(artColors::kTimerGreen));
    p.setBrush(shade);
    p.drawRoundedRect(
        QRectF(rect.left(), rect.top(), std::max(rect.height(), rect.width() * f), rect.height()),
        radius, radius);
  }
  p.restore();
}

void paintKeyCap(QPainter& p, const QRectF& rect, const QString& key) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(rgb(colors::kBorder).darker(115), 1));
  p.setBrush(rgb(colors::kCream));
  p.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
  p.setPen(QPen(rgb(colors::kBorder).darker(115), 2));
  p.drawLine(QPointF(rect.left() + 3, rect.bottom() - 1),
             QPointF(rect.right() - 3, rect.bottom() - 1));
  QFont f = p.font();
  // The label is 58% of the cap's height, with a floor of 9 px; the cast truncates, so a 20-high
  // cap gets 11 px.
  f.setPixelSize(int(std::max(9.0, rect.height() * 0.58)));
  f.setBold(true);
  p.setFont(f);
  p.setPen(rgb(colors::kText));
  p.drawText(rect.adjusted(0, 0, 0, -1), Qt::AlignCenter, key);
  p.restore();
}

QIcon keyCapIcon(const QString& key, qreal devicePixelRatio) {
  // Single-character keys get a 20 x 20 cap and longer names a 44 x 20 one. The pixmap is sized in
  // device pixels and then given the ratio, so paintKeyCap still draws in logical units.
  const QSizeF size(key.size() > 1 ? 44 : 20, 20);
  QPixmap pixmap((size * devicePixelRatio).toSize());
  pixmap.setDevicePixelRatio(devicePixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  paintKeyCap(p, QRectF(QPointF(0, 0), size), key);
  // The painter is ended before the pixmap is wrapped in an icon, so the icon holds the finished
  // drawing.
  p.end();
  return QIcon(pixmap);
}

}  // namespace brelmora

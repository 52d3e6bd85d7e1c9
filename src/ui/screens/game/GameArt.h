#pragma once

#include <QRectF>
#include <QStringList>

class QIcon;
class QPainter;

namespace brelmora::game {
struct CupLayers;
struct Station;
}  // namespace brelmora::game

namespace brelmora {

// The game's drawings, painted as vectors into any rectangle so they stay crisp at every scale.

// Brick wall, three lamps, a shelf of jars, a plant and a counter; with `board`, the chalk menu.
void paintBackdrop(QPainter& painter, const QRectF& rect, bool board);

// One of the six customer figures (look 0-5), fitted into rect; `waving` raises an arm.
void paintCustomer(QPainter& painter, const QRectF& rect, int look, bool waving = false);

// How far the cup's animations have gone; all at rest by default (calm mode).
struct CupMotion {
  double newestBand = 1.0;  // 0..1: the newest band growing upward
  double shake = 0.0;       // horizontal offset in drawing units, for a spoiled cup
  double steamPhase = 0.0;  // 0..1
};

// The cup of `layers` in its 120 x 160 drawing, scaled into rect; a red cross when spoiled.
void paintCup(QPainter& painter, const QRectF& rect, const game::CupLayers& layers, bool spoiled,
              const CupMotion& motion = {});

// A small picture of what the station adds: the vessel it picks, a swatch of its layer, a spoon.
void paintStationIcon(QPainter& painter, const QRectF& rect, const game::Station& station);

// A five-pointed star, lit or not.
void paintStar(QPainter& painter, const QRectF& rect, bool lit);

// A timer bar showing `fraction` (0..1) of its span left; red to amber to green along the bar.
void paintTimerBar(QPainter& painter, const QRectF& rect, double fraction);

// A key cap with its letter or word.
void paintKeyCap(QPainter& painter, const QRectF& rect, const QString& key);

// The key cap as a button icon, drawn for the given device pixel ratio.
QIcon keyCapIcon(const QString& key, qreal devicePixelRatio = 2.0);

}  // namespace brelmora

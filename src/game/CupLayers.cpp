/*
 * Turns a list of station codes into the coloured bands a cup shows. The first code picks the
 * vessel, later layer stations stack bands from the bottom, and a stir step blends the liquids
 * added so far. The bands are then scaled into the vessel's fill area of the drawing.
 */
#include "game/CupLayers.h"

#include "domain/Numeric.h"

#include <algorithm>

namespace brelmora::game {

namespace {

// Liquids blend into one band at the bottom; ice, foam and fruit stay above it in order.
void stir(QList<CupBand>& bands) {
  QList<CupBand> liquids;
  QList<CupBand> others;
  for (const CupBand& b : bands)
    (b.kind == LayerKind::Liquid ? liquids : others) << b;
  // With one liquid or none there is nothing to blend, though the cup still counts as stirred.
  if (liquids.size() < 2) return;
  double total = 0;
  double channel[3] = {0, 0, 0};
  // Each channel is a height-weighted average, so two liquids of equal height give the midpoint of
  // each channel.
  for (const CupBand& b : liquids) {
    total += b.height;
    for (int i = 0; i < 3; ++i)
      channel[i] += double((b.colour >> (16 - 8 * i)) & 0xff) * b.height;
  }
  CupBand merged;
  merged.height = total;
  for (int i = 0; i < 3; ++i)
    merged.colour |= quint32(roundHalfUp(channel[i] / total)) << (16 - 8 * i);
  // The merged band keeps the default kind Liquid, so a later stir blends it again with any newer
  // liquids.
  bands = QList<CupBand>{merged} + others;
}

}  // namespace

CupLayers cupLayers(const QStringList& cup) {
  CupLayers layers;
  const Station* first = cup.isEmpty() ? nullptr : findStation(cup.first());
  // Without a cup-picking first step, the layers stay empty with vessel None.
  if (!first || first->picksCup == Vessel::None) return layers;
  layers.vessel = first->picksCup;
  layers.fillTop = layers.vessel == Vessel::Glass ? 28 : 66;
  layers.fillBottom = layers.vessel == Vessel::Glass ? 148 : 142;
  for (const QString& code : cup) {
    const Station* s = findStation(code);
    // Unknown codes and any later cup choice are skipped.
    if (!s || s->picksCup != Vessel::None) continue;
    if (s->kind == LayerKind::Stir) {
      layers.stirred = true;
      stir(layers.bands);
    } else if (s->kind != LayerKind::None) {
      layers.bands << CupBand{s->colour, s->height, s->kind, 0, 0};
    }
  }
  double total = 0;
  for (const CupBand& b : layers.bands)
    total += b.height;
  const double fill = layers.fillBottom - layers.fillTop;
  // Bands shrink only when their heights sum past 0.95. A glass's fill is 148 - 28 = 120 px. A
  // total of 0.54 draws at 120 px per unit, while a total of 1.9 draws at 60 px per unit and fills
  // 95%.
  const double scale = (total > 0 ? std::min(1.0, 0.95 / total) : 1.0) * fill;
  double bottom = layers.fillBottom;
  for (CupBand& b : layers.bands) {
    b.bottomPx = bottom;
    b.heightPx = b.height * scale;
    bottom -= b.heightPx;
  }
  return layers;
}

}  // namespace brelmora::game

#pragma once

#include "game/GameCatalog.h"

#include <QList>
#include <QStringList>

namespace brelmora::game {

struct CupBand {
  quint32 colour = 0;  // 0xRRGGBB
  double height = 0;   // in recipe units, before scaling
  LayerKind kind = LayerKind::Liquid;
  double bottomPx = 0;  // in the 120 x 160 drawing, y grows downwards
  double heightPx = 0;
};

struct CupLayers {
  Vessel vessel = Vessel::None;  // None: show only "Chọn ly để bắt đầu"
  QList<CupBand> bands;          // bottom first
  bool stirred = false;
  double fillTop = 0;
  double fillBottom = 0;
};

// The bands a cup of these steps shows, stacked from the bottom of the vessel's fill area.
CupLayers cupLayers(const QStringList& cup);

}  // namespace brelmora::game

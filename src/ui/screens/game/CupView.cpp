#include "ui/screens/game/CupView.h"

#include "game/GameText.h"
#include "ui/kit/Theme.h"
#include "ui/screens/game/GameArt.h"

#include <QPainter>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {
constexpr qint64 kPourMs = 360;
constexpr qint64 kShakeMs = 300;
}  // namespace

CupView::CupView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(120, 160);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  setAccessibleName(game::cupAccessibleName({}, false));
}

void CupView::setCup(const QStringList& cup, bool spoiled, qint64 nowMs) {
  if (cup == cup_ && spoiled == spoiled_) return;
  const game::CupLayers layers = game::cupLayers(cup);
  const bool newBand = cup.size() > cup_.size() && cup.mid(0, cup_.size()) == cup_ &&
                       layers.bands.size() > layers_.bands.size();
  bandStart_ = (!calm_ && newBand) ? nowMs : -1;
  shakeStart_ = (!calm_ && spoiled && !spoiled_) ? nowMs : -1;
  cup_ = cup;
  spoiled_ = spoiled;
  layers_ = layers;
  now_ = nowMs;
  setAccessibleName(game::cupAccessibleName(cup_, spoiled_));
  update();
}

void CupView::setNow(qint64 nowMs) {
  now_ = nowMs;
  update();
}

bool CupView::animating(qint64 nowMs) const {
  if (calm_) return false;
  return (bandStart_ >= 0 && nowMs - bandStart_ < kPourMs) ||
         (shakeStart_ >= 0 && nowMs - shakeStart_ < kShakeMs);
}

void CupView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (layers_.vessel == game::Vessel::None) {
    painter.setPen(themeColor(colors::kMuted));
    painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                     u"Chọn ly để bắt đầu"_s);
    return;
  }
  CupMotion motion;
  if (!calm_) {
    if (bandStart_ >= 0 && now_ - bandStart_ < kPourMs)
      motion.newestBand = std::max(0.05, double(now_ - bandStart_) / kPourMs);
    if (shakeStart_ >= 0 && now_ - shakeStart_ < kShakeMs) {
      const double t = double(now_ - shakeStart_) / kShakeMs;
      motion.shake = std::sin(t * 6 * std::numbers::pi) * 5 * (1 - t);
    }
    motion.steamPhase = double(now_ % 2000) / 2000.0;
  }
  paintCup(painter, QRectF(rect()), layers_, spoiled_, motion);
}

}  // namespace brelmora

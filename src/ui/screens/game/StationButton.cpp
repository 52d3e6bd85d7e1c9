/*
 * Draws one ingredient station as a custom button. QAbstractButton supplies clicking, focus and
 * the pressed state, while paintEvent draws the box, icon, key cap and wrapped label from the
 * station it was given. setHighlighted only changes how the box is drawn and leaves whether the
 * button is enabled untouched.
 */
#include "ui/screens/game/StationButton.h"

#include "game/GameCatalog.h"
#include "ui/kit/Theme.h"
#include "ui/screens/game/GameArt.h"

#include <QPainter>

namespace brelmora {

StationButton::StationButton(const game::Station& station, QWidget* parent)
    : QAbstractButton(parent), station_(station) {
  setText(station.label);
  setAccessibleName(station.label);
  // The description is the shortcut key as a one-character string, so screen readers can announce
  // the key.
  setAccessibleDescription(QString(station.key));
  setObjectName(station.code);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StationButton::setHighlighted(bool on) {
  // Returning early on an unchanged value avoids a needless repaint.
  if (on == highlighted_) return;
  highlighted_ = on;
  update();
}

void StationButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const bool enabled = isEnabled();
  const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
  // The highlight counts only while enabled, so a disabled highlighted button looks like an
  // ordinary one, faded by the 0.45 opacity below.
  QColor fill = themeColor(highlighted_ && enabled ? colors::kPrimarySoft : colors::kSurface);
  // The pressed look overrides the fill whether or not the button is highlighted.
  if (isDown()) fill = themeColor(colors::kPrimarySoft).darker(105);
  QPen border(themeColor(highlighted_ && enabled ? colors::kPrimary : colors::kBorder),
              highlighted_ && enabled ? 2.5 : 1);
  // The dashed focus border replaces the highlight border, so a focused highlighted button keeps
  // the soft fill but not the thick outline.
  if (hasFocus()) border = QPen(themeColor(colors::kPrimaryDark), 2, Qt::DashLine);
  if (!enabled) p.setOpacity(0.45);
  p.setPen(border);
  p.setBrush(fill);
  p.drawRoundedRect(box, 10, 10);

  paintStationIcon(p, QRectF(box.left() + 8, box.top() + 8, 26, 26), station_);
  paintKeyCap(p, QRectF(box.right() - 26, box.top() + 8, 19, 19), QString(station_.key));

  QFont f = font();
  f.setPixelSize(13);
  f.setBold(highlighted_);
  p.setFont(f);
  p.setPen(themeColor(colors::kText));
  // The label starts 38 px down, below the icon's bottom edge at 8 + 26 = 34, and wraps within the
  // remaining height.
  p.drawText(QRectF(box.left() + 6, box.top() + 38, box.width() - 12, box.height() - 42),
             Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, station_.label);
}

}  // namespace brelmora

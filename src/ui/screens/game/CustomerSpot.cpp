/*
 * Shows one queued customer in a widget of fixed height: the layout's top margin leaves the upper
 * kArtHeight pixels empty, and paintEvent fills them with a rounded card, a speech bubble naming
 * the drink and the customer figure. The patience TimerBar and a caption label sit below that
 * strip. setCustomer stores the place, look and drink for painting, gives the bar its span and
 * rewrites the caption. setNow only forwards the game time to the bar, so the bar moves only while
 * the owner keeps calling it.
 */
#include "ui/screens/game/CustomerSpot.h"

#include "ui/kit/Theme.h"
#include "ui/screens/game/GameArt.h"
#include "ui/screens/game/TimerBar.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {
constexpr int kArtHeight = 150;
}  // namespace

CustomerSpot::CustomerSpot(QWidget* parent) : QWidget(parent) {
  setMinimumWidth(96);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* column = new QVBoxLayout(this);
  // A top margin of kArtHeight reserves the strip that paintEvent draws into, so the bar and
  // caption start below the art instead of over it.
  column->setContentsMargins(8, kArtHeight, 8, 8);
  column->setSpacing(6);
  patience_ = new TimerBar(u"Độ kiên nhẫn"_s, this);
  column->addWidget(patience_);
  label_ = new QLabel(this);
  label_->setWordWrap(true);
  label_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setStyleRole(label_, "brmRole", u"gameSpotLabel"_s);
  column->addWidget(label_);
}

void CustomerSpot::setCustomer(int place, int look, const QString& drinkName, qint64 arriveAt,
                               qint64 patienceEnd) {
  place_ = place;
  look_ = look;
  drink_ = drinkName;
  patience_->setSpan(arriveAt, patienceEnd);
  // Place counts from zero but the caption counts from one, so place 2 is captioned as the third
  // customer; place 0 gets the serving text instead of a number.
  const QString who = place == 0 ? u"Đang phục vụ"_s : u"Khách thứ "_s + QString::number(place + 1);
  label_->setText(who + u": "_s + drinkName);
  setAccessibleName(label_->text());
  // The flag lets the stylesheet mark the served customer's caption; update() is still needed
  // because the painted card also depends on place_.
  setStyleFlag(label_, "current", place == 0);
  update();
}

void CustomerSpot::setNow(qint64 gameMs) {
  patience_->setNow(gameMs);
}

void CustomerSpot::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
  // The served customer gets an outlined, more opaque card; the others get a fainter card with no
  // border.
  if (place_ == 0) {
    p.setPen(QPen(themeColor(colors::kPrimary), 2));
    p.setBrush(QColor(255, 255, 255, 215));
  } else {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
  }
  p.drawRoundedRect(box, 12, 12);

  // Speech bubble naming the drink.
  QFont f = font();
  f.setPixelSize(12);
  f.setBold(true);
  p.setFont(f);
  const QRectF bubble(box.left() + 6, box.top() + 6, box.width() - 12, 34);
  QPainterPath path;
  path.addRoundedRect(bubble, 10, 10);
  QPolygonF tail;
  tail << QPointF(bubble.center().x() - 6, bubble.bottom() - 1)
       << QPointF(bubble.center().x() + 6, bubble.bottom() - 1)
       << QPointF(bubble.center().x(), bubble.bottom() + 7);
  path.addPolygon(tail);
  // Winding fill plus simplified() merges the tail triangle into the rounded rectangle, so the
  // border is stroked as one outline with no line across the tail's base.
  path.setFillRule(Qt::WindingFill);
  p.setPen(QPen(themeColor(colors::kBorder), 1));
  p.setBrush(themeColor(colors::kSurface));
  p.drawPath(path.simplified());
  p.setPen(themeColor(colors::kText));
  p.drawText(bubble.adjusted(4, 0, -4, 0), Qt::AlignCenter | Qt::TextWordWrap, drink_);

  // The figure starts 6 px below the bubble and is 150 - 52 = 98 px tall; with the box top at 1
  // the bubble spans y 7 to 41 and the figure y 47 to 145, inside the reserved strip.
  paintCustomer(p, QRectF(box.left(), bubble.bottom() + 6, box.width(), kArtHeight - 52), look_);
}

}  // namespace brelmora

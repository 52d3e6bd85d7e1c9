/*
 * Draws the café wall behind one row of fixed customer spots, a "+n" label and an empty-queue
 * line. `setQueue` decides which of these show and fills the spots from the queue's order.
 * `setNow` advances the clocks only on spots that are shown.
 */
#include "ui/screens/game/QueueView.h"

#include "game/GameCatalog.h"
#include "ui/kit/Theme.h"
#include "ui/screens/game/CustomerSpot.h"
#include "ui/screens/game/GameArt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace brelmora {

QueueView::QueueView(QWidget* parent) : QWidget(parent) {
  setAccessibleName(u"Khách đang chờ"_s);
  setMinimumHeight(262);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(12, 40, 12, 36);
  row->setSpacing(10);
  // The `kShown` spots are created once and reused. Each stays hidden until `setQueue` gives it a
  // customer.
  for (int i = 0; i < kShown; ++i) {
    auto* spot = new CustomerSpot(this);
    spot->hide();
    spots_ << spot;
    row->addWidget(spot, 1, Qt::AlignBottom);
  }
  more_ = new QLabel(this);
  setStyleRole(more_, "brmRole", u"gameMore"_s);
  more_->hide();
  row->addWidget(more_, 0, Qt::AlignVCenter);
  empty_ = new QLabel(u"Chưa có khách. Chuẩn bị quầy nào!"_s, this);
  empty_->setAlignment(Qt::AlignCenter);
  setStyleRole(empty_, "brmRole", u"gameBubble"_s);
  row->addWidget(empty_, 1, Qt::AlignCenter);
}

void QueueView::setQueue(const QList<const game::Customer*>& queue, qint64 endsAt) {
  for (int i = 0; i < kShown; ++i) {
    CustomerSpot* spot = spots_[i];
    // Spots beyond the queue's length are hidden.
    if (i >= queue.size()) {
      spot->hide();
      continue;
    }
    const game::Customer& c = *queue[i];
    const game::Drink* drink = game::findDrink(c.drinkId);
    // An unknown drink id is shown as the raw id. The leave time is capped at the shift's end, so
    // a customer due to leave at 95000 in a shift ending at 90000 counts down to 90000.
    spot->setCustomer(i, c.look, drink ? drink->name : c.drinkId, c.arriveAt,
                      std::min(c.leaveAt, endsAt));
    spot->show();
  }
  // With 6 waiting, this gives `hidden` 2 and shows "+2". With 4 or fewer it is zero or negative,
  // and the label is hidden.
  const qsizetype hidden = queue.size() - kShown;
  more_->setVisible(hidden > 0);
  if (hidden > 0) {
    more_->setText(u"+"_s + QString::number(hidden));
    more_->setAccessibleName(u"+"_s + QString::number(hidden));
  }
  empty_->setVisible(queue.isEmpty());
}

void QueueView::setNow(qint64 gameMs) {
  for (CustomerSpot* spot : spots_) {
    // `isVisibleTo(this)` checks visibility relative to the queue view, so it still tells shown
    // spots apart while the page itself is hidden.
    if (spot->isVisibleTo(this)) spot->setNow(gameMs);
  }
}

QList<CustomerSpot*> QueueView::shownSpots() const {
  QList<CustomerSpot*> out;
  for (CustomerSpot* spot : spots_) {
    if (spot->isVisibleTo(this)) out << spot;
  }
  return out;
}

void QueueView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath clip;
  // The clip rounds the backdrop's corners with a 12-pixel radius.
  clip.addRoundedRect(QRectF(rect()), 12, 12);
  painter.setClipPath(clip);
  paintBackdrop(painter, QRectF(rect()), false);
}

}  // namespace brelmora

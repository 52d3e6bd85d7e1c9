#pragma once

#include "game/CupLayers.h"

#include <QWidget>

namespace brelmora {

// The cup in progress, drawn layer by layer. It keeps no timer: the page that owns it passes the
// time and repaints it while animating() says a band is still pouring or the cup still shakes.
class CupView : public QWidget {
  Q_OBJECT

 public:
  explicit CupView(QWidget* parent = nullptr);

  // `nowMs` is the page's monotonic time; animations start from it unless `calm`.
  void setCup(const QStringList& cup, bool spoiled, qint64 nowMs);
  void setCalm(bool calm) { calm_ = calm; }
  void setNow(qint64 nowMs);
  bool animating(qint64 nowMs) const;
  const QStringList& cup() const { return cup_; }

  QSize sizeHint() const override { return {150, 200}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QStringList cup_;
  game::CupLayers layers_;
  bool spoiled_ = false;
  bool calm_ = false;
  qint64 now_ = 0;
  qint64 bandStart_ = -1;   // when the newest band started pouring
  qint64 shakeStart_ = -1;  // when the cup was spoiled
};

}  // namespace brelmora

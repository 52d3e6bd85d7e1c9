#pragma once

#include <QAbstractButton>

namespace brelmora::game {
struct Station;
}

namespace brelmora {

// One ingredient station: its icon, its label and the key cap of its shortcut.
class StationButton : public QAbstractButton {
  Q_OBJECT

 public:
  StationButton(const game::Station& station, QWidget* parent = nullptr);

  const game::Station& station() const { return station_; }
  // The station of the next step in practice.
  void setHighlighted(bool on);
  bool highlighted() const { return highlighted_; }

  QSize sizeHint() const override { return {92, 84}; }
  QSize minimumSizeHint() const override { return {66, 84}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const game::Station& station_;
  bool highlighted_ = false;
};

}  // namespace brelmora

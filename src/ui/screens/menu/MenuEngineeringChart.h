#pragma once

#include "domain/menu/MenuDisplay.h"

#include <QWidget>

#include <optional>

namespace brelmora {

// The menu-engineering picture: each dish's share of sales against what it leaves before fixed
// costs, the two thresholds as lines and the four classes named in their corners.
class MenuEngineeringChart : public QWidget {
  Q_OBJECT

 public:
  explicit MenuEngineeringChart(QWidget* parent = nullptr);

  void setEngineering(const MenuEngineering& engineering);
  const MenuEngineering& engineering() const { return engineering_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  MenuEngineering engineering_;
};

}  // namespace brelmora

#include "ui/kit/ProgressBar.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace brelmora {

ProgressBar::ProgressBar(const QString& label, QWidget* parent)
    : QProgressBar(parent), label_(label) {
  setRange(0, 100);
  setTextVisible(false);
  setFixedHeight(10);
  setPercent(0);
}

void ProgressBar::setPercent(double percent) {
  const int whole = std::isfinite(percent)
                        ? static_cast<int>(std::floor(std::clamp(percent, 0.0, 100.0) + 0.5))
                        : 0;
  setValue(whole);
  setAccessibleName(label_ % u": "_s % QString::number(whole) % u'%');
}

}  // namespace brelmora

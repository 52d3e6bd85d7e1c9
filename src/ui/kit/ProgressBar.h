#pragma once

#include <QProgressBar>

namespace brelmora {

// A thin percentage bar; its accessible name carries the label and the percentage.
class ProgressBar : public QProgressBar {
  Q_OBJECT

 public:
  explicit ProgressBar(const QString& label, QWidget* parent = nullptr);
  // Percent from 0 to 100; values outside are clamped.
  void setPercent(double percent);
  int percent() const { return value(); }

 private:
  QString label_;
};

}  // namespace brelmora

#pragma once

#include "ui/kit/Notice.h"

#include <QLabel>

#include <optional>

namespace brelmora {

// A small rounded label for a status ("Đã xong", "Trễ hạn"); neutral or toned.
class Badge : public QLabel {
  Q_OBJECT

 public:
  explicit Badge(const QString& text, std::optional<Tone> tone = std::nullopt,
                 QWidget* parent = nullptr);
  void setTone(std::optional<Tone> tone);
};

}  // namespace brelmora

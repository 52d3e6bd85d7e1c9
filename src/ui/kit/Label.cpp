#include "ui/kit/Label.h"

#include "ui/kit/Theme.h"

#include <QLabel>

namespace brelmora {

QLabel* roleLabel(const QString& text, const QString& role, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  setStyleRole(label, "brmRole", role);
  return label;
}

}  // namespace brelmora

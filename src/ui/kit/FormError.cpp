#include "ui/kit/FormError.h"

#include "ui/kit/Theme.h"

#include <QAccessible>

using namespace Qt::StringLiterals;

namespace brelmora {

FormError::FormError(QWidget* parent) : QLabel(parent) {
  setWordWrap(true);
  setStyleRole(this, "brmRole", u"error"_s);
  setVisible(false);
}

void FormError::showMessage(const QString& message) {
  setText(message);
  setAccessibleName(message);
  setVisible(!message.isEmpty());
  if (!message.isEmpty()) {
    QAccessibleEvent event(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
  }
}

void FormError::clearMessage() {
  showMessage(QString());
}

}  // namespace brelmora

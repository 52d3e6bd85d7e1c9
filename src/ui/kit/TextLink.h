#pragma once

#include <QLabel>

namespace brelmora {

class Navigator;

// An in-application link that wraps like text, for item names too long for a button. A click,
// or Enter on the focused link, goes to the target.
class TextLink : public QLabel {
  Q_OBJECT

 public:
  TextLink(const QString& text, const QString& target, Navigator& navigator,
           QWidget* parent = nullptr);

  QString linkText() const { return linkText_; }
  QString target() const { return target_; }

 private:
  QString linkText_;
  QString target_;
};

}  // namespace brelmora
